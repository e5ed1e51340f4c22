#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/MessagePanel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

// The message panel: fades in with a text and out again.
class ViewMessageScreen : public bonusMVC::MessagePanel {
  public:
    ViewMessageScreen(std::shared_ptr<bonusMVC::Model> model,
                      std::shared_ptr<bonusMVC::Controller> controller);

  protected:
    void init() override;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
