/*
 * Takes one tap on the slot's reels at a time and passes it on as BonusReelClicked. After a tap it
 * stays deaf until WrongReelSelected starts it listening again or listenForClick is called anew.
 * The reels are optional: without them there is nothing to listen to and showSymbol changes no
 * symbols.
 */
#include "vuvizodizav/slots/bonus/service/ReelsManagerService.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"

namespace vuvizodizav::slots::bonus::service {

using slotreels::intern::model::reel::ClickedPositionVO;
using slotreels::intern::model::reel::TappedPositionVO;

ReelsManagerService::ReelsManagerService(platform::inject::Injector& in)
    : reels_(in.satisfies<slotreels::api::impl::ReelsManager>()
                 ? in.getInstance<slotreels::api::impl::ReelsManager>()
                 : nullptr),
      bonusReelClicked_(in.getInstance<signal::BonusReelClicked>()),
      wrongReelSelected_(in.getInstance<signal::WrongReelSelected>()) {}

void ReelsManagerService::listenForClick() {
    if (!reels_)
        return;
    // Drops what an earlier call connected, so that calling twice does not leave two listeners.
    stopListening();
    if (const auto& clicked = reels_->reelClicked())
        clicked_ = clicked->addOnce(
            [this](const std::shared_ptr<ClickedPositionVO>& tap) { onClick(tap); });
    if (const auto& tapped = reels_->reelTapped())
        tapped_ =
            tapped->addOnce([this](const std::shared_ptr<TappedPositionVO>& tap) { onClick(tap); });
}

void ReelsManagerService::stopListening() {
    clicked_.disconnect();
    tapped_.disconnect();
}

void ReelsManagerService::onClick(const std::shared_ptr<ClickedPositionVO>& tap) {
    // One tap at a time: the second of a double tap is not heard.
    stopListening();
    // Connected before the dispatch, because a handler may reject the pick while the dispatch is
    // still running.
    wrong_ = wrongReelSelected_->addOnce([this] { listenForClick(); });
    bonusReelClicked_->dispatch(tap);
}

void ReelsManagerService::showSymbol(std::vector<std::string> stops,
                                     std::vector<std::string> extraStops) {
    // New symbols end the wait for a wrong pick: a later WrongReelSelected no longer reopens the
    // reels to taps.
    wrong_.disconnect();
    if (!reels_)
        return;
    reels_->saveNextStopValues(std::move(stops), std::move(extraStops));
    reels_->applyNextStopValuesImmediately();
}

}  // namespace vuvizodizav::slots::bonus::service
