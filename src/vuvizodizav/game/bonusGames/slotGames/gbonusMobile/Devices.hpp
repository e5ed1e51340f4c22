#pragma once

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

// Sizes shared by the pick games' score panels.
struct Devices {
    static constexpr float FONT_SIZE = 23;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
