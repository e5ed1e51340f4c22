/*
 * Defines the type texts of the game events and turns win amounts into the 32-bit whole numbers
 * the events carry. The texts are built at static initialization, so static objects of other
 * source files must not rely on them while they are being set up.
 */
#include "vuvizodizav/game/bonusGames/slotGames/GameEvent.hpp"

#include <cmath>
#include <limits>

namespace vuvizodizav::game::bonusGames::slotGames {

#define GAME_EVENT_TYPE(name) \
    const std::string GameEvent::name = "com.vuvizodizav.game.bonusGames.slotGames." #name;
GAME_EVENT_TYPE(SHOW_MESSAGE)
GAME_EVENT_TYPE(HIDE_MESSAGE)
GAME_EVENT_TYPE(OBJECT_CLICKED)
GAME_EVENT_TYPE(SHOW_OUTCOME_START)
GAME_EVENT_TYPE(SHOW_OUTCOME_COMPLETE)
GAME_EVENT_TYPE(SHOW_BOTTOM_MESSAGE)
GAME_EVENT_TYPE(SHOW_LEVEL)
GAME_EVENT_TYPE(HIDE_LEVEL)
GAME_EVENT_TYPE(NEXT_LEVEL)
GAME_EVENT_TYPE(ANIMATION_COMPLETE)
GAME_EVENT_TYPE(SHOW_LEVEL_COMPLETE)
GAME_EVENT_TYPE(GAME_READY)
GAME_EVENT_TYPE(GAME_OVER)
GAME_EVENT_TYPE(RESUME_OUTCOME)
GAME_EVENT_TYPE(DISPLAY2D_READY)
#undef GAME_EVENT_TYPE

std::int32_t GameEvent::wholeValue(double amount) {
    if (!std::isfinite(amount))
        return 0;
    const double cut = std::trunc(amount);
    // The limits are tested on the double because converting one out of range is undefined: 3e9
    // gives 2147483647, while -12.7 is simply cut to -12.
    if (cut >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (cut <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(cut);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
