#pragma once

#include <memory>

#include "platform/display/text/BitmapFont.hpp"

namespace platform::display::text {

// The built-in font "mini": 3x5 pixel capitals, digits and punctuation of printable ASCII, with
// lower case drawn as capitals. Its single page is held in memory.
std::shared_ptr<BitmapFont> makeMiniFont();

}  // namespace platform::display::text
