#pragma once

#include <any>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "vuvizodizav/game/GameController.hpp"

namespace platform::inject {
class Context;
class Injector;
}  // namespace platform::inject

namespace vuvizodizav::slots::intern::command {

// The running slot game's door to the server: sends the play action, hands every play reply to
// the game as ReadResponseSpin, takes over a resumed session, turns the transport's failures
// into the game's network signals and installs the keyboard test mode. Made with the game
// (mvc::Controller::create), with the game's context; it lives until the game is destroyed.
class SlotsController : public game::GameController {
  public:
    explicit SlotsController(std::weak_ptr<platform::inject::Context> context);

    // "DEMO" while the test mode is armed, else "BONUS" while a bonus record exists, else
    // "SPIN"; then the play action.
    void send_PlayGame();
    // A stored reply read as if it had just come.
    void manual_PlayGame(pugi::xml_node action) { handle_PlayGame(action); }
    // Resends the pending request of that id at once; nothing when none is pending.
    void retryMessageAttempt(const std::string& msgId);

    std::any initElement(const std::string& className, const ElementParams& params) override;
    void send_Cheat() override;
    void handle_ServerError() override;
    void onRetryAttempt(const std::string& msgId) override;
    void onRetryMessageError(const std::string& msgId) override;

  protected:
    void handle_PlayGame(pugi::xml_node action) override;
    void handle_GameResumed(pugi::xml_node action) override;

  private:
    // The game's injector; none once the game's context is gone.
    std::shared_ptr<platform::inject::Context> context() const { return context_.lock(); }

    std::weak_ptr<platform::inject::Context> context_;
};

}  // namespace vuvizodizav::slots::intern::command
