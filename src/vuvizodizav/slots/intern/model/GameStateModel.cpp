/*
 * Joins two events of a spin into one gate signal and runs the ready-to-play step at once or after
 * a delay. Both events come from the reels given to addReelsManager(), and the one that arrives
 * second finds the other's flag set and opens the gate.
 */
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"

#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Tween.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"

namespace vuvizodizav::slots::intern::model {

GameStateModel::GameStateModel(platform::inject::Injector& in)
    : logger_(in.getInstance<platform::inject::Logger>()),
      gameVisibleSignal_(in.getInstance<signal::GameVisible>()),
      readyToPlaySignal_(in.getInstance<signal::GameReadyToPlay>()),
      updateProgressBar_(in.getInstance<signal::UpdateProgressBar>()) {}

GameStateModel::~GameStateModel() {
    if (readyCall_)
        readyCall_->kill();
}

void GameStateModel::addReelsManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) {
    reels_ = std::move(reels);
    if (!reels_)
        return;
    startComplete_ =
        reels_->startingSpinAnimationComplete().add([this] { onStartAnimationComplete(); });
    // Dispatched after reels_ is set, so a listener can fetch the reels with reelManager()
    // straight away.
    reelsManagerReady_.dispatch();
    stopsSaved_ =
        reels_->reelsModel().nextStopsSavedSignal().add([this] { setResponseAvailable(true); });
}

// Serves the order animation first, reply second. A repeated true opens the gate again while the
// animation flag is set.
void GameStateModel::setResponseAvailable(bool value) {
    responseAvailable_ = value;
    if (startingAnimationComplete_ && value)
        openGate();
}

void GameStateModel::setStartingAnimationComplete(bool value) {
    if (value == startingAnimationComplete_) {
        logger_->warn("trying to set startingAnimationComplete with the same value");
        return;
    }
    startingAnimationComplete_ = value;
}

// Serves the order reply first, animation second. The setter only stores the flag, so the gate is
// checked here, and the early return keeps a repeated completion from opening it twice.
void GameStateModel::onStartAnimationComplete() {
    if (startingAnimationComplete_) {
        logger_->warn("trying to set startingAnimationComplete with the same value");
        return;
    }
    setStartingAnimationComplete(true);
    if (responseAvailable_ && reels_ && reels_->reelsModel().nextStopsSaved())
        openGate();
}

// Gate listeners run before the reels become stoppable by a click.
void GameStateModel::openGate() {
    gate_.dispatch();
    if (reels_)
        reels_->setReelsStoppableOnClick(true);
    updateProgressBar_->dispatch(true);
}

void GameStateModel::setGameVisible(bool value) {
    gameVisible_ = value;
    gameVisibleSignal_->dispatch(value);
}

void GameStateModel::initiateReadyToPlay() {
    logger_->debug("initiateReadyToPlay, useDelayOnReadyToPlay: {0}",
                   {useDelayOnReadyToPlay_ ? "true" : "false"});
    if (!useDelayOnReadyToPlay_) {
        gameReadyToPlay();
        return;
    }
    // A new request restarts the wait: requests at 0 s and 2 s give one signal, at 5 s.
    if (readyCall_)
        readyCall_->kill();
    // shared_from_this() needs the model to be owned by a shared_ptr already.
    readyCall_ = platform::tween::delayedCall(platform::tween::Delay::seconds(3),
                                              shared_from_this(), &GameStateModel::gameReadyToPlay);
}

void GameStateModel::gameReadyToPlay() {
    readyToPlaySignal_->dispatch();
}

}  // namespace vuvizodizav::slots::intern::model
