#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::creditMenuViews::view {

// The lobby's credit store panel; its packs are not built yet.
class CreditMenuView : public platform::viewbridge::DisplayView<platform::display::Sprite> {};

}  // namespace kx7::zorvek::creditMenuViews::view
