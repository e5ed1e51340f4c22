/*
 * Turns the state held in the shared model into signals that the views react to. After a pick,
 * handlePlayGame announces the outcome and then either ends the game or hands over to
 * advanceWhenPending. A game picked up midway goes through handleGameResumed, which redraws the
 * board before deciding how to go on. Delayed steps are queued with later, so the welcome, the
 * enabling of clicks and the closing sounds follow one another.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/controller/Controller.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCrypt/model/MCModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::controller {

using gameSignal::GameSignal;

namespace {
constexpr double kWelcomeHiddenAfter = 2;
constexpr double kEnableAfter = 3;
constexpr double kEndMessageAfter = 2;
constexpr double kSoundsStopAfter = 4.9;
// The fade takes 1.25 from 3.5, so it is over at 4.75, just before kSoundsStopAfter at 4.9 when
// both are queued together.
constexpr double kMusicFadeAt = 3.5;
constexpr double kMusicFade = 1.25;
}  // namespace

std::shared_ptr<Controller> Controller::instance() {
    return sharedAs<Controller, mCrypt::model::MCModel>();
}

void Controller::handlePlayGame() {
    // The local pointer keeps the model, and the reference into it, alive while listeners run
    // during the dispatches.
    auto model = model_;
    bonusMVC::Model& m = *model;
    const auto picked = m.currentClickedObject;
    if (m.subGame == "MULTIPLIER") {
        const std::string label = "X" + m.bonValue;
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, picked, label);
        GameSignal::dispatch(GameSignal::UPDATE_SCORE, nullptr, label);
    } else if (m.subGame == "COLLECT") {
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, picked, std::string("COLLECT"));
        ++m.collectCounter;
    } else if (m.subGame == "LuckyBoxes") {
        GameSignal::dispatch(GameSignal::UPDATE_SCORE);
        showLevel(m.bonLevel);
    } else if (!showAmountOutcome()) {
        GameSignal::dispatch(GameSignal::UPDATE_SCORE);
    }
    if (m.gameState == "BonusGameCollectPending") {
        const double won = platform::core::numberOrNaN(m.bonWin);
        endFormatter_.setFractionalDigits(0);
        // NaN is the one value unequal to itself, so a bonus win that is not a number reads as 0
        // in the message.
        endGame("Congratulations!\nYou have won " +
                    (won == won ? endFormatter_.formatNumber(won) : std::string("0")) + " credits.",
                true);
    } else {
        advanceWhenPending();
    }
}

void Controller::endGame(const std::string& message, bool fadeMusic) {
    // The fade is queued only if beginEnd accepts the ending, so a refused call leaves the music
    // alone.
    if (beginEnd(message, kEndMessageAfter) && fadeMusic)
        later(kMusicFadeAt, [] { Assets::fadeSound("Intro", 0, kMusicFade); });
}

void Controller::handleGameResumed() {
    auto model = model_;
    bonusMVC::Model& m = *model;
    GameSignal::dispatch(GameSignal::HIDE_MESSAGE);
    // The order matters: SHOW_LEVEL queues the stones' intro, then the resume signal marks the
    // opened stones as clicked, so the delayed intro passes over them.
    GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, m.bonLevel);
    GameSignal::dispatch(GameSignal::START_BONUS_GAME_RESUMED);
    if (m.gameState == "BonusGameAdvancePending") {
        if (!replaying_)
            gameAdvancePending();
    } else if (m.gameState == "BonusGameCollectPending") {
        endGame("Congratulations! You have collected " + m.bonWin + " credits.", false);
    } else if (m.gameState == "BonusGameSelectionPending") {
        GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS);
    }
}

void Controller::showLevel(const std::string& level) {
    // handlePlayGame passes the model's own bonLevel here, making this a harmless self-assignment.
    // The level is stored even when it is not "1" and nothing is shown.
    model_->bonLevel = level;
    if (level != "1")
        return;
    GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, std::string("1"));
    GameSignal::dispatch(GameSignal::SHOW_MESSAGE, nullptr, std::string(kWelcome));
    later(kWelcomeHiddenAfter, [] { GameSignal::dispatch(GameSignal::HIDE_MESSAGE); });
    later(kEnableAfter, [] { GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS); });
}

void Controller::stopSounds() {
    later(kSoundsStopAfter, [] { Assets::stopSounds(); });
}

void Controller::reset() {
    bonusMVC::Controller::reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::controller
