#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Lifetime.hpp"

namespace platform::scene3d {

// A picture as the model file stores it (PNG or JPEG bytes, not yet decoded).
struct TextureImage {
    std::string name;
    std::string mimeType;
    std::vector<std::uint8_t> bytes;
    // Ends with the picture, so that what a view keeps of it is never taken for another's.
    core::Lifetime life;
};

// How a mesh is coloured: by its texture when it has one, otherwise by the colour. Plain data;
// many meshes may share one material.
struct Material {
    std::string name;
    // Linear RGBA, 0..1.
    glm::vec4 colour{1.0f};
    std::shared_ptr<const TextureImage> texture;

    bool textured() const { return texture != nullptr; }
};

}  // namespace platform::scene3d
