#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

namespace vuvizodizav::intern::movieClip {

// The game's 2D frame animation; the animation model holds one for the game.
class Animation : public platform::display::Sprite {};

}  // namespace vuvizodizav::intern::movieClip
