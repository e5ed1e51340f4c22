/*
 * Runs the main loop: each pass drains the SDL events, polls the network engine and then runs the
 * scheduler's due tasks. Between passes, run() either sleeps until the next deadline or, with a
 * stepped clock, moves that clock forward. Quitting only sets a flag, which run() looks at around
 * each pass. pumpUntil() makes the same passes under a limit in real time.
 */
#include "platform/runtime/Application.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>

#include "platform/core/Clock.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/net/UrlLoader.hpp"

namespace platform::runtime {

Application::Application() : Application(net::NetEngine::instance()) {}

Application::Application(net::NetEngine& engine) : engine_(engine) {
    // The application decides what the device's back key does (see injectKey).
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void Application::runOnce() {
    pollEvents();
    engine_.poll();
    core::Timebase::scheduler().runDue();
}

void Application::pollEvents() {
    // Without SDL's event subsystem a pass still serves the network and the scheduler.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Listeners get the raw event before the application acts on it.
        onEvent.fire(event);
        switch (event.type) {
            case SDL_QUIT:
                quit();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                activate();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                deactivate();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = keyEventFromSdl(event))
                    injectKey(*key);
                break;
            default:
                break;
        }
    }
}

void Application::run() {
    while (!quit_) {
        runOnce();
        if (quit_)
            break;
        if (steppedClock_)
            stepClock();
        else
            sleepUntilNextDeadline();
    }
    // Cleared so that run() can be called again; a quit() made before run() ends that run at once.
    quit_ = false;
}

void Application::quit() {
    quit_ = true;
}

std::int64_t Application::sleepMs() const {
    auto& scheduler = core::Timebase::scheduler();
    const std::int64_t deadline = scheduler.nextDeadline();
    const std::int64_t now = scheduler.nowMs();
    // An incoming event or reply does not end the sleep, so the cap bounds how long it goes
    // unnoticed.
    const std::int64_t cap = engine_.active() > 0 ? kMaxSleepMs : kMaxIdleSleepMs;
    return deadline <= now ? 0 : std::min<std::int64_t>(deadline - now, cap);
}

void Application::sleepUntilNextDeadline() {
    const std::int64_t waitMs = sleepMs();
    if (waitMs <= 0)
        return;
    // The whole wait goes into the nanosecond field, so it must stay below 1000 ms. A signal
    // leaves the remaining time in pause, and the loop sleeps just that.
    timespec pause{0, static_cast<long>(waitMs) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// The clock must share the scheduler's time base, because stepClock compares the two. A null clock
// returns run() to real sleeping.
void Application::runOnSteppedClock(std::shared_ptr<core::ManualClock> clock) {
    steppedClock_ = std::move(clock);
}

void Application::stepClock() {
    if (engine_.active() > 0) {
        // A reply is on its way: the clock waits for it.
        timespec pause{0, 200000L};
        nanosleep(&pause, nullptr);
        return;
    }
    const std::int64_t now = steppedClock_->nowMs();
    const std::int64_t deadline = core::Timebase::scheduler().nextDeadline();
    // Jumps to the deadline without waiting: from 1000 to 1016 in one step if the cap allows. A
    // deadline already reached needs no step, as the next pass runs it.
    if (deadline > now)
        steppedClock_->advance(std::min(deadline - now, kMaxIdleSleepMs));
}

// Does not move a stepped clock or look at the quit flag itself. With a timeout of 0 the predicate
// is tested once and no pass is made.
bool Application::pumpUntil(const std::function<bool()>& predicate, std::int64_t timeoutMs) {
    using Steady = std::chrono::steady_clock;
    const auto until = Steady::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (predicate())
            return true;
        if (Steady::now() >= until)
            return false;
        runOnce();
        if (predicate())
            return true;
        // Give loopback peers a moment instead of spinning; real time, not the scheduler's clock.
        timespec pause{0, 200000L};
        nanosleep(&pause, nullptr);
    }
}

void Application::activate() {
    active_ = true;
    onActivate.fire();
}

void Application::deactivate() {
    active_ = false;
    onDeactivate.fire();
}

void Application::injectKey(KeyEvent event) {
    const bool prevented = keys.dispatch(event);
    // Only the press quits, and only if no key listener prevented it; the release does nothing
    // here.
    if (!prevented && event.isBack() && event.phase == KeyPhase::Down)
        quit();
}

void Application::invoke(const std::vector<std::string>& arguments) {
    onInvoke.fire(arguments);
}

}  // namespace platform::runtime
