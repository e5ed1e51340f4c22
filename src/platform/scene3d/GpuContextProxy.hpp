#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/gpu/Geometry.hpp"
#include "platform/gpu/Painter.hpp"

namespace platform::gpu {
class GpuContext;
}

namespace platform::scene3d {

// What 2D layers and 3D views share of one GPU context: its painter, its back buffer's size,
// and the one clear and one present of a frame. Either over a real context or, for tests and
// benchmarks, over a bare painter whose clear and present are only counted.
class GpuContextProxy : public core::EventDispatcher {
  public:
    // Dispatched on the proxy once the context can be drawn into.
    static constexpr const char* CONTEXT_CREATED = "context3DCreate";
    // Dispatched when a lost context was made again (the painter's resources are new).
    static constexpr const char* CONTEXT_RECREATED = "context3DRecreate";

    explicit GpuContextProxy(std::shared_ptr<gpu::GpuContext> context);
    GpuContextProxy(gpu::Painter& painter, int width, int height);
    ~GpuContextProxy() override;

    bool isCreated() const;
    // Runs fn now when the context exists, else once it is created.
    void whenCreated(std::function<void()> fn);

    // Throws IllegalOperationError before the context is created.
    gpu::Painter& painter();
    int width() const;
    int height() const;
    gpu::Rect viewport() const { return {0, 0, float(width()), float(height())}; }
    // None over a bare painter.
    const std::shared_ptr<gpu::GpuContext>& context() const { return context_; }

    // 0xRRGGBB.
    void setClearColor(std::uint32_t rgb, float alpha = 1.f);
    void clear();
    void present();
    std::uint64_t clears() const { return clears_; }
    std::uint64_t presents() const { return presents_; }

  private:
    std::shared_ptr<gpu::GpuContext> context_;
    gpu::Painter* painter_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    float clear_[4] = {0, 0, 0, 1};
    std::uint64_t clears_ = 0;
    std::uint64_t presents_ = 0;
    // The context's creation notice may come after the proxy is gone.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform::scene3d
