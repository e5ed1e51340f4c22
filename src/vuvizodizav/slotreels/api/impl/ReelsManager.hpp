#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/api/IReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject

namespace kx7::tools::sound::api {
class KORVAManager;
}

namespace vuvizodizav::slotreels::intern::model {
class ReelsModel;
}

namespace vuvizodizav::slotreels::api::impl {

// The reels as the whole game drives and observes them. Each operation dispatches one signal of
// the engine's context, whose command has done its work when the call returns; the facade itself
// owns the engine-wide reel state, the tap-to-stop gate, the per-spin tap marks and the hand-on
// of symbol taps to the game.
class ReelsManager : public IReelsManager {
  public:
    // Marks at first; a tap on a reel beyond them adds marks up to it.
    static constexpr std::size_t kTapMarks = 9;

    explicit ReelsManager(platform::inject::Injector& in);
    ReelsManager(const ReelsManager&) = delete;
    ReelsManager& operator=(const ReelsManager&) = delete;

    void startSpinning() override;
    void stop() override;
    void immediateStop() override;
    void singleStop(const std::shared_ptr<intern::model::reel::ClickedPositionVO>&) override {}

    const std::string& reelState() const { return reelState_; }
    platform::signals::Signal<>& stateChanged() { return stateChanged_; }

    // Symbol ids in the reply's order: stops row by row, extra stops the row above then below.
    void saveNextStopValues(std::vector<std::string> stopValues,
                            std::vector<std::string> extraStopValues);
    // The same, shared with the caller as they are.
    void saveNextStopValues(std::shared_ptr<intern::model::reel::vo::StopsVO> stops);
    void applyNextStopValuesImmediately();
    void expandSymbolsImmediately();
    void clearStops();
    intern::model::ReelsModel& reelsModel() { return *reelsModel_; }

    // One character per reel, reel 0 first: "-" or the visible row from "1"; delay in seconds.
    void animateSymbolsByConfiguration(const std::string& configuration, double delay);
    void setFreeSpinBackground();
    void setDefaultBackground();

    // Taps on symbols reach the game only while the reels are idle.
    void setClickedPositionVO(std::shared_ptr<intern::model::reel::ClickedPositionVO> position);
    void setTappedPositionVO(std::shared_ptr<intern::model::reel::TappedPositionVO> position);
    const std::shared_ptr<intern::model::reel::ClickedPositionVO>& clickedPositionVO() const {
        return clickedPosition_;
    }
    const std::shared_ptr<intern::model::reel::TappedPositionVO>& tappedPositionVO() const {
        return tappedPosition_;
    }
    const std::shared_ptr<ReelClickedAPI>& reelClicked() const override { return reelClicked_; }
    void setReelClicked(std::shared_ptr<ReelClickedAPI> signal) override {
        reelClicked_ = std::move(signal);
    }
    const std::shared_ptr<ReelTappedAPI>& reelTapped() const { return reelTapped_; }
    void setReelTapped(std::shared_ptr<ReelTappedAPI> signal) { reelTapped_ = std::move(signal); }

    // A reel tapped to stop: the first tap of a spin on a reel stops it, later ones do nothing.
    void setClickedSpinningReel(const std::string& reelId);
    const std::string& clickedSpinningReel() const { return clickedSpinningReel_; }
    const std::vector<bool>& arrayIdClicked() const { return arrayIdClicked_; }
    void clearTapMarks() { arrayIdClicked_.assign(arrayIdClicked_.size(), false); }

    const std::string& oldReelState() const { return oldReelState_; }
    void setOldReelState(std::string state) { oldReelState_ = std::move(state); }
    const std::string& oldReasonStop() const { return oldReasonStop_; }
    void setOldReasonStop(std::string reason) { oldReasonStop_ = std::move(reason); }

    bool reelsStoppableOnClick() const { return stoppableOnClick_; }
    void setReelsStoppableOnClick(bool stoppable);
    platform::signals::Signal<>& reelsStoppableOnClickSignal() { return stoppableOnClickSignal_; }

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);

    // The visible tile with that cell number, or none.
    std::shared_ptr<intern::view::ISymbolReel> getSymbolByID(std::int32_t cell) const;

    // The engine's spin start, dispatched at every startSpinning.
    intern::signal::reel::NewSpinAllReels& newSpinAll() { return *newSpinAll_; }
    // Once per spin, after reel 0's start animation.
    intern::signal::reel::StartSpinAnimationComplete& startingSpinAnimationComplete() {
        return *startComplete_;
    }

    // The engine's own sound manager; none before the engine is built.
    const std::shared_ptr<kx7::tools::sound::api::KORVAManager>& soundManager() const {
        return soundManager_;
    }
    void setSoundManager(std::shared_ptr<kx7::tools::sound::api::KORVAManager> manager) {
        soundManager_ = std::move(manager);
    }

  private:
    void setReelState(const char* state);
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> soundManager_;

    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<intern::model::ReelsModel> reelsModel_;
    std::shared_ptr<intern::signal::reel::NewSpinAllReels> newSpinAll_;
    std::shared_ptr<intern::signal::reel::NewStopAllReels> newStopAll_;
    std::shared_ptr<intern::signal::reel::SaveNextStops> saveNextStops_;
    std::shared_ptr<intern::signal::reel::UpdateSymbolValues> updateSymbolValues_;
    std::shared_ptr<intern::signal::reel::AnimateSymbols> animateSymbols_;
    std::shared_ptr<intern::signal::reel::SetBackground> setBackground_;
    std::shared_ptr<intern::signal::reel::SetSlotReelsTouchable> setTouchable_;
    std::shared_ptr<intern::signal::reel::SingleReelStopClick> singleReelStopClick_;
    std::shared_ptr<intern::signal::reel::ReelsStopped> reelsStopped_;
    std::shared_ptr<intern::signal::reel::StartSpinAnimationComplete> startComplete_;
    platform::signals::ScopedConnection stoppedConnection_;

    std::string reelState_;
    platform::signals::Signal<> stateChanged_;
    std::shared_ptr<intern::model::reel::ClickedPositionVO> clickedPosition_;
    std::shared_ptr<intern::model::reel::TappedPositionVO> tappedPosition_;
    std::shared_ptr<ReelClickedAPI> reelClicked_;
    std::shared_ptr<ReelTappedAPI> reelTapped_;
    std::string clickedSpinningReel_;
    std::vector<bool> arrayIdClicked_ = std::vector<bool>(kTapMarks, false);
    std::string oldReelState_;
    std::string oldReasonStop_;
    bool stoppableOnClick_ = false;
    platform::signals::Signal<> stoppableOnClickSignal_;
    bool touchable_ = false;
};

}  // namespace vuvizodizav::slotreels::api::impl
