#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/gpu/GlPainter.hpp"
#include "platform/gpu/Pixels.hpp"

struct SDL_Window;

namespace platform::gpu {

class GpuContextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The one GL ES 3 context the client shares, on an SDL window (hidden and headless under
// SDL_VIDEODRIVER=offscreen). Every 2D layer and 3D view draws through its painter between one
// clear() and one present().
class GpuContext : public core::EventDispatcher {
  public:
    // Dispatched once, when the context exists and the painter can be used.
    static constexpr const char* CONTEXT_CREATED = "contextCreated";

    GpuContext();
    ~GpuContext() override;

    // Creates the window and context on the first call (then dispatches CONTEXT_CREATED) and
    // sizes the back buffer in pixels. Depth and stencil are fixed by the first call. Throws
    // GpuContextError with the driver's reason when no GL ES 3 context can be had.
    void configureBackBuffer(int width, int height, bool depthAndStencil = true,
                             bool visibleWindow = false);
    bool isCreated() const { return painter_ != nullptr; }
    // Runs fn now when the context exists, else once it is created.
    void whenCreated(std::function<void()> fn);

    int backBufferWidth() const { return width_; }
    int backBufferHeight() const { return height_; }

    // Colour as 0xRRGGBB.
    void setClearColor(std::uint32_t rgb, float alpha = 1.f);
    // Clears colour, depth and stencil of the whole back buffer.
    void clear();
    void present();

    // Throws IllegalState-style GpuContextError before the context is created.
    GlPainter& painter();
    SDL_Window* window() const { return window_; }

    // The back buffer as drawn so far (read before present()), rows top to bottom.
    Pixels readBackBuffer();
    void screenshot(const std::string& pngPath);

  private:
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<GlPainter> painter_;
    std::vector<std::function<void()>> waiting_;
    int width_ = 0;
    int height_ = 0;
    float clear_[4] = {0, 0, 0, 1};
    bool sdlVideo_ = false;
};

}  // namespace platform::gpu
