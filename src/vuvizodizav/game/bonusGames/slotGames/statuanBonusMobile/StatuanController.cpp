/*
 * Turns the replies held in the model into signals that the rows, shells and panels listen to. A
 * reply is read twice: subGame decides what the clicked shell shows, then gameState decides
 * whether the bonus waits for an advance, ends, or opens the offered shells. Delayed signals go
 * through later(), with delay() cutting the waits of normal play in debug mode. A resumed bonus
 * takes its own path: it brings back the level first, then branches on the same three states.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

using gameSignal::GameSignal;

namespace {
// All in seconds. The two resumed waits are used as they stand, so debug mode does not shorten
// them.
constexpr double kReplyDelay = 2;
constexpr double kLevelDelay = 3;
constexpr double kDebugDelay = 0.1;
constexpr double kResumedMessageHidden = 2;
constexpr double kResumedLevelEnabled = 3;
}  // namespace

std::shared_ptr<StatuanController> StatuanController::create(
    std::shared_ptr<bonusMVC::Model> model) {
    auto made = std::make_shared<StatuanController>(std::move(model));
    slot() = made;
    return made;
}

std::shared_ptr<StatuanController> StatuanController::instance() {
    return sharedAs<StatuanController, StatuanModel>();
}

// In debug mode the wait asked for is ignored: both 2 s and 3 s become 0.1 s.
double StatuanController::delay(double seconds) const {
    return model_->debug ? kDebugDelay : seconds;
}

void StatuanController::handlePlayGame() {
    // The local copy keeps the model alive until the method returns, even if something reached by
    // a signal drops the controller's own.
    auto model = model_;
    bonusMVC::Model& m = *model;
    const double d = delay(kReplyDelay);
    const auto shell = m.currentClickedObject;
    // Compared as text, so only exactly "0" counts as no win.
    const bool won = m.bonCurrWin != "0";
    auto scoreLater = [this, d] {
        later(d, [] { GameSignal::dispatch(GameSignal::UPDATE_SCORE); });
    };
    if (m.subGame == "ADVANCE") {
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, shell, m.bonCurrWin);
        GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
        if (won)
            scoreLater();
    } else if (m.subGame == "BONUS") {
        // The shell shows the clicked object's own win, while the test for a score update uses the
        // model's bonCurrWin.
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, shell, m.clickedObject.bonCurrWin);
        if (won)
            scoreLater();
    } else if (m.subGame == "MULTIPLIER") {
        const std::string label = "X" + m.bonValue;
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, shell, label);
        // The score is updated at once here, not after the reply delay as in the other branches.
        GameSignal::dispatch(GameSignal::UPDATE_SCORE, nullptr, label);
    } else if (m.subGame == "COLLECT") {
        GameSignal::dispatch(GameSignal::SHOW_OUTCOME, shell, std::string("COLLECT\n"));
        scoreLater();
    } else if (m.subGame == "SelectionBonus" || m.subGame == "MultilevelLuckyBoxes") {
        showLevel(m.bonLevel);
    }

    // This second choice does not depend on the first: one reply can both show an outcome and end
    // the bonus.
    if (m.gameState == "BonusGameAdvancePending") {
        advanceWhenPending();
        GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
    } else if (m.gameState == "BonusGameCollectPending") {
        // NaN is the one value that differs from itself, so a bonWin that is not a number reads as
        // "0" credits.
        const double amount = platform::core::numberOrNaN(m.bonWin);
        endGame("Congratulations! You have collected\n" +
                (amount == amount ? formatNumber(amount) : std::string("0")) + " credits.");
    } else if (m.gameState == "BonusGameSelectionPending") {
        GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
        // The offered ids are copied now, so the delayed callback does not depend on what the
        // model holds 2 s later.
        const auto offered = m.bonObject;
        later(d, [offered] {
            for (const auto& id : offered)
                GameSignal::dispatch(GameSignal::ENABLE_ID_CLICK, nullptr, id);
        });
    }
}

void StatuanController::endGame(const std::string& message) {
    // A resume's message keeps its full delay, whatever the debug timing.
    beginEnd(message, model_->actionType == "GameResumed" ? kReplyDelay : delay(kReplyDelay));
}

void StatuanController::showLevel(const std::string& level) {
    model_->bonLevel = level;
    const double e = delay(kLevelDelay);
    // Level 1 opens the game: the welcome text stays up for the 3 s wait, then the row is shown
    // and the text hidden together. Other levels get the wait without a message.
    if (level == "1") {
        GameSignal::dispatch(GameSignal::UPDATE_SCORE);
        GameSignal::dispatch(GameSignal::SHOW_MESSAGE, nullptr, std::string(kWelcome));
        later(e, [] {
            GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, std::string("1"));
            GameSignal::dispatch(GameSignal::HIDE_MESSAGE);
        });
        return;
    }
    // The level is captured by value because the argument may refer to the model's own bonLevel,
    // which can change before the callback runs.
    later(e, [level] { GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, level); });
}

void StatuanController::handleGameResumed() {
    auto model = model_;
    bonusMVC::Model& m = *model;
    const std::string level = m.bonLevel;
    // The row is brought forward first; the second signal then makes the rows restore their opened
    // shells and the score panel refresh.
    GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, level);
    GameSignal::dispatch(GameSignal::START_BONUS_GAME_RESUMED);
    if (m.gameState == "BonusGameAdvancePending") {
        if (!replaying_)
            gameAdvancePending();
    } else if (m.gameState == "BonusGameCollectPending") {
        endGame("Congratulations! You have collected " + m.bonWin + " credits.");
    } else if (m.gameState == "BonusGameSelectionPending") {
        GameSignal::dispatch(GameSignal::SHOW_MESSAGE, nullptr, std::string(kWelcome));
        // The level is shown again at 2 s and its zoom takes 1 s, so the clicks enabled at 3 s
        // arrive as the row reaches full size.
        later(kResumedMessageHidden, [level] {
            GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, level);
            GameSignal::dispatch(GameSignal::HIDE_MESSAGE);
        });
        later(kResumedLevelEnabled,
              [level] { GameSignal::dispatch(GameSignal::ENABLE_LEVEL_CLICK, nullptr, level); });
    }
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
