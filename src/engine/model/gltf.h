#pragma once

#include <string_view>

#include "engine/model/model.h"

namespace engine {

/// Reads the bytes of a binary glTF file, mirroring x. Throws std::runtime_error if they are damaged.
Model read_glb(std::string_view bytes);

}  // namespace engine
