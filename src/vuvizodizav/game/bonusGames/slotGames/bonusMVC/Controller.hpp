#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/NumberFormatter.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace platform::tween {
class Tween;
}

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

class LevelObject;

// Builds the requests of a pick game, reads every reply into its model and drives the views
// over the bus. The game's delayed calls run on its own clock token: a reset drops those not
// yet run, so nothing of an ended game fires later.
class Controller {
  public:
    explicit Controller(std::shared_ptr<Model> model);
    virtual ~Controller();
    // The shared controller; made on the base model's shared instance when none exists.
    static std::shared_ptr<Controller> instance();

    const std::shared_ptr<Model>& model() const { return model_; }

    virtual void objectClicked(const std::shared_ptr<LevelObject>& item,
                               bool sendStopAnimation = false);
    void onServerRequest(const std::string& objectId, const std::string& bonLevel,
                         const std::string& action = "BONUS",
                         const std::string& actionType = "PlayGame");
    void gameAdvancePending();
    void gameCollectPending();
    virtual void onServerResponse(pugi::xml_node reply);
    virtual void handleGame();
    virtual void handlePlayGame() {}
    virtual void handleGameResumed() {}
    virtual void showLevel(const std::string&) {}
    virtual void gameEnd();
    virtual void stopSounds();
    void setGameIDS(const std::string& level);
    void animationComplete(const std::shared_ptr<LevelObject>& item);
    void nextLevel(double delaySeconds = 4);
    virtual void reset();
    // The game view is on the screen: the first request, or a resumed reply handled a second
    // time for the views, which listen only now. A resumed reply waiting for the next step has
    // asked for it already and is not handled again.
    virtual void start();
    std::string formatNumber(double value) const;
    static std::string convertValueToMobile(const std::string& value);

    // A call of the game after some seconds, dropped by a reset before it runs.
    std::shared_ptr<platform::tween::Tween> later(double seconds, std::function<void()> fn);
    // Whose lifetime the end notice follows: it must outlive the reset that the game view's
    // own removal runs in the same moment, but not the adapter.
    void setEndOwner(std::weak_ptr<void> owner) { endOwner_ = std::move(owner); }
    // A pick whose reply has not come yet holds every further pick back.
    bool acceptsPick() const { return !awaitingPick_; }

  protected:
    // For a game controller that fills the shared slot itself.
    static std::shared_ptr<Controller>& slot();
    // The shared controller when it is a C, else a new C on GameModel's shared model.
    template <class C, class GameModel>
    static std::shared_ptr<C> sharedAs() {
        if (auto mine = std::dynamic_pointer_cast<C>(slot()))
            return mine;
        auto made = std::make_shared<C>(GameModel::instance());
        slot() = made;
        return made;
    }
    virtual void onStartAnimation();
    virtual void onStopAnimation();
    // The model read from the reply, without acting on it.
    void readReply(pugi::xml_node reply);
    // The outcome of an amount pick, shown on the picked item: an ADVANCE reveals the reply's
    // win, a BONUS that of its last listed pick; either scores the reply's win unless it is
    // "0". False for any other kind of reply.
    bool showAmountOutcome();
    // A reply waiting for the next step asks for it, unless its level is "0" or the end has
    // begun.
    void advanceWhenPending();
    // The collect state: picks off, the message after some seconds and the game over. The
    // collect request and the end notice go out the first time only; a replay for the views
    // shows again, a later collect reply does nothing. True the first time.
    bool beginEnd(const std::string& message, double messageAfter);

    std::shared_ptr<Model> model_;
    bool awaitingPick_ = false;
    // The collect state has been handled: nothing asks for a step or enables a pick again.
    bool ending_ = false;
    // The stored reply handled a second time, for the views: nothing goes out again.
    bool replaying_ = false;
    platform::core::NumberFormatter creditFormatter{"de_DE"};

  private:
    std::vector<platform::signals::ScopedConnection> bus_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::weak_ptr<void> endOwner_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
