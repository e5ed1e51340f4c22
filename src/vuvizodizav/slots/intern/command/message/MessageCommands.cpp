/*
 * Fetches text templates by id from MessagesModel, fills their ${...} placeholders from the
 * credit, win-line and free-spin models, and hands the result back to MessagesModel as the state,
 * animated or suggestion message. Most of this runs inside orLog, so a text that fails to build is
 * logged and the command still ends normally. Values that need no template are read before that
 * guard. The win-line command also records its line in WinLinesModel, whatever became of the text.
 */
#include "vuvizodizav/slots/intern/command/message/MessageCommands.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/core/Random.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"

namespace vuvizodizav::slots::intern::command {

using model::message::MessagesModel;
using model::message::replaceFirst;
using model::message::replaceNewLines;

namespace {
// Calls fn once, before returning, so lambdas may capture locals by reference. Exceptions not
// derived from std::exception still pass through.
template <class Fn>
void orLog(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        platform::core::trace(e.what());
    }
}
// A win as a plain number, without grouping.
std::string plainNumber(double v) {
    // to_chars gives the shortest text that reads back as the same value: 1500 becomes "1500",
    // 12.5 stays "12.5". Infinity and NaN are shown as 0.
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, std::isfinite(v) ? v : 0.0);
    return ec == std::errc() ? std::string(text, end) : "0";
}
}  // namespace

MessageCommandBase::MessageCommandBase(platform::inject::Injector& in)
    : messages_(in.getInstance<MessagesModel>()) {}

void RequestSpinMessageCommand::execute() {
    orLog([&] {
        messages_->setGameStateMessage(messages_->getMessageByID(MessagesModel::REQUEST_SPIN_ID));
    });
}

RequestFreeSpinMessageCommand::RequestFreeSpinMessageCommand(platform::inject::Injector& in)
    : MessageCommandBase(in),
      freeSpins_(in.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()) {}

void RequestFreeSpinMessageCommand::execute() {
    // Any count but 0 takes the template with the number, so 7 left puts "7" in place of the
    // placeholder; 0 has a text of its own.
    const std::int32_t left = freeSpins_->toPlay();
    orLog([&] {
        messages_->setGameStateMessage(
            left != 0 ? replaceFirst(messages_->getMessageByID(MessagesModel::FREESPIN_ID),
                                     "${toPlayFreeSpins}", std::to_string(left))
                      : messages_->getMessageByID(MessagesModel::NO_FREESPINS_ID));
    });
}

void ReadyToSpinMessageCommand::execute() {
    // While the model reports a won spin, its message stays up instead of being replaced by the
    // ready text.
    if (messages_->wonSpin())
        return;
    orLog([&] {
        messages_->setGameStateMessage(messages_->getMessageByID(MessagesModel::READY_TO_SPIN_ID));
    });
}

WonSpinMessageCommand::WonSpinMessageCommand(platform::inject::Injector& in)
    : MessageCommandBase(in), credits_(in.getInstance<model::credits::CreditModel>()) {}

// The amount goes in without grouping, unlike the line messages of ShowWinLineCreditsCommand,
// which use a de_DE formatter.
void WonSpinMessageCommand::execute() {
    orLog([&] {
        messages_->setGameStateMessage(
            replaceFirst(messages_->getMessageByID(MessagesModel::WON_SPIN_MESSAGE_ID),
                         "${wonCredits}", plainNumber(credits_->wonCredits())),
            true);
    });
}

ShowWinLineCreditsCommand::ShowWinLineCreditsCommand(platform::inject::Injector& in)
    : MessageCommandBase(in),
      line_(in.getInstance<model::winLine::vo::WonLineVO>()),
      winLines_(in.getInstance<model::winLine::WinLinesModel>()),
      slots_(in.getInstance<model::ISlotsModelIOS>()),
      freeSpins_(in.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()) {}

