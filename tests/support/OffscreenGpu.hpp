#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gpu/GpuContext.hpp"

namespace support {

// A real GL ES 3 context on SDL's offscreen driver (Mesa), for the few tests that check pixels.
// Skips the test when no context can be had on this machine.
class OffscreenGpu {
  public:
    explicit OffscreenGpu(int width = 64, int height = 64) {
        try {
            context_ = std::make_unique<platform::gpu::GpuContext>();
            context_->configureBackBuffer(width, height);
            pinLoadedLibraries();
        } catch (const platform::gpu::GpuContextError& e) {
            error_ = e.what();
            context_.reset();
        }
    }
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    platform::gpu::GpuContext& context() { return *context_; }
    platform::gpu::GlPainter& painter() { return context_->painter(); }

    struct Rgba {
        int r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };
    static Rgba at(const platform::gpu::Pixels& p, int x, int y) {
        const std::uint8_t* q = p.at(x, y);
        return {q[0], q[1], q[2], q[3]};
    }
    static void put(platform::gpu::Pixels& p, int x, int y, const Rgba& c) {
        std::uint8_t* q = p.at(x, y);
        q[0] = std::uint8_t(c.r);
        q[1] = std::uint8_t(c.g);
        q[2] = std::uint8_t(c.b);
        q[3] = std::uint8_t(c.a);
    }
    // A picture of one colour.
    static platform::gpu::Pixels solid(int w, int h, const Rgba& c) {
        platform::gpu::Pixels p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                put(p, x, y, c);
        return p;
    }
    // Within a step of rounding per channel.
    static bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }

    // The GL driver's libraries are unloaded at exit, before the leak checker looks, which
    // makes the memory their globals still hold look leaked; keep every library loaded.
    static void pinLoadedLibraries() {
        static bool pinned = false;
        if (pinned)
            return;
        pinned = true;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                if (info->dlpi_name && info->dlpi_name[0])
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }

  private:
    std::unique_ptr<platform::gpu::GpuContext> context_;
    std::string error_;
};

inline std::ostream& operator<<(std::ostream& os, const OffscreenGpu::Rgba& c) {
    return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

}  // namespace support

#define REQUIRE_GPU(gpu) \
    if (!(gpu).ok())     \
    GTEST_SKIP() << "no offscreen GL ES 3 context: " << (gpu).error()
