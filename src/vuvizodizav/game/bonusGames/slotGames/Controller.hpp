#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"

namespace platform::tween {
class Tween;
}
namespace vuvizodizav::game::slotGame {
class SlotGameModel;
class SlotGameController;
}  // namespace vuvizodizav::game::slotGame

namespace vuvizodizav::game::bonusGames::slotGames {

class Model;
class ClickableObject;

// The shared controller of an event-based pick game: turns the replies into the game's events
// on the model and the player's picks into bonus requests. Hosted by a slot game it hands each
// request to the host; standalone it logs in and plays through the framework's transport. Its
// delayed calls end with it.
class Controller {
  public:
    // Throws while another controller is the shared one.
    explicit Controller(std::shared_ptr<Model> model);
    virtual ~Controller();

    static std::shared_ptr<Controller> instance() { return slot(); }
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        slot() = made;
        return made;
    }
    // Drops the shared controller and every delayed call of it not yet run.
    static void releaseInstance();

    const std::shared_ptr<Model>& model() const { return model_; }

    virtual void display2DReady();
    virtual void showMessage(const std::string& msg, double duration = 0);
    virtual void hideMessage();
    virtual void showBottomMessage(const std::string& msg);
    virtual void objectClicked(const std::shared_ptr<ClickableObject>& item);
    virtual void showOutcome(const std::shared_ptr<ClickableObject>& item,
                             const std::string& outcome, double value = 0);
    virtual void showOutcomeComplete();
    virtual void animationComplete();
    virtual void startGame() {}
    virtual void showLevel(int number, bool resume = false);
    virtual void hideLevel(int number);
    virtual void nextLevelAnimation();
    virtual void showLevelComplete();
    virtual void handlerServerResponse(pugi::xml_node xml);
    virtual void handlePlayGame(pugi::xml_node xml);
    virtual void bonusGameSelectionPending() {}
    virtual void handleResumeGame(pugi::xml_node xml);
    virtual void startGameStandalone();
    virtual void sendLogin(const std::string& userName, const std::string& password);
    virtual void sendGetPlayerInfo();
    virtual void sendStartGame();
    virtual void sendStartPlayGame();
    virtual void sendPlayGame();
    virtual void sendDemo();
    virtual void bonusGameAdvancePending();
    virtual void sendMessage(const std::string& actionType, pugi::xml_node body);
    // The envelope of one request, without its body.
    virtual std::shared_ptr<pugi::xml_document> createMessage(
        const std::string& actionType, const std::string& messageType = "Main");
    virtual void resumeOutcome(int id, const std::string& type, double val);
    std::string URLSuffix() const { return "/" + methodName; }

    // A call of the game after some seconds; dropped with the controller.
    std::shared_ptr<platform::tween::Tween> later(double seconds, std::function<void()> fn);

    // The root element's name of the last envelope built.
    std::string methodName;
    // The address the standalone login reports.
    std::string standaloneAddress = "127.0.0.1";
    // The last envelope sent standalone, or handed to the host.
    std::shared_ptr<pugi::xml_document> lastEnvelope;

  protected:
    static std::shared_ptr<Controller>& slot();
    virtual void handleServerResponseStandalone(platform::core::Event& event);
    void sendEvent(const std::string& type);

    std::shared_ptr<Model> model_;
    bool _inDemo = false;
    std::shared_ptr<slotGame::SlotGameModel> slotGameModel_;
    std::shared_ptr<slotGame::SlotGameController> slotGameController_;

  private:
    void bonusGameCollectPending();
    void sendBonusSelection(int objectId);
    // A play action: this session's "slotGame" holding one request of these attributes.
    void sendPlay(std::initializer_list<std::pair<const char*, std::string>> request);

    std::shared_ptr<platform::tween::Tween> pendingHide_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    platform::core::ScopedConnection standaloneReplies_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
