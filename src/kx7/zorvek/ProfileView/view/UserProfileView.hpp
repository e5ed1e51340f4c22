#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::ProfileView::view {

// The player's profile card; what it draws is not built yet.
class UserProfileView : public platform::viewbridge::DisplayView<platform::display::Sprite> {};

}  // namespace kx7::zorvek::ProfileView::view
