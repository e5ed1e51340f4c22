#pragma once

#include <filesystem>
#include <memory>

#include "PickGameRig.hpp"
#include "support/OffscreenGpu.hpp"

namespace pick_test {

// A pick game's slot game drawn for real on the offscreen GPU; skipped without one.
class PickGameGlRig : public PickGameRig {
  protected:
    using Rgba = support::OffscreenGpu::Rgba;

    std::shared_ptr<platform::scene3d::GpuContextProxy> gameProxy() override { return glProxy; }
    void SetUp() override {
        if (!gpu.ok())
            GTEST_SKIP() << "no offscreen GPU";
        PickGameRig::SetUp();
    }
    // The next frame's pixels, also written beside the asset pack for a look.
    platform::gpu::Pixels shot(const char* name) {
        rig.frames(2);
        auto px = game->screenShot();
        platform::gpu::writePng(
            (std::filesystem::path(ML_ASSETS_DIR).parent_path() / name).string(), px);
        return px;
    }
    static bool near(const platform::gpu::Pixels& px, int x, int y, Rgba want, int tolerance) {
        return support::OffscreenGpu::near(support::OffscreenGpu::at(px, x, y), want, tolerance);
    }
    // Counts the pixels of a colour in a box, every other row and column.
    static int pixels(const platform::gpu::Pixels& px, int x0, int y0, int x1, int y1, Rgba want,
                      int tolerance) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                n += near(px, x, y, want, tolerance);
        return n;
    }

    support::OffscreenGpu gpu{1024, 768};
    std::shared_ptr<platform::scene3d::GpuContextProxy> glProxy =
        gpu.ok() ? std::make_shared<platform::scene3d::GpuContextProxy>(
                       std::shared_ptr<platform::gpu::GpuContext>(
                           &gpu.context(), [](platform::gpu::GpuContext*) {}))
                 : nullptr;
};

}  // namespace pick_test
