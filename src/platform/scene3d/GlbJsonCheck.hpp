#pragma once

#include <cstddef>
#include <string_view>

#include "platform/scene3d/GlbLoader.hpp"

namespace platform::scene3d {

// Checks the JSON chunk of a glTF binary before it is parsed into a model: nesting depth, list
// sizes, the glTF version, required extensions, that buffers and images carry no address of
// their own (SecurityError), and that every buffer view lies inside its buffer and every
// buffer inside the binary chunk of binSize bytes. Other failures throw ArgumentError.
void checkGlbJson(std::string_view json, std::size_t binSize, const GlbLimits& limits);

}  // namespace platform::scene3d
