/*
 * Runs the castle game's course around the base controller's own handling: the overrides read the
 * room or the sub game from the model's last reply, play sounds, change the heart count and
 * schedule messages. A collect reply, or a game resumed with its collect pending, leads to
 * gameOver(), which stops the tweens and, outside standalone play, has removeGame() follow three
 * seconds later. The flags ending_, gameOver_ and removed_ are never reset, so each of these steps
 * happens once per controller.
 */
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelController.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/GameEvent.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Outcome.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

namespace {

constexpr const char* kTouchTheItem = "Touch the item.";

bool isRoom(int n) {
    return n >= 1 && n <= 6;
}

}  // namespace

ArcanelController::ArcanelController(std::shared_ptr<ArcanelModel> model)
    : Controller(std::move(model)) {
    formatter_.setFractionalDigits(0);
}

std::shared_ptr<ArcanelController> ArcanelController::instance() {
    return std::dynamic_pointer_cast<ArcanelController>(Controller::instance());
}

std::shared_ptr<ArcanelModel> ArcanelController::arcanel() const {
    return std::static_pointer_cast<ArcanelModel>(model_);
}

std::string ArcanelController::amount(double value) const {
    // NaN is the one value that differs from itself, so it is shown as 0.
    return formatter_.formatNumber(value == value ? value : 0);
}

std::string ArcanelController::endMessage(double win) const {
    return "Congratulations you have\nwon " + amount(win) + " credits.";
}

void ArcanelController::touchTheItemLater(double seconds) {
    later(seconds, [this] { showBottomMessage(kTouchTheItem); });
}

void ArcanelController::showLevel(int number, bool resume) {
    const int room = model_->bonusLevel();
    if (isRoom(room))
        Assets::fadeSound("Level" + std::to_string(room) + "Loop", 0, 3, "IN");
    Controller::showLevel(number, resume);
    // Only the number is tested, so a game resumed in room 1 gets the welcome too.
    if (number != 1)
        return;
    sendEvent(GameEvent::GAME_READY);
    showMessage(kWelcome, 2);
    showBottomMessage("Enter wizard's castle");
    later(2, [this] { showBottomMessage("Touch one of the doors to start the quest."); });
}

void ArcanelController::showLevelComplete() {
    const int room = model_->bonusLevel();
    // The model's level is taken as the room being entered, so the loop to fade out is the one
    // before it: at level 3 it is Level2Loop, and at level 1 there is none.
    if (isRoom(room - 1))
        Assets::fadeSound("Level" + std::to_string(room - 1) + "Loop", 0, 1, "OUT");
    Controller::showLevelComplete();
    touchTheItemLater(1);
}

void ArcanelController::objectClicked(const std::shared_ptr<ClickableObject>& item) {
    const int room = model_->bonusLevel();
    if (isRoom(room))
        Assets::playSound("Level" + std::to_string(room), 1, 1);
    Controller::objectClicked(item);
    showBottomMessage("");
}

void ArcanelController::showOutcome(const std::shared_ptr<ClickableObject>& item,
                                    const std::string& outcome, double value) {
    // After the doom nothing shows again: a second collect reply ends nothing twice.
    if (ending_)
        return;
    auto m = arcanel();
    const std::string sub = m->subGame();
    // The delayed steps hold the item weakly, so waiting for them does not keep it alive. If it
    // goes in the meantime, the base class receives null.
    std::weak_ptr<ClickableObject> picked = item;
    if (sub == "SHIELD") {
        // The count changes now, but the layer redraws the hearts only when the outcome completes.
        m->setShields(m->shields() + 1);
        Assets::playSound("Shield", 1, 1);
    } else if (sub == "BONUS" && m->bonusCurrentWin() > 0) {
        Assets::playSound("BonusHit", 1, 1);
    } else if (sub == "BONUS") {
        // A doom item that a heart took.
        m->setShields(m->shields() - 1);
        Assets::playSound("Shielded", 1, 1);
        // Timed against the base outcome, which starts at one second: the protected animation
        // follows at 2.5 seconds and the message at 3.
        later(2.5, [picked] {
            if (auto it = picked.lock())
                if (auto view = std::dynamic_pointer_cast<Outcome>(it->outcomeImg()))
                    view->startProtectedAnim();
        });
        later(3, [this] { showMessage("PROTECTED", 1); });
    } else if (sub == "MULTIPLIER") {
        Assets::playSound("Multiplier", 1, 1);
    } else if (sub == "ADVANCE") {
        Assets::playSound("Advance", 1, 1);
    } else if (sub == "COLLECT") {
        ending_ = true;
        Assets::playSound("Collect", 1, 1);
        // Counted from the reply: the outcome starts at 1 second, the game is over at 4 and,
        // unless standalone, removed at 7.
        later(4, [this] { gameOver(); });
    }
    later(1, [this, picked, outcome, value] {
        Controller::showOutcome(picked.lock(), outcome, value);
    });
}

