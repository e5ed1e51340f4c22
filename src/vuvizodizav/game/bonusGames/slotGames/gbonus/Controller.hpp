#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonus {

// The rules of the weapons-and-shields game: a weapon pick opens one of three shield levels,
// each shield pick shows what the server decided, and the collect state ends the game.
class Controller : public bonusMVC::Controller {
  public:
    using bonusMVC::Controller::Controller;

    void objectClicked(const std::shared_ptr<bonusMVC::LevelObject>& item,
                       bool sendStopAnimation = false) override;
    // A resumed reply waits for the game view's start.
    void onServerResponse(pugi::xml_node reply) override;
    void handlePlayGame() override;
    void handleGameResumed() override;
    void showLevel(const std::string& level) override;
    void stopSounds() override;
    // The game view is on the screen: the first request, or the stored reply of a resume,
    // which waited for it.
    void start() override;
    // The multiplier a resumed pick carries, "2" when it names none.
    static std::string multiplierOf(const bonusMVC::PickRecord& record);

  private:
    bool resumedHandled_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonus
