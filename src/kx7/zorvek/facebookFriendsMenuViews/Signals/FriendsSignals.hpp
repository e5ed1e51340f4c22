#pragma once

#include "platform/signals/Signal.hpp"

// The friends list's signals; each is one instance of the lobby context. Their payloads come
// with the friends list.
namespace kx7::zorvek::facebookFriendsMenuViews::Signals {

namespace ps = platform::signals;

class ButtonSelected : public ps::Signal<> {};
class AddNewScrollContainerObjects : public ps::Signal<> {};
class RemoveScrollContainerObjects : public ps::Signal<> {};
class UpdateScrollContainerObjects : public ps::Signal<> {};
class RequestUpdate : public ps::Signal<> {};
class RequestMoreObjects : public ps::Signal<> {};
class ScrollContainerAddedToStage : public ps::Signal<> {};
class OnScrollContainerObjectsRemoved : public ps::Signal<> {};
class UpdateFriendsButton : public ps::Signal<> {};
class OnFilterButtonUpdate : public ps::Signal<> {};
class UpdateFacebookFriendsStatistics : public ps::Signal<> {};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Signals
