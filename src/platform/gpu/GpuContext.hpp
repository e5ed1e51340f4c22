#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/gpu/GlPainter.hpp"
#include "platform/gpu/Pixels.hpp"

struct SDL_Window;
// GL ES's fence type (GLsync), without the GL headers.
struct __GLsync;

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
    // Clears the colour of the back buffer (of a rectangle of its pixels, top row first, when
    // given), and its depth and stencil unless only 2D layers draw.
    void clear(bool depthAndStencil = true, const std::optional<Rect>& pixels = std::nullopt);
    // Whether a present leaves the back buffer as it was drawn, so that a frame may redraw only
    // what changed (offscreen, or a window that asked for it and got it).
    bool preservesBackBuffer() const { return preserved_; }
    void present();
    std::uint64_t presents() const { return presents_; }

    // The back buffer must be drawn whole on the next frame: it is new, resized or lost.
    // present() settles it.
    void requestFrame() { frameRequested_ = true; }
    bool frameRequested() const { return frameRequested_; }

    // Throws IllegalState-style GpuContextError before the context is created.
    GlPainter& painter();
    SDL_Window* window() const { return window_; }

    // The back buffer as drawn so far (read before present()), rows top to bottom.
    Pixels readBackBuffer();
    void screenshot(const std::string& pngPath);

  private:
    static bool backBufferSurvivesPresent();

    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<GlPainter> painter_;
    std::vector<std::function<void()>> waiting_;
    int width_ = 0;
    int height_ = 0;
    float clear_[4] = {0, 0, 0, 1};
    bool sdlVideo_ = false;
    bool frameRequested_ = true;
    bool preserved_ = false;
    bool visible_ = false;
    // The last present of a window nobody sees: the next waits for it, so that frames are
    // finished instead of queued.
    __GLsync* lastFrame_ = nullptr;
    std::uint64_t presents_ = 0;
};

}  // namespace platform::gpu
