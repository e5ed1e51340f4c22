/*
 * Builds the window from its layout and switches the unit its amounts show in. The unit travels as
 * SHOW_CURRENCY or SHOW_CREDITS events on the model, which the items listen to, so a switch needs
 * no direct call to them. A tap announces the opposite unit and starts a timer whose completion
 * announces the default again. constructor() must run before addListeners(), which wires up the
 * click area and timer it stored.
 */
#include "vuvizodizav/ui/BalanceWindow.hpp"

#include "platform/display/TextField.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/game/events/BalanceEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/ui/BalanceWindowItem.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"
#include "vuvizodizav/utils/PointerEventSource.hpp"

namespace vuvizodizav::ui {

using game::events::BalanceEvent;

void BalanceWindow::setDisplayCurrencyAsDefault(bool value) {
    displayCurrencyAsDefault_ = value;
    announce(value);
}

void BalanceWindow::announce(bool currency) {
    if (!model_)
        return;
    BalanceEvent event(currency ? BalanceEvent::SHOW_CURRENCY : BalanceEvent::SHOW_CREDITS);
    model_->dispatchEvent(event);
}

void BalanceWindow::constructor() {
    Element::constructor();
    // Only the exact text "true" selects money; a missing attribute reads as empty and gives
    // credits. The items get the unit directly in the loop below, so they need not have heard this
    // announcement.
    setDisplayCurrencyAsDefault(
        std::string_view(xml().attribute("displayCurrencyAsDefault").value()) == "true");
    for (auto entry : xml().children()) {
        if (entry.type() != pugi::node_element)
            continue;
        if (auto item = childAs<BalanceWindowItem>(entry.attribute("name").value())) {
            item->setShowCurrency(displayCurrencyAsDefault_);
            items_.push_back(std::move(item));
        }
    }
    gsidLabel_ = childAs<platform::display::TextField>("gsidLabel_txt");
    gsidDisplay_ = childAs<platform::display::TextField>("gsidDisplay_txt");
    clickArea_ = getChildByName("clickArea_mc");
    timer_ = std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(),
                                                     OTHER_UNIT_MS, 1);
    setInButtonMode(true);
}

void BalanceWindow::initText() {
    for (auto* field : {gsidLabel_.get(), gsidDisplay_.get()}) {
        if (!field)
            continue;
        field->setFontName("Arial");
        field->setFontSize(10);
        field->setBold(true);
        field->setColor(0xFFFFFF);
    }
    if (!gsidLabel_ || !model_)
        return;
    // A mode other than Fun or Money leaves the label's text as it was.
    if (model_->playMode() == "Fun")
        gsidLabel_->setText("FUN MODE");
    else if (model_->playMode() == "Money")
        gsidLabel_->setText("Gsid");
}

void BalanceWindow::addListeners() {
    // The handlers hold the window weakly, so a listener on the model does not keep it alive; they
    // lock the pointer before using this.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    if (model_) {
        gsid_ = model_->addEventListener(
            game::events::GameEvent::GSID_UPDATED,
            [weak, this](platform::core::Event&) {
                if (weak.lock())
                    onGsid();
            },
            0, weak);
    }
    if (clickArea_) {
        // A plain sprite, not an element: it needs its own source of clicks.
        utils::PointerEventSource::attach(*clickArea_);
        tap_ = clickArea_->addEventListener(
            utils::PointerEvent::CLICK,
            [weak, this](platform::core::Event&) {
                if (weak.lock())
                    onTap();
            },
            0, weak);
    }
    if (timer_) {
        // The timer dies with the window, so it never calls a freed window.
        timer_->onComplete = [this] { announce(displayCurrencyAsDefault_); };
    }
}

void BalanceWindow::removeListeners() {
    gsid_.disconnect();
    tap_.disconnect();
    // Without its callback, a countdown still running can no longer announce anything.
    if (timer_)
        timer_->onComplete = nullptr;
}

void BalanceWindow::onGsid() {
    if (gsidDisplay_ && model_ && model_->playMode() == "Money")
        gsidDisplay_->setText(model_->gsid());
}

void BalanceWindow::onTap() {
    if (timer_) {
        // Resetting first makes the count begin again: taps at 0 s and 2 s bring the default unit
        // back at 5 s.
        timer_->reset();
        timer_->start();
    }
    // This negates the default, not the unit now on show, so a second tap within the 3 s keeps the
    // other unit instead of toggling back.
    announce(!displayCurrencyAsDefault_);
}

void BalanceWindow::destroy() {
    Element::destroy();
    items_.clear();
    timer_.reset();
}

}  // namespace vuvizodizav::ui
