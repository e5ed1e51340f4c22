#pragma once

#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"

namespace pick_test {

// A touch on the middle of the item's picture reaches it: the screen, its room and the item
// all take touches.
inline bool reachable(
    const std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::ClickableObject>& item) {
    auto g = item->graphics;
    auto* s = g ? g->stage() : nullptr;
    if (!s)
        return false;
    const auto b = g->getBounds(g.get());
    return s->hitTest(g->localToGlobal({b.x + b.width / 2, b.y + b.height / 2})) == g.get();
}

}  // namespace pick_test
