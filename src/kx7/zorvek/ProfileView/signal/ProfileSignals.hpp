#pragma once

#include "platform/signals/Signal.hpp"

// What the profile screen's buttons ask for.
namespace kx7::zorvek::ProfileView::signal {

using platform::signals::Signal;

class InviteFriendsRequested : public Signal<> {};
class LogOutRequested : public Signal<> {};
class EditNickNameButtonClicked : public Signal<> {};
// The profile's own atlas signal, dispatched by the friends list's Fonts once it holds the atlas.
class TextureAtlasCreated : public Signal<> {};

}  // namespace kx7::zorvek::ProfileView::signal
