#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::signal::messages {
class ShowGameStateMessage;
class ShowGameSuggestionMessage;
class ShowAnimatedMessage;
class RemoveAnimatedMessage;
}  // namespace vuvizodizav::slots::intern::signal::messages

namespace vuvizodizav::slots::intern::signal::spin {
class ReadyToSpin;
namespace freeSpin {
class FreeSpinStarted;
}
}  // namespace vuvizodizav::slots::intern::signal::spin

namespace vuvizodizav::slots::intern::model::message {

struct MessageVO {
    std::string id, message;
};

// The game's texts by id, from its configuration, and the texts now current.
class MessagesModel {
  public:
    static constexpr const char* WELCOME_MESSAGE_ID = "welcome";
    static constexpr const char* REQUEST_SPIN_ID = "requestSpin";
    static constexpr const char* READY_TO_SPIN_ID = "readyToSpin";
    static constexpr const char* WON_SPIN_MESSAGE_ID = "wonSpin";
    static constexpr const char* FREESPIN_ID = "freeSpin";
    static constexpr const char* NO_FREESPINS_ID = "noFreeSpins";
    static constexpr const char* ANIMATED_WON_ID = "animatedWonSpin";
    static constexpr const char* ANIMATED_WON_NO_LINE = "animatedWonNoLine";
    static constexpr const char* ANIMATED_WON_FREESPIN_ID = "animatedWonFreeSpin";
    static constexpr const char* ANIMATED_WON_BONUS_MESSAGE_TEMPLATE = "animatedWonBonus";
    static constexpr const char* SUGGESTION_BET_ID = "gameSuggestionBet";
    static constexpr const char* SUGGESTION_LINES_ID = "gameSuggestionLines";
    static constexpr const char* BONUS_MULTIPLIER = "bonusMultiplier";

    explicit MessagesModel(platform::inject::Injector& in);

    void addMessages(const MessageVO& message);
    // Throws when the configuration has no text, or an empty one, for the id.
    const std::string& getMessageByID(const std::string& id) const;

    void setGameStateMessage(const std::string& message, bool wonSpin = false);
    void setAnimatedMessage(const std::string& message, bool bonusGame = false);
    // No text for the id gives no suggestion, without an error.
    void setGameSuggestionMessage(const std::string& id);
    void removeAnimatedMessage();

    const std::optional<std::string>& currentGameStateMessage() const { return stateMessage_; }
    bool wonSpin() const { return wonSpin_; }
    const std::optional<std::string>& currentAnimatedMessage() const { return animated_; }
    const std::optional<std::string>& currentGameSuggestionMessage() const { return suggestion_; }
    std::int32_t bonusMult() const { return bonusMult_; }
    // Above 1 the multiplier text shows when the next free-spin series starts; 1 or less hides
    // it when the game is next ready to spin. Throws when the text is missing.
    void setBonusMult(std::int32_t multiplier);
    void startMultiplierManually();
    platform::signals::Signal<bool, std::string>& bonusMultiplierChanged() {
        return multiplierChanged_;
    }
    platform::signals::Signal<>& showBonusSuggestionMessage() { return bonusSuggestion_; }

  private:
    std::map<std::string, std::string> texts_;
    std::optional<std::string> stateMessage_, animated_, suggestion_;
    bool wonSpin_ = false;
    std::int32_t bonusMult_ = 0;
    platform::signals::Signal<> bonusSuggestion_;
    std::shared_ptr<signal::messages::ShowGameStateMessage> showState_;
    std::shared_ptr<signal::messages::ShowGameSuggestionMessage> showSuggestion_;
    std::shared_ptr<signal::messages::ShowAnimatedMessage> showAnimated_;
    std::shared_ptr<signal::messages::RemoveAnimatedMessage> removeAnimated_;
    std::string multiplierText_;
    platform::signals::Signal<bool, std::string> multiplierChanged_;
    std::shared_ptr<signal::spin::freeSpin::FreeSpinStarted> freeSpinStarted_;
    std::shared_ptr<signal::spin::ReadyToSpin> readyToSpin_;
    platform::signals::ScopedConnection pendingShow_, pendingHide_;
};

// Each placeholder replaced at its first occurrence only.
std::string replaceFirst(std::string text, const std::string& placeholder,
                         const std::string& value);
// "${newLine}" everywhere, as a line break.
std::string replaceNewLines(std::string text);

}  // namespace vuvizodizav::slots::intern::model::message
