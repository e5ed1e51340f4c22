#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::wheelOfFortune::Views {

using WheelView = platform::viewbridge::DisplayView<platform::display::Sprite>;

}  // namespace kx7::wheelOfFortune::Views
