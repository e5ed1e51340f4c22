/*
 * Remembers the bonus game beside the child list and forgets it whenever removeChildren runs,
 * whatever the range.
 */
#include "vuvizodizav/slots/intern/view/LayerRoots.hpp"

namespace vuvizodizav::slots::intern::view {

void BonusContainer::addBonusGame(std::shared_ptr<platform::display::Sprite> game) {
    // Copied before the next line moves `game` away.
    bonusGame_ = game;
    addChild(std::move(game));
}

void BonusContainer::removeChildren(int begin, int end, bool dispose) {
    bonusGame_.reset();
    SpriteView::removeChildren(begin, end, dispose);
}

}  // namespace vuvizodizav::slots::intern::view
