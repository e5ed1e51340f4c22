#pragma once

// A 64x64 back buffer cleared to black with one 2D layer over all of it, drawn for real on
// Mesa on the manual clock.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Layer.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace support {

struct LayerGl : ::testing::Test {
    ManualTime time;
    OffscreenGpu gpu;
    std::unique_ptr<platform::display::Layer> layer;

    void SetUp() override {
        if (!gpu.ok())
            return;
        layer = std::make_unique<platform::display::Layer>(gpu.painter(),
                                                           platform::display::Rect{0, 0, 64, 64});
        layer->start();
    }
    platform::gpu::Pixels draw() {
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer->nextFrame();
        return gpu.context().readBackBuffer();
    }
};

}  // namespace support
