#pragma once

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

// A weapon (a picture item) or a shield (a clip item) of the weapons-and-shields game. It stands
// centred on its own position and shows values in their short form.
class ArenoxMobileObject : public bonusMVC::LevelObject {
  public:
    using bonusMVC::LevelObject::LevelObject;
    void zoomShield();

  protected:
    void matched() override;
    void shakeTween() override;
    void createText() override;
    void playSound(const std::string& = "", int = 0) override;
    void onComplete() override;
    void updateScore(const std::string& value) override;
    void setTextValue(const std::string& value) override;
    void end() override;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
