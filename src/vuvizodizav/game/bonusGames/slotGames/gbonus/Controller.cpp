/*
 * Runs the exchange of a pick game: a click sends the item's id and the level to the server, the
 * reply is read into the model, and what it says goes out as bus events. A fresh reply is handled
 * on arrival, while a resumed one stays in the model until start handles it. Delayed steps go
 * through the base class's later, and the end of the game begins once the state is collect
 * pending.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Controller.hpp"

#include <cstdlib>

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Settings.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonus {

using gameSignal::GameSignal;

namespace {
// In seconds. The welcome message is told to hide one second before clicks come back, as both
// delays start together in showLevel.
constexpr double kEnableAfterLevel = 3;
constexpr double kWelcomeHiddenAfter = 2;
constexpr double kEndMessageAfter = 2;
constexpr double kSoundsStopAfter = 4.9;

bool isShieldLevel(const std::string& level) {
    return level == "2" || level == "3" || level == "4";
}
}  // namespace

// Takes the first of the two fields that holds a whole number from 1 to below one million. With
// bonCurrWin "0" and score "5", the first fails the range and the result is "5".
std::string Controller::multiplierOf(const bonusMVC::PickRecord& record) {
    for (const std::string* field : {&record.bonCurrWin, &record.score}) {
        const auto n = platform::core::wholeNumber(*field);
        if (n && *n >= 1 && *n < 1e6)
            return std::to_string(std::int64_t(*n));
    }
    return "2";
}

void Controller::objectClicked(const std::shared_ptr<bonusMVC::LevelObject>& item,
                               bool sendStopAnimation) {
    if (sendStopAnimation)
        later(2, [] { GameSignal::dispatch(GameSignal::STOP_ANIMATION); });
    awaitingPick_ = true;
    GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
    // Stored before the request goes out, because handlePlayGame reads it to know which item gets
    // the outcome.
    model_->currentClickedObject = item;
    onServerRequest(std::to_string(item ? item->id() : 0), model_->bonLevel);
    GameSignal::dispatch(GameSignal::OBJECT_CLICKED, item);
    GameSignal::dispatch(GameSignal::START_ANIMATION, item);
}

void Controller::onServerResponse(pugi::xml_node reply) {
    readReply(reply);
    if (model_->actionType != "GameResumed")
        handleGame();
}

void Controller::start() {
    if (model_->actionType != "GameResumed") {
        gameAdvancePending();
    } else if (!resumedHandled_) {
        // Set before handling, so a repeated start does not play the stored reply again.
        resumedHandled_ = true;
        handleGame();
    }
}

void Controller::handlePlayGame() {
    // Held: the end may reset the model while this runs.
    auto model = model_;
    bonusMVC::Model& m = *model;
    const auto picked = m.currentClickedObject;
    if (m.subGame == "MULTIPLIER") {
        const std::string text = "x" + m.bonValue;
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, picked, text);
        GameSignal::dispatch(GameSignal::UPDATE_SCORE, nullptr, text);
    } else if (m.subGame == "COLLECT") {
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, picked, std::string("COLLECT\n0"));
        ++m.collectCounter;
    } else if (m.subGame == "MultilevelLuckyBoxes") {
        // Copied, since showLevel writes its argument back into the model's bonLevel.
        const std::string level = m.bonLevel;
        setGameIDS(level);
        showLevel(level);
        GameSignal::dispatch(GameSignal::ADD_IDS);
    } else {
        showAmountOutcome();
    }
    if (m.gameState == "BonusGameCollectPending") {
        // NaN is unequal to itself, so an unreadable total is shown as 0.
        const double won = platform::core::numberOrNaN(m.tWin);
        beginEnd(Settings::endScreenText + formatNumber(won == won ? won : 0) +
                     Settings::endScreenTextPoints,
                 kEndMessageAfter);
    } else {
        advanceWhenPending();
    }
}

void Controller::handleGameResumed() {
    auto model = model_;
    bonusMVC::Model& m = *model;
    const std::string level = m.bonLevel;
    // The level is shown before the resumed event goes out, as the score panels are built on the
    // one and filled on the other.
    GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, level);
    setGameIDS(level);
    GameSignal::dispatch(GameSignal::ADD_IDS);
    GameSignal::dispatch(GameSignal::START_BONUS_GAME_RESUMED);
    if (m.gameState == "BonusGameAdvancePending")
        gameAdvancePending();
    else if (m.gameState == "BonusGameCollectPending")
        beginEnd(Settings::endScreenText + m.bonWin + Settings::endScreenTextPoints,
                 kEndMessageAfter);
    else if (m.gameState == "BonusGameSelectionPending")
        GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS);
}

void Controller::showLevel(const std::string& level) {
    model_->bonLevel = level;
    const auto n = platform::core::wholeNumber(level);
    // The three shield levels all follow the weapon level, so each reports "1" as finished. Other
    // numbers report the level before: "1" gives "0".
    const std::string finished = isShieldLevel(level) ? "1"
                                 : n                  ? std::to_string(std::int64_t(*n) - 1)
                                                      : "NaN";
    GameSignal::dispatch(GameSignal::LEVEL_FINISHED, nullptr, finished);
    later(kEnableAfterLevel, [] { GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS); });
    if (level == "1") {
        GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, std::string("1"));
        GameSignal::dispatch(GameSignal::SHOW_MESSAGE, nullptr, Settings::welcomeScreenText);
        later(kWelcomeHiddenAfter, [] { GameSignal::dispatch(GameSignal::HIDE_MESSAGE); });
    }
}

void Controller::stopSounds() {
    later(kSoundsStopAfter, [] { GameSignal::dispatch(GameSignal::STOP_SOUNDS); });
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonus
