/*
 * Stores the win lines, keeping the document already held when the new one has the same content.
 */
#include "vuvizodizav/game/slotGame/SlotGameModel.hpp"

namespace vuvizodizav::game::slotGame {

void SlotGameModel::setWinLines(std::shared_ptr<const pugi::xml_document> value) {
    if (sameContent(value.get(), winLines_.get()))
        return;
    winLines_ = std::move(value);
}

}  // namespace vuvizodizav::game::slotGame
