// Preloaded into the built client by bench_idle: counts the window's presents and pushes the
// bench's taps, so that the unchanged binary can be measured on the system clock. Inactive
// unless the environment names the shared file.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "ClientProbe.hpp"

namespace {

using benchsupport::ClientProbe;

// Interposes two SDL calls, so that the client's own loop drives the probe: a swap adds to the
// present count, and an event poll serves pending tap and shot requests before the real poll runs.
// Requests and answers are pairs of counters in a shared file mapping, and a request is pending
// while its pair differs. Without the mapping both wrappers only forward.
ClientProbe* probe() {
    static ClientProbe* shared = []() -> ClientProbe* {
        const char* file = std::getenv(benchsupport::kClientProbeFile);
        if (!file)
            return nullptr;
        const int fd = open(file, O_RDWR);
        if (fd < 0)
            return nullptr;
        void* p = mmap(nullptr, sizeof(ClientProbe), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        // The mapping outlives the descriptor, and stays for the rest of the process.
        close(fd);
        return p == MAP_FAILED ? nullptr : static_cast<ClientProbe*>(p);
    }();
    return shared;
}

template <class Fn>
Fn next(const char* name) {
    // RTLD_NEXT searches past this library; a plain lookup could find the wrapper itself and
    // recurse.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void pushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Read between frames, from the buffer the last frame left: a screen at rest is read too.
void readBackBuffer(ClientProbe& p) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 0, height = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &width, &height);
    width = std::min(width, ClientProbe::kMaxShotSide);
    height = std::min(height, ClientProbe::kMaxShotSide);
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    // Framebuffer 0 is the window's own; the client's binding is restored below, since its next
    // draw may rely on it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.shot);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(bound));
    p.shotWidth = width;
    p.shotHeight = height;
}

}  // namespace

extern "C" DECLSPEC void SDLCALL SDL_GL_SwapWindow(SDL_Window* window) {
    static auto real = next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    real(window);
    if (ClientProbe* p = probe())
        p->presents.fetch_add(1, std::memory_order_relaxed);
}

extern "C" DECLSPEC int SDLCALL SDL_PollEvent(SDL_Event* event) {
    static auto real = next<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (ClientProbe* p = probe()) {
        const std::uint32_t asked = p->tapsAsked.load(std::memory_order_acquire);
        // Requests between two polls collapse into one tap: asked 5 against done 3 pushes one
        // press and release, then done becomes 5.
        if (asked != p->tapsDone.load(std::memory_order_relaxed)) {
            const int x = p->tapX.load(), y = p->tapY.load();
            pushButton(SDL_MOUSEBUTTONDOWN, x, y);
            pushButton(SDL_MOUSEBUTTONUP, x, y);
            p->tapsDone.store(asked, std::memory_order_release);
        }
        const std::uint32_t shots = p->shotsAsked.load(std::memory_order_acquire);
        if (shots != p->shotsDone.load(std::memory_order_relaxed)) {
            readBackBuffer(*p);
            // Stored last with release order, so a reader that acquires the new count also sees
            // the pixels and sizes.
            p->shotsDone.store(shots, std::memory_order_release);
        }
    }
    return real(event);
}
