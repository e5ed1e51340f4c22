#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace platform::tween {
class Tween;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slots::intern::signal {
class GameVisible;
class GameReadyToPlay;
class UpdateProgressBar;
}  // namespace vuvizodizav::slots::intern::signal

namespace vuvizodizav::slots::intern::model {

// The stop gate of a spin and the game's ready-to-play step. The gate opens once the reply's
// stops are saved in the reels and the reels' start animation is complete, in either order;
// the stop control closes it again by clearing both flags as it acts.
class GameStateModel : public std::enable_shared_from_this<GameStateModel> {
  public:
    explicit GameStateModel(platform::inject::Injector& in);
    ~GameStateModel();
    GameStateModel(const GameStateModel&) = delete;
    GameStateModel& operator=(const GameStateModel&) = delete;

    // Once, when the reels exist.
    void addReelsManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels);
    const std::shared_ptr<slotreels::api::impl::ReelsManager>& reelManager() const {
        return reels_;
    }
    platform::signals::Signal<>& reelsManagerReady() { return reelsManagerReady_; }

    bool responseAvailable() const { return responseAvailable_; }
    void setResponseAvailable(bool value);
    bool startingAnimationComplete() const { return startingAnimationComplete_; }
    // Setting the value it has only logs a warning.
    void setStartingAnimationComplete(bool value);
    platform::signals::Signal<>& responseAndAnimationCompleteSignal() { return gate_; }

    bool gameVisible() const { return gameVisible_; }
    void setGameVisible(bool value);

    bool useDelayOnReadyToPlay() const { return useDelayOnReadyToPlay_; }
    void setUseDelayOnReadyToPlay(bool value) { useDelayOnReadyToPlay_ = value; }
    // GameReadyToPlay now, or 3 seconds later with the delay flag.
    void initiateReadyToPlay();
    void gameReadyToPlay();

  private:
    void onStartAnimationComplete();
    void openGate();

    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<signal::GameVisible> gameVisibleSignal_;
    std::shared_ptr<signal::GameReadyToPlay> readyToPlaySignal_;
    std::shared_ptr<signal::UpdateProgressBar> updateProgressBar_;
    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    platform::signals::Signal<> reelsManagerReady_;
    platform::signals::Signal<> gate_;
    platform::signals::ScopedConnection startComplete_, stopsSaved_;
    std::shared_ptr<platform::tween::Tween> readyCall_;
    bool responseAvailable_ = false;
    bool startingAnimationComplete_ = false;
    bool useDelayOnReadyToPlay_ = false;
    // The game shows from its start; a full-screen bonus hides it.
    bool gameVisible_ = true;
};

}  // namespace vuvizodizav::slots::intern::model
