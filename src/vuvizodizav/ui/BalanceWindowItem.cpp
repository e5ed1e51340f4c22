/*
 * Shows one amount as credits or as euros, keeping the raw text in display_ so that the unit can
 * change back and forth without loss. A new amount or unit ends in refresh(), which works out the
 * field's text afresh through shownText(). The item's name decides what feeds it: the balance and
 * the total bet read the model in initText() and again on its events, while other names follow
 * only the unit events. constructor() must come first, as it finds the fields that the rest writes
 * to.
 */
#include "vuvizodizav/ui/BalanceWindowItem.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/core/NumberFormatter.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/IGameController.hpp"
#include "vuvizodizav/events/BetEvent.hpp"
#include "vuvizodizav/events/PlayerInfoEvent.hpp"
#include "vuvizodizav/events/ServerEvent.hpp"
#include "vuvizodizav/game/events/BalanceEvent.hpp"
#include "vuvizodizav/game/events/GUIEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"

namespace vuvizodizav::ui {

using platform::core::Xml;

namespace {

// Infinities and NaN count as unreadable, so callers have a single failure case to handle.
std::optional<double> number(const std::string& text) {
    const auto value = platform::core::wholeNumber(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string numberText(double v) {
    // The 1e15 limit keeps the cast within the range of long long. A value of 250.0 gives "250",
    // while 2.5 takes the other path and gives "2.500000".
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}

void setFormat(platform::display::TextField& field, const char* font, float size, bool bold) {
    field.setFontName(font);
    field.setFontSize(size);
    field.setBold(bold);
    field.setColor(0xFFFFFF);
}

}  // namespace

std::string BalanceWindowItem::formatMoney(double amount) {
    platform::core::NumberFormatter format("de_DE");
    format.setFractionalDigits(2);
    std::string text = format.formatNumber(amount);
    // The formatter drops trailing zeros; money always shows two decimals.
    auto comma = text.find(',');
    // Text without a comma is a whole amount, so "5" becomes "5,00". In "12,5" the comma is at
    // index 2 of 4 characters; the difference of 2 means a single decimal, and a zero makes it
    // "12,50".
    if (comma == std::string::npos)
        text += ",00";
    else if (text.size() - comma == 2)
        text += "0";
    return text + " \u20AC";
}

void BalanceWindowItem::setLabel(std::string value) {
    label_ = std::move(value);
    if (labelField_)
        labelField_->setText(label_);
}

void BalanceWindowItem::setDisplay(std::string value) {
    display_ = std::move(value);
    refresh();
}

void BalanceWindowItem::setShowCurrency(bool value) {
    showCurrency_ = value;
    refresh();
}

std::string BalanceWindowItem::shownText() const {
    // Without a model there is no denomination to convert with, so the raw text is shown.
    if (!showCurrency_ || !model_)
        return display_;
    auto amount = number(display_);
    auto denomination = number(model_->selectedDenomination());
    // Text that is not a finite number is shown unconverted rather than as a wrong sum.
    if (!amount || !denomination)
        return display_;
    // An amount of "250" at a denomination of "2" gives 500, shown as "500,00 €".
    return formatMoney(*amount * *denomination);
}

void BalanceWindowItem::refresh() {
    if (displayField_)
        displayField_->setText(shownText());
}

void BalanceWindowItem::constructor() {
    Element::constructor();
    labelField_ = childAs<platform::display::TextField>("label_txt");
    displayField_ = childAs<platform::display::TextField>("display_txt");
    background_ = getChildByName("bg_mc");
}

void BalanceWindowItem::initText() {
    if (labelField_)
        setFormat(*labelField_, "Arial", 17, true);
    if (displayField_)
        setFormat(*displayField_, "Calibri", 20, false);
    setLabel(Xml::firstElement(xml(), "label").child_value());
    if (elementName() == TOTAL_BET)
        showTotalBet();
    else if (elementName() == BALANCE)
        updateBalance();
}

void BalanceWindowItem::showTotalBet() {
    // A null model or one that is not an IGame fails the cast, and the amount stays as it was.
    if (auto game = std::dynamic_pointer_cast<IGame>(model_))
        setDisplay(numberText(game->totalBetValue()));
}

void BalanceWindowItem::updateBalance() {
    if (!model_)
        return;
    std::string balance = model_->balance();
    // An empty balance becomes "0", which can still be converted to money.
    setDisplay(balance.empty() ? "0" : balance);
    // The buttons are updated even when the balance text is the same as before.
    if (auto game = std::dynamic_pointer_cast<IGameController>(controller_))
        game->updateButtons();
}

// Lets a server reply change the balance only if it has a response, its request's action is not
// END and its handIndex is not -1. A missing request or attribute reads as empty and does not
// block the update.
bool BalanceWindowItem::balanceUpdateAllowed() const {
    auto reply = model_ ? model_->serverResponse() : nullptr;
    if (!reply)
        return false;
    auto response = Xml::firstElement(reply->root(), "response");
    if (!response)
        return false;
    auto request = Xml::firstElement(reply->root(), "request");
    if (std::string_view(request.attribute("action").value()) == "END")
        return false;
    return std::string_view(response.attribute("handIndex").value()) != "-1";
}

void BalanceWindowItem::addListeners() {
    if (!model_)
        return;
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    // Wraps a handler so that it runs only while the item still exists, and keeps the connection
    // in listeners_, which removeListeners() clears as a whole.
    auto listen = [&](const char* type, auto handler) {
        listeners_.emplace_back(model_->addEventListener(
            type,
            [weak, this, handler](platform::core::Event&) {
                if (weak.lock())
                    handler(*this);
            },
            0, weak));
    };
    using namespace game::events;
    listen(BalanceEvent::SHOW_CREDITS, [](BalanceWindowItem& i) { i.setShowCurrency(false); });
    listen(BalanceEvent::SHOW_CURRENCY, [](BalanceWindowItem& i) { i.setShowCurrency(true); });
    if (elementName() == BALANCE) {
        auto update = [](BalanceWindowItem& i) { i.updateBalance(); };
        listen(GameEvent::READY_TO_PLAY, update);
        listen(GameEvent::RESUME_GAME, update);
        listen(events::PlayerInfoEvent::EASYPAY_BALANCE_UPDATE, update);
        // Only this event is filtered through balanceUpdateAllowed(); the three above update the
        // balance unconditionally.
        listen(events::ServerEvent::UPDATE, [](BalanceWindowItem& i) {
            if (i.balanceUpdateAllowed())
                i.updateBalance();
        });
    } else if (elementName() == TOTAL_BET) {
        auto bet = [](BalanceWindowItem& i) { i.showTotalBet(); };
        listen(events::BetEvent::UPDATE_BET_GUI, bet);
        listen(GUIEvent::REPEAT, bet);
    }
}

void BalanceWindowItem::removeListeners() {
    listeners_.clear();
}

}  // namespace vuvizodizav::ui
