#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/CallbackList.hpp"
#include "platform/runtime/Keyboard.hpp"

union SDL_Event;

namespace platform::net {
class NetEngine;
}
namespace platform::core {
class ManualClock;
}

namespace platform::runtime {

// The main loop, on one thread: SDL events, network completions, due timers and frames, then a
// sleep until the next deadline. Nothing in an iteration blocks.
class Application {
  public:
    Application();  // on NetEngine::instance()
    explicit Application(net::NetEngine& engine);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One iteration: SDL events (when SDL is initialised), the network, the scheduler.
    void runOnce();
    // Iterates until quit(); sleeps to the scheduler's next deadline, at most 10 ms at a time
    // while transfers are in flight so that their completions are picked up promptly, and at
    // most 100 ms otherwise so that input is.
    void run();
    void quit();
    bool quitRequested() const { return quit_; }

    // Iterates until predicate() holds or timeoutMs of real time passed; whether it held. For tests
    // that wait on real sockets while the clock is manual.
    bool pumpUntil(const std::function<bool()>& predicate, std::int64_t timeoutMs);

    // Life cycle. Later modules add their reactions here.
    void activate();
    void deactivate();
    void invoke(const std::vector<std::string>& arguments);
    bool active() const { return active_; }

    CallbackList<> onActivate;
    CallbackList<> onDeactivate;
    CallbackList<const std::vector<std::string>&> onInvoke;
    // Every SDL event, before the loop's own handling.
    CallbackList<const SDL_Event&> onEvent;

    // Key events from the SDL poll, or handed in with injectKey.
    Keyboard keys;
    // Delivers a key event as the SDL poll does; a back key down that no listener prevented
    // ends the loop, as the back key leaves the application on a device.
    void injectKey(KeyEvent event);

    // From here on run() moves this clock (the installed one) instead of sleeping: while a
    // transfer is in flight it waits in real time with the clock standing still, else it moves
    // the clock to the next deadline. Scripted runs then see replies at the same frames
    // whatever the machine's load.
    void runOnSteppedClock(std::shared_ptr<core::ManualClock> clock);

    static constexpr std::int64_t kMaxSleepMs = 10;
    static constexpr std::int64_t kMaxIdleSleepMs = 100;
    // How long run() sleeps after an iteration at this time: 0 when something is due.
    std::int64_t sleepMs() const;

  private:
    void pollEvents();
    void sleepUntilNextDeadline();
    void stepClock();

    net::NetEngine& engine_;
    std::shared_ptr<core::ManualClock> steppedClock_;
    bool quit_ = false;
    bool active_ = false;
};

}  // namespace platform::runtime
