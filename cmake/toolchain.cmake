set(DUSKWARD_SANITIZERS "" CACHE STRING "Passed to -fsanitize=, for example address,undefined")

# g++ 12 reports -Wrestrict and -Wmaybe-uninitialized falsely inside the standard library.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")

if(DUSKWARD_SANITIZERS)
    add_compile_options(-fsanitize=${DUSKWARD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DUSKWARD_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE} sloppiness=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The headers that nearly every source file needs, compiled once for each large target.
set(DUSKWARD_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the source files below the given folders.
function(find_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
