#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slots::intern::model {

// The round's progress that the stop button follows: the reply's stops saved and the reels'
// start animation done, whichever comes last.
class GameStateModel {
  public:
    const std::shared_ptr<slotreels::api::impl::ReelsManager>& reelManager() const {
        return reels_;
    }
    // Announced once, when the game's configuration hands the reels over.
    void setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) {
        const bool first = !reels_;
        reels_ = std::move(reels);
        if (first && reels_)
            reelsManagerReady.dispatch();
    }
    bool startingAnimationComplete() const { return startingAnimationComplete_; }
    void setStartingAnimationComplete(bool v) {
        startingAnimationComplete_ = v;
        testComplete();
    }
    bool responseAvailable() const { return responseAvailable_; }
    void setResponseAvailable(bool v) {
        responseAvailable_ = v;
        testComplete();
    }

    platform::signals::Signal<> reelsManagerReady;
    platform::signals::Signal<> responseAndAnimationCompleteSignal;

  private:
    void testComplete() {
        if (startingAnimationComplete_ && responseAvailable_)
            responseAndAnimationCompleteSignal.dispatch();
    }

    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    bool startingAnimationComplete_ = false;
    bool responseAvailable_ = false;
};

}  // namespace vuvizodizav::slots::intern::model
