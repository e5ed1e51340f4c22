#pragma once

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/MessagePanel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

// The panel of the welcome and end texts, fading in and out.
class MessageScreen : public bonusMVC::MessagePanel {
  public:
    MessageScreen();

  protected:
    void init() override;
    void end() override;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
