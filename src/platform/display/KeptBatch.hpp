#pragma once

#include <memory>
#include <vector>

#include "platform/gpu/Painter.hpp"

namespace platform::display {

// Draw calls kept by a flattened container, in the container's own coordinates.
struct KeptBatch {
    struct Run {
        gpu::DrawState state;
        std::size_t first = 0;  // vertex index
        std::size_t count = 0;  // vertices
    };
    std::vector<Run> runs;
    std::vector<gpu::Vertex> vertices;
    // Keeps the textures alive while the batch refers to them.
    std::vector<std::shared_ptr<gpu::TextureSource>> textures;

    void clear() {
        runs.clear();
        vertices.clear();
        textures.clear();
    }
};

}  // namespace platform::display
