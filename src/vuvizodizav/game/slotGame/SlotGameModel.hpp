#pragma once

#include <memory>

#include <pugixml.hpp>

#include "vuvizodizav/ISlotGame.hpp"
#include "vuvizodizav/game/GameModel.hpp"

namespace vuvizodizav::game::slotGame {

// A game model that also holds the win-line section of a slot configuration.
class SlotGameModel : public GameModel, public virtual ISlotGame {
  public:
    SlotGameModel() = default;

    std::shared_ptr<const pugi::xml_document> winLines() const override { return winLines_; }
    void setWinLines(std::shared_ptr<const pugi::xml_document> value) override;

  private:
    std::shared_ptr<const pugi::xml_document> winLines_;
};

}  // namespace vuvizodizav::game::slotGame