// Picks the template by the line's bonus name: none means a plain win, the configured free-spin or
// bonus name takes its own text, and another name sets no animated message.
void ShowWinLineCreditsCommand::execute() {
    if (!line_)
        return;
    const auto& line = *line_;
    platform::core::NumberFormatter format("de_DE");
    format.setFractionalDigits(0);
    const std::string credits = format.formatNumber(line.lineWonCredits());
    // Counts the characters of amount that are not '-', so "--A-A" gives 2.
    const std::string scatters = std::to_string(
        std::count_if(line.amount().begin(), line.amount().end(), [](char c) { return c != '-'; }));
    auto config = slots_ ? slots_->gameConfiguration() : nullptr;
    // Without a configuration the line's bonus is compared with these fallback names instead, so
    // the two tests below still have something to run against.
    const std::string freeSpin = config ? config->freeSpinSubGame : "noFreeSpin";
    const std::string bonus = config ? config->bonusSubGame : "noBonusGame";
    // Two texts come from this count. If it is 0 and the line carries "10" in fsRemaining, the
    // bonus text says 10 while the free-spin text says 0; if both are lacking, the bonus text says
    // 0 as well.
    const std::int32_t won = freeSpins_->numberOfFreeSpinsWon();
    const std::string freeSpinsWon = std::to_string(won);
    // A bonus line names its own count while the series has none yet.
    const std::string bonusFreeSpinsWon =
        won != 0 ? freeSpinsWon : (line.fsRemaining().empty() ? "0" : line.fsRemaining());
    orLog([&] {
        if (line.bonus().empty()) {
            // Line "0" stands for a win that belongs to no line, so its text names the number of
            // scatters instead of a line.
            if (line.line() == "0") {
                std::string text =
                    replaceNewLines(messages_->getMessageByID(MessagesModel::ANIMATED_WON_NO_LINE));
                text = replaceFirst(text, "${numberOfScatters}", scatters);
                messages_->setAnimatedMessage(replaceFirst(text, "${lineWonCredits}", credits));
            } else {
                std::string text = messages_->getMessageByID(MessagesModel::ANIMATED_WON_ID);
                text = replaceFirst(text, "${line}", line.line());
                messages_->setAnimatedMessage(replaceFirst(text, "${lineWonCredits}", credits));
            }
        } else if (line.bonus() == freeSpin) {
            std::string text =
                replaceNewLines(messages_->getMessageByID(MessagesModel::ANIMATED_WON_FREESPIN_ID));
            text = replaceFirst(text, "${numberOfScatters}", scatters);
            text = replaceFirst(text, "${wonCredits}", credits);
            text = replaceFirst(text, "${numberOfFreeSpinsWon}", freeSpinsWon);
            // A multiplier of 0 or less is not written into the text.
            if (messages_->bonusMult() > 0)
                text = replaceFirst(text, "${multiplier}", std::to_string(messages_->bonusMult()));
            messages_->setAnimatedMessage(text, true);
        } else if (line.bonus() == bonus) {
            std::string text = replaceNewLines(
                messages_->getMessageByID(MessagesModel::ANIMATED_WON_BONUS_MESSAGE_TEMPLATE));
            // ${lineWonCredits} and ${wonCredits} both receive this line's credits, so a bonus
            // template may use either name.
            text = replaceFirst(text, "${lineWonCredits}", credits);
            text = replaceFirst(text, "${numberOfScatters}", scatters);
            text = replaceFirst(text, "${wonCredits}", credits);
            text = replaceFirst(text, "${numberOfFreeSpinsWon}", bonusFreeSpinsWon);
            messages_->setAnimatedMessage(text, true);
        }
    });
    // Outside the guard on purpose of order: the line becomes the current one even if its text
    // failed or no template matched.
    winLines_->setActualWonLineVO(line_);
}

void RemoveAnimatedMessageCommand::execute() {
    messages_->removeAnimatedMessage();
}

ShowGameSuggestionCommand::ShowGameSuggestionCommand(platform::inject::Injector& in)
    : MessageCommandBase(in),
      credits_(in.getInstance<model::credits::CreditModel>()),
      winLines_(in.getInstance<model::winLine::WinLinesModel>()) {}

// One draw decides both whether to suggest and what. From 0.6 up nothing is shown; below that,
// with neither value at its maximum, a draw under 0.3 suggests the bet and the rest the lines, so
// 0.45 suggests lines.
void ShowGameSuggestionCommand::execute() {
    const double r = platform::core::Random::next();
    if (r >= 0.6)
        return;
    // A value already at its maximum is not suggested: the other one is, whichever half the draw
    // fell in, and with both at their maximum no suggestion is set.
    const bool lines = winLines_->linesMaxed(), bet = credits_->betMaxed();
    if (!lines && !bet)
        messages_->setGameSuggestionMessage(r < 0.3 ? MessagesModel::SUGGESTION_BET_ID
                                                    : MessagesModel::SUGGESTION_LINES_ID);
    else if (bet && !lines)
        messages_->setGameSuggestionMessage(MessagesModel::SUGGESTION_LINES_ID);
    else if (lines && !bet)
        messages_->setGameSuggestionMessage(MessagesModel::SUGGESTION_BET_ID);
}

}  // namespace vuvizodizav::slots::intern::command
