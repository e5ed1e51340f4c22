/*
 * Stores the configured texts by id and the messages now current, and tells the screens when to
 * show them. The message setters store their value first and then dispatch a signal without
 * arguments, so listeners read the text back through the getters. The bonus multiplier works
 * differently: its text is prepared at once but announced later, on FreeSpinStarted or
 * ReadyToSpin, and it travels with the signal.
 */
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"

#include "platform/core/Errors.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::model::message {

MessagesModel::MessagesModel(platform::inject::Injector& in)
    : showState_(in.getInstance<signal::messages::ShowGameStateMessage>()),
      showSuggestion_(in.getInstance<signal::messages::ShowGameSuggestionMessage>()),
      showAnimated_(in.getInstance<signal::messages::ShowAnimatedMessage>()),
      removeAnimated_(in.getInstance<signal::messages::RemoveAnimatedMessage>()),
      freeSpinStarted_(in.getInstance<signal::spin::freeSpin::FreeSpinStarted>()),
      readyToSpin_(in.getInstance<signal::spin::ReadyToSpin>()) {}

void MessagesModel::setBonusMult(std::int32_t multiplier) {
    bonusMult_ = multiplier;
    if (multiplier > 1) {
        // A template "x${multiplier}" with 3 becomes "x3".
        multiplierText_ = replaceFirst(getMessageByID(BONUS_MULTIPLIER), "${multiplier}",
                                       std::to_string(multiplier));
        // The callback reads multiplierText_ when it fires, so setting 2 and then 3 before the
        // series starts gives one announcement, with the text for 3.
        if (!pendingShow_.connected())
            pendingShow_ = freeSpinStarted_->addOnce(
                [this] { multiplierChanged_.dispatch(true, multiplierText_); });
    } else {
        multiplierText_.clear();
        if (!pendingHide_.connected())
            pendingHide_ = readyToSpin_->addOnce(
                [this] { multiplierChanged_.dispatch(false, std::string()); });
    }
}

void MessagesModel::startMultiplierManually() {
    multiplierChanged_.dispatch(true, multiplierText_);
}

void MessagesModel::addMessages(const MessageVO& message) {
    // A later message with the same id replaces the earlier one.
    texts_.insert_or_assign(message.id, message.message);
}

const std::string& MessagesModel::getMessageByID(const std::string& id) const {
    auto it = texts_.find(id);
    // An empty text counts as missing. The returned reference points into texts_, so a later
    // addMessages() for that id changes what it shows.
    if (it == texts_.end() || it->second.empty())
        throw platform::core::Error("missing a message in config for id: " + id);
    return it->second;
}

void MessagesModel::setGameStateMessage(const std::string& message, bool wonSpin) {
    stateMessage_ = message;
    wonSpin_ = wonSpin;
    showState_->dispatch();
}

void MessagesModel::setAnimatedMessage(const std::string& message, bool bonusGame) {
    animated_ = message;
    showAnimated_->dispatch();
    if (bonusGame)
        bonusSuggestion_.dispatch();
}

void MessagesModel::setGameSuggestionMessage(const std::string& id) {
    auto it = texts_.find(id);
    // Takes an id, not a finished text. An unknown id clears the suggestion, while a configured
    // empty text is kept as an empty string; the signal is sent either way.
    suggestion_ = it == texts_.end() ? std::nullopt : std::optional<std::string>(it->second);
    showSuggestion_->dispatch();
}

void MessagesModel::removeAnimatedMessage() {
    removeAnimated_->dispatch();
}

std::string replaceFirst(std::string text, const std::string& placeholder,
                         const std::string& value) {
    auto at = text.find(placeholder);
    // Without the placeholder the text comes back unchanged.
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string replaceNewLines(std::string text) {
    static const std::string kNewLine = "${newLine}";
    // The search resumes just after the inserted line break, so two placeholders in a row give two
    // breaks.
    for (auto at = text.find(kNewLine); at != std::string::npos; at = text.find(kNewLine, at + 1))
        text.replace(at, kNewLine.size(), "\n");
    return text;
}

}  // namespace vuvizodizav::slots::intern::model::message
