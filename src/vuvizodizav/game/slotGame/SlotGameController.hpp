#pragma once

#include <pugixml.hpp>

#include "vuvizodizav/game/GameController.hpp"

namespace vuvizodizav::game::slotGame {

// A game controller that also routes configuration replies for a slot model: the first winLines
// section of the configuration becomes the model's winLines.
class SlotGameController : public GameController {
  public:
    SlotGameController() = default;

  protected:
    void deliverTo_ActionType_handler(pugi::xml_node action) override;
    void handle_GetConfig(pugi::xml_node action) override;
};

}  // namespace vuvizodizav::game::slotGame
