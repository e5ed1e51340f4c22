#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

class StatuanModel;

// The rules of the lucky shells: levels open on the server's word, the offered shells take
// touches 2 s after each reply, and the collect state ends the bonus with its win.
class StatuanController : public bonusMVC::Controller {
  public:
    static constexpr const char* kWelcome =
        "Welcome to the lucky shells.\nSelect shells from active level,\nhigher level shell "
        "awards larger amount.";

    using bonusMVC::Controller::Controller;
    // A new one on the model, which becomes the shared instance.
    static std::shared_ptr<StatuanController> create(std::shared_ptr<bonusMVC::Model> model);
    // The shared one when it is this game's, else a new one on the shared model.
    static std::shared_ptr<StatuanController> instance();

    void handlePlayGame() override;
    void handleGameResumed() override;
    void showLevel(const std::string& level) override;
    bool ending() const { return ending_; }

  protected:
    // The end of a shell's animation enables nothing.
    void onStopAnimation() override {}

  private:
    void endGame(const std::string& message);
    double delay(double seconds) const;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
