#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace platform::display {
class Stage;
}

namespace kx7::zorvek::winLines3D::api::manager {
class IWinLine3DManager;
}

namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slots::intern::signal::idle {
class GameStateIdleSignal;
}

namespace vuvizodizav::slots::intern::model::ideable {

// Drops the application's frame rate to 1 once nothing of the game has been busy for 5 s and
// brings the game's rate back on the next busy notice or on input. It watches the touches of
// the game's "ui" and "bonus" layer stages and, when the context has one, the keyboard; it
// stops watching at destroy(), which also puts back the rate from before the game.
class IdleableModel {
  public:
    static constexpr double kReturnDelaySeconds = 5;
    static constexpr int kInputPriority = 90;

    explicit IdleableModel(platform::inject::Injector& in);
    ~IdleableModel();
    IdleableModel(const IdleableModel&) = delete;
    IdleableModel& operator=(const IdleableModel&) = delete;

    // true: idle, false: busy.
    void onIdleStateChanged(bool idle);
    // The game is set up: a game nothing has made busy yet still drops its rate 5 s later.
    void onGameSetUp();
    const std::string& fps() const { return fps_; }
    // The empty text is ignored.
    void setFps(const std::string& text) {
        if (!text.empty())
            fps_ = text;
    }
    // Spinning reels keep the game busy until they are back at "IDLE".
    void addReelsManager(const std::shared_ptr<slotreels::api::impl::ReelsManager>& reels);
    // A shown win line keeps the game busy until it is removed.
    void addWinLinesManager(
        const std::shared_ptr<kx7::zorvek::winLines3D::api::manager::IWinLine3DManager>& manager);
    std::int32_t busyCount() const { return count_; }
    bool countdownPending() const;

    void destroy();

  private:
    void restartCountdown();
    void countdownEnded();
    void setNormalRate();
    bool idleRate() const;
    void onTouch(platform::core::Event& event);
    void onKey(platform::runtime::KeyEvent& event);
    void watch(const std::shared_ptr<platform::display::Stage>& stage);

    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<signal::idle::GameStateIdleSignal> stateSignal_;
    std::int32_t count_ = 0;
    std::string fps_ = "30";
    std::optional<double> rateBefore_;
    platform::core::TimerId countdown_ = 0;
    std::vector<platform::core::ScopedConnection> touches_;
    std::shared_ptr<platform::runtime::Keyboard> keyboard_;
    platform::core::ScopedConnection keyId_;
    platform::core::ScopedConnection winLinesId_;
    platform::core::ScopedConnection reelsId_;
    bool reelsBusy_ = false;
    bool destroyed_ = false;
    platform::core::Lifetime life_;
};

}  // namespace vuvizodizav::slots::intern::model::ideable
