#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::mobileMenu {

// The side menu's root on the classic tree. Its own context and menu container are not built
// yet.
class VuvizoDizavMenu : public platform::viewbridge::DisplayView<platform::display::Sprite> {};

}  // namespace kx7::zorvek::mobileMenu
