#pragma once

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// The platform codes by which the pick games choose sizes and texts.
struct Platform {
    static constexpr int PLATFORM_DESKTOP = 0;
    static constexpr int PLATFORM_MOBILE = 1;
    static constexpr int PLATFORM_FB = 2;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
