/*
 * Translates the game's calls into signals of the reels engine and keeps the engine-wide state
 * beside them. startSpinning moves the state to SPINNING, stop to STOPPING, and the engine's
 * ReelsStopped signal brings it back to IDLE; stateChanged fires only on a real change. That state
 * also gates symbol taps, which are passed on only when idle. Taps that stop a single reel take
 * another path, through per-reel marks that hold until clearTapMarks.
 */
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"

#include <cstdlib>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"

namespace vuvizodizav::slotreels::api::impl {

namespace sig = intern::signal::reel;
using enums::ReelState;

ReelsManager::ReelsManager(platform::inject::Injector& in)
    : logger_(in.getInstance<platform::inject::Logger>()),
      reelsModel_(in.getInstance<intern::model::ReelsModel>()),
      newSpinAll_(in.getInstance<sig::NewSpinAllReels>()),
      newStopAll_(in.getInstance<sig::NewStopAllReels>()),
      saveNextStops_(in.getInstance<sig::SaveNextStops>()),
      updateSymbolValues_(in.getInstance<sig::UpdateSymbolValues>()),
      animateSymbols_(in.getInstance<sig::AnimateSymbols>()),
      setBackground_(in.getInstance<sig::SetBackground>()),
      setTouchable_(in.getInstance<sig::SetSlotReelsTouchable>()),
      singleReelStopClick_(in.getInstance<sig::SingleReelStopClick>()),
      reelsStopped_(in.getInstance<sig::ReelsStopped>()),
      startComplete_(in.getInstance<sig::StartSpinAnimationComplete>()),
      reelState_(ReelState::IDLE) {
    // The only way back to IDLE: neither stop() nor immediateStop() sets it, so taps stay blocked
    // until the engine reports the reels stopped.
    stoppedConnection_ = reelsStopped_->add([this] { setReelState(ReelState::IDLE); });
}

void ReelsManager::setReelState(const char* state) {
    // Compares text, not pointers, since reelState_ is a std::string; repeating a state tells
    // listeners nothing.
    if (reelState_ == state)
        return;
    reelState_ = state;
    stateChanged_.dispatch();
}

void ReelsManager::startSpinning() {
    // The engine handles the spin start first, so stateChanged listeners hear SPINNING after that
    // work is done, the reverse of the order in stop().
    newSpinAll_->dispatch();
    setReelState(ReelState::SPINNING);
}

void ReelsManager::stop() {
    // The state changes first, so that listeners hear it before any reel reacts.
    setReelState(ReelState::STOPPING);
    newStopAll_->dispatch(sig::StopType::REGULAR);
}

void ReelsManager::immediateStop() {
    // Leaves reelState_ as it is, so no STOPPING is announced for this kind of stop.
    newStopAll_->dispatch(sig::StopType::IMMEDIATE);
}

void ReelsManager::saveNextStopValues(std::vector<std::string> stopValues,
                                      std::vector<std::string> extraStopValues) {
    saveNextStopValues(std::make_shared<intern::model::reel::vo::StopsVO>(
        std::move(stopValues), std::move(extraStopValues)));
}

void ReelsManager::saveNextStopValues(std::shared_ptr<intern::model::reel::vo::StopsVO> stops) {
    saveNextStops_->dispatch(stops);
}

void ReelsManager::applyNextStopValuesImmediately() {
    updateSymbolValues_->dispatch(true);
}

void ReelsManager::expandSymbolsImmediately() {
    reelsModel_->immediateExpand();
}

void ReelsManager::clearStops() {
    reelsModel_->clearStops();
}

void ReelsManager::animateSymbolsByConfiguration(const std::string& configuration, double delay) {
    animateSymbols_->dispatch(std::make_shared<sig::AnimationConfigurationVO>(configuration),
                              delay);
}

void ReelsManager::setFreeSpinBackground() {
    setBackground_->dispatch(std::string("freeSpinBg"));
}

void ReelsManager::setDefaultBackground() {
    setBackground_->dispatch(std::string("reelBg"));
}

void ReelsManager::setClickedPositionVO(
    std::shared_ptr<intern::model::reel::ClickedPositionVO> position) {
    // Stored in any state, so clickedPositionVO() gives the latest tap even when it was not passed
    // on. A null position clears it and dispatches nothing.
    clickedPosition_ = std::move(position);
    if (reelState_ == ReelState::IDLE && reelClicked_ && clickedPosition_)
        reelClicked_->dispatch(clickedPosition_);
}

void ReelsManager::setTappedPositionVO(
    std::shared_ptr<intern::model::reel::TappedPositionVO> position) {
    tappedPosition_ = std::move(position);
    if (reelState_ == ReelState::IDLE && reelTapped_ && tappedPosition_)
        reelTapped_->dispatch(tappedPosition_);
}

void ReelsManager::setClickedSpinningReel(const std::string& reelId) {
    // Set before the dispatch below because that signal carries no reel id. An empty id just
    // clears it.
    clickedSpinningReel_ = reelId;
    if (reelId.empty())
        return;
    char* end = nullptr;
    unsigned long index = std::strtoul(reelId.c_str(), &end, 10);
    // The id names a reel the engine built, so the marks grow to the game's reel count; an id
    // past 255 is no game's reel.
    if (end == reelId.c_str() || *end != '\0' || index > 255)
        return;
    // With the initial 9 marks, id "9" grows the list to 10, leaving the new mark false.
    if (index >= arrayIdClicked_.size())
        arrayIdClicked_.resize(index + 1, false);
    if (arrayIdClicked_[index])
        return;
    // Marked before the dispatch, so a repeated tap arriving from within it is ignored.
    arrayIdClicked_[index] = true;
    singleReelStopClick_->dispatch();
}

void ReelsManager::setReelsStoppableOnClick(bool stoppable) {
    if (stoppable == stoppableOnClick_) {
        logger_->warn("trying to set reelsStoppableOnClick with the same value");
        return;
    }
    stoppableOnClick_ = stoppable;
    // Only the change from false to true is signalled; switching off is silent.
    if (stoppable)
        stoppableOnClickSignal_.dispatch();
}

void ReelsManager::setTouchable(bool touchable) {
    touchable_ = touchable;
    // Dispatched even when the value is unchanged, unlike the setter above.
    setTouchable_->dispatch(touchable);
}

std::shared_ptr<intern::view::ISymbolReel> ReelsManager::getSymbolByID(std::int32_t cell) const {
    return reelsModel_->getSymbolByID(cell);
}

}  // namespace vuvizodizav::slotreels::api::impl
