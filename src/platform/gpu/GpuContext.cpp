/*
 * Opens a hidden or visible SDL window with a GL ES 3 context, owns the painter that draws in it,
 * and clears, presents and reads back its back buffer. configureBackBuffer() has to come first:
 * until it has built the painter, clear(), present() and readBackBuffer() throw through painter().
 * After that a frame runs from clear() through the painter's draws to present(). Work that arrives
 * too early can be parked with whenCreated() and runs at the end of the first configuration.
 */
#include "platform/gpu/GpuContext.hpp"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>

namespace platform::gpu {

GpuContext::GpuContext() = default;

GpuContext::~GpuContext() {
    // The fence and the painter's GL objects belong to the context, so they go before it, and the
    // context goes before its window.
    if (lastFrame_)
        glDeleteSync(lastFrame_);
    painter_.reset();
    if (glContext_)
        SDL_GL_DeleteContext(glContext_);
    if (window_)
        SDL_DestroyWindow(window_);
    // The video subsystem (and with it the GL driver) stays loaded until SDL_Quit: unloading
    // Mesa's driver while the process runs drops the memory its globals still hold.
}

void GpuContext::configureBackBuffer(int width, int height, bool depthAndStencil,
                                     bool visibleWindow) {
    // Checked before anything is stored, so a rejected size leaves the old one in place.
    if (width <= 0 || height <= 0)
        throw GpuContextError("back buffer size must be positive, got " + std::to_string(width) +
                              "x" + std::to_string(height));
    width_ = width;
    height_ = height;
    frameRequested_ = true;
    // Later calls only resize: depthAndStencil and visibleWindow are ignored, and no event is
    // dispatched.
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        painter_->setBackBufferSize(width, height);
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GpuContextError(std::string("cannot start SDL video: ") + SDL_GetError());
    sdlVideo_ = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthAndStencil ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depthAndStencil ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (visibleWindow ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    visible_ = visibleWindow;
    window_ = SDL_CreateWindow("mobile-lobby", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               width, height, flags);
    if (!window_)
        throw GpuContextError(std::string("cannot open a window: ") + SDL_GetError());
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_)
        throw GpuContextError(std::string("cannot create a GL ES 3 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, glContext_);
    SDL_GL_SetSwapInterval(0);
    painter_ = std::make_unique<GlPainter>();
    painter_->setBackBufferSize(width, height);
    // Asks EGL about the current surface, so it has to follow SDL_GL_MakeCurrent.
    preserved_ = backBufferSurvivesPresent();

    core::Event created(CONTEXT_CREATED);
    dispatchEvent(created);
    // The list is emptied before the functions run. One that calls whenCreated() again finds the
    // painter in place and runs its function at once, without touching the list being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : waiting)
        fn();
}

void GpuContext::whenCreated(std::function<void()> fn) {
    if (isCreated())
        fn();
    else
        waiting_.push_back(std::move(fn));
}

void GpuContext::setClearColor(std::uint32_t rgb, float alpha) {
    // 0xFF8000 gives 1, 128/255 (about 0.502) and 0. Alpha is kept apart and not multiplied in.
    clear_[0] = float((rgb >> 16) & 0xFF) / 255.f;
    clear_[1] = float((rgb >> 8) & 0xFF) / 255.f;
    clear_[2] = float(rgb & 0xFF) / 255.f;
    clear_[3] = alpha;
}

void GpuContext::clear(bool depthAndStencil, const std::optional<Rect>& pixels) {
    painter();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    if (pixels) {
        // Edges round outwards so partly covered pixels are cleared too, and y is flipped because
        // GL counts rows from the bottom. With height_ 100, y 10.5 and bottom 20.2, rows 10 to 20
        // are meant: the scissor starts at 100 - 21 = 79 and is 21 - 10 = 11 high.
        const GLint left = GLint(std::floor(pixels->x));
        const GLint bottom = GLint(std::ceil(pixels->bottom()));
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, height_ - bottom, GLsizei(std::ceil(pixels->right())) - left,
                  bottom - GLint(std::floor(pixels->y)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    if (!depthAndStencil) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glClearDepthf(1.f);
    glClearStencil(0);
    // glClear obeys the write masks, so a mask left off by earlier drawing would keep old depth or
    // stencil values.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

bool GpuContext::backBufferSurvivesPresent() {
    // The offscreen driver draws into a pixel buffer, which a present leaves alone.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0)
        return true;
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return false;
    EGLint behaviour = 0;
    // If the surface does not preserve its buffer already, it is asked to, and a refusal means
    // false.
    if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
        behaviour == EGL_BUFFER_PRESERVED)
        return true;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

void GpuContext::present() {
    painter();
    // Waits at most one second (the timeout is in nanoseconds). The flush bit makes sure the fence
    // itself reaches the GPU.
    if (lastFrame_) {
        // Mesa would otherwise queue frames no display takes, and memory grows with them.
        glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(lastFrame_);
        lastFrame_ = nullptr;
    }
    SDL_GL_SwapWindow(window_);
    if (!visible_)
        lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    frameRequested_ = false;
    ++presents_;
}

GlPainter& GpuContext::painter() {
    if (!painter_)
        throw GpuContextError("the GPU context is not created yet");
    return *painter_;
}

Pixels GpuContext::readBackBuffer() {
    auto& p = painter();
    // A null target is the back buffer, here at one unit per pixel. This replaces the painter's
    // current target, so set it again before drawing more.
    p.setTarget(nullptr, {0, 0, float(width_), float(height_)}, float(width_), float(height_));
    return p.readTarget();
}

void GpuContext::screenshot(const std::string& pngPath) {
    writePng(pngPath, readBackBuffer());
}

}  // namespace platform::gpu
