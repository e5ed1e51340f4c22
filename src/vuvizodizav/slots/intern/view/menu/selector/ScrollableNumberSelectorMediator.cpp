/*
 * Holds the game off while a number wheel is on screen. Opening sends false on the enabled signal,
 * silences the key service and listens for touches on the whole stage. A touch that ends off the
 * wheel sends true, hands the keys back as the settings allow and takes the wheel from its parent;
 * destroy then drops the stage listener.
 */
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelectorMediator.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"

namespace vuvizodizav::slots::intern::view::menu::selector {

namespace display = platform::display;

ScrollableNumberSelectorMediator::ScrollableNumberSelectorMediator(platform::inject::Injector& in)
    : wheel_(in.getInstance<ScrollableNumberSelector>()),
      enabled_(in.getInstance<signal::menu::ScrollableNumberSelectorEnabled>()),
      keys_(in.getInstance<IKeyDownService>()),
      settings_(in.satisfies<model::GameSettingsModel>()
                    ? in.getInstance<model::GameSettingsModel>()
                    : nullptr) {}

void ScrollableNumberSelectorMediator::initialize() {
    enabled_->dispatch(false);
    keys_->toggleListeners(false);
    // Without a stage there is nothing to listen to, and no touch closes the wheel from here.
    if (auto* stage = wheel_->stage())
        stageTouch_ = stage->addEventListener(
            display::DisplayEvents::TOUCH, [this](platform::core::Event& e) { onStageTouch(e); });
}

void ScrollableNumberSelectorMediator::onStageTouch(platform::core::Event& event) {
    auto* touches = dynamic_cast<display::TouchEvent*>(&event);
    if (!touches || touches->touches().empty())
        return;
    const auto& first = touches->touches().front();
    if (first.phase == display::TouchPhase::BEGAN) {
        // An end counts only after a begin seen here, so lifting a finger that was already down
        // when the wheel opened does not close it.
        touchBegan_ = true;
        return;
    }
    if (first.phase != display::TouchPhase::ENDED || !touchBegan_)
        return;
    // One touch of the event on the wheel is enough to keep it open.
    for (const auto& touch : touches->touches())
        if (touch.isTouching(wheel_.get()))
            return;
    enabled_->dispatch(true);
    // Swipes come back only if the player has them on.
    keys_->toggleListeners(!settings_ || settings_->gestures());
    wheel_->removeFromParent();
}

void ScrollableNumberSelectorMediator::destroy() {
    touchBegan_ = false;
    stageTouch_.disconnect();
}

}  // namespace vuvizodizav::slots::intern::view::menu::selector