void ArcanelController::showOutcomeComplete() {
    // An outcome view may finish its animation after the game was removed; nothing may be shown or
    // requested then.
    if (removed_)
        return;
    Controller::showOutcomeComplete();
    const std::string sub = model_->subGame();
    // ADVANCE gets no prompt here, because showLevelComplete() brings it in the next room.
    if (sub == "SHIELD" || sub == "BONUS" || sub == "MULTIPLIER") {
        touchTheItemLater(2);
    } else if (sub == "COLLECT") {
        showMessage("DOOMED");
        // Built now: the reply to the collect request may come first.
        const std::string text = endMessage(model_->bonusWin());
        later(2, [this, text] { showMessage(text); });
    }
}

void ArcanelController::resumeOutcome(int id, const std::string& type, double val) {
    auto m = arcanel();
    // Replays the heart count from the resumed entries: two SHIELD entries and one PROTECTED leave
    // one heart more than before.
    if (type == "SHIELD")
        m->setShields(m->shields() + 1);
    else if (type == "PROTECTED")
        m->setShields(m->shields() - 1);
    Controller::resumeOutcome(id, type, val);
}

void ArcanelController::handleResumeGame(pugi::xml_node xml) {
    if (model_->gameState() != "BonusGameCollectPending") {
        Controller::handleResumeGame(xml);
        return;
    }
    // Nothing was picked in this run, so no outcome view leads to the end: it runs from the
    // collect request as in the other pick games, and the collect reply ends nothing again.
    ending_ = true;
    // Taken before the base call and the two second wait, so a later reply cannot change the
    // amount shown.
    const std::string text = endMessage(model_->bonusWin());
    Controller::handleResumeGame(xml);
    later(2, [this, text] {
        showMessage(text);
        gameOver();
    });
}

void ArcanelController::startGameStandalone() {
    Controller::startGameStandalone();
    model_->gi = "10";
    model_->playMode = "Fun";
    sendStartPlayGame();
}

void ArcanelController::gameOver() {
    if (gameOver_)
        return;
    gameOver_ = true;
    auto m = arcanel();
    // The display layer listens to this signal and stops the tweens the rooms share.
    m->killTweens->dispatch();
    if (!m->isStandalone)
        later(3, [this] { removeGame(); });
}

void ArcanelController::removeGame() {
    if (removed_)
        return;
    // Set before the host is told, so a call back into removeGame() from the dispatch returns at
    // once.
    removed_ = true;
    // Held: the host ends the bonus inside the dispatch and lets go of the game.
    std::shared_ptr<Controller> self = slot().get() == this ? slot() : nullptr;
    auto m = arcanel();
    Assets::stopSounds();
    // The local copy keeps the signal alive through its own dispatch, just as m keeps the model
    // alive until dispose() has run.
    if (auto ended = m->bonusGameEnded)
        ended->dispatch();
    m->dispose();
    // Skipped when another controller holds the shared slot, so that one is not released by
    // mistake.
    if (self)
        Controller::releaseInstance();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
