#pragma once

#include <memory>
#include <string>

#include "platform/gpu/Pixels.hpp"

namespace kx7::wheelOfFortune {

// The wheel's pictures that ship with the application rather than in the lobby's packs.
class Assets {
  public:
    // The picture of a name ("Pointer"), decoded once and the same afterwards. Throws IOError
    // when it cannot be read and ImageDecodeError when it is no picture.
    static std::shared_ptr<const platform::gpu::Pixels> getBitmap(const std::string& name);
};

}  // namespace kx7::wheelOfFortune
