#pragma once

// Screenshots of a lobby layer on Mesa and pixel counts over them, for the lobby's look tests.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/OffscreenGpu.hpp"

namespace lobbytest {

// Draws the layer over black and keeps the frame in the temporary folder's "lobby-looks".
inline platform::gpu::Pixels shootLayer(support::OffscreenGpu& gpu, platform::display::Layer& layer,
                                        const std::string& name) {
    gpu.context().setClearColor(0x000000);
    gpu.context().clear();
    layer.render();
    auto px = gpu.context().readBackBuffer();
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "lobby-looks";
    std::filesystem::create_directories(out);
    platform::gpu::writePng((out / name).string(), px);
    return px;
}

// Pixels of a box in stage units (2 px each) that pass the test.
inline int countInBox(const platform::gpu::Pixels& px, float x, float y, float w, float h,
                      const std::function<bool(const support::OffscreenGpu::Rgba&)>& test) {
    int n = 0;
    for (int j = int(2 * y); j < int(2 * (y + h)); ++j) {
        for (int i = int(2 * x); i < int(2 * (x + w)); ++i) {
            n += test(support::OffscreenGpu::at(px, i, j)) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace lobbytest
