#pragma once

#include <malloc.h>

namespace engine::render {

/// Gives the heaps' free pages back to the system. Not under the address sanitizer, whose allocator holds the heaps:
/// the C library's trim would then first set up heaps of its own, and cannot do that on several threads at once.
inline void trim_heaps() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

}  // namespace engine::render
