#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookStatisticsVO.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "platform/signals/Signal.hpp"

// The friends list's signals; each is one instance of the lobby context.
namespace kx7::zorvek::facebookFriendsMenuViews::Signals {

namespace ps = platform::signals;

// The filter id of the button just selected.
class ButtonSelected : public ps::Signal<std::string> {};
// New rows, filled, to add in this order.
class AddNewScrollContainerObjects : public ps::Signal<Views::Rows> {};
class RemoveScrollContainerObjects : public ps::Signal<> {};
// Refills the rows shown from the front of the list, which it consumes; true lays the list out.
class UpdateScrollContainerObjects : public ps::Signal<std::shared_ptr<Views::Informations>, bool> {
};
class RequestUpdate : public ps::Signal<> {};
class RequestMoreObjects : public ps::Signal<> {};
class ScrollContainerAddedToStage : public ps::Signal<> {};
// The rows about to be removed; the list is emptied right after the dispatch.
class OnScrollContainerObjectsRemoved : public ps::Signal<Views::Rows> {};
// The number of rows after a fill.
class UpdateFriendsButton : public ps::Signal<int> {};
// The filter every row is to show.
class OnFilterButtonUpdate : public ps::Signal<std::string> {};
class UpdateFacebookFriendsStatistics
    : public ps::Signal<std::vector<std::shared_ptr<Models::FacebookStatisticsVO>>> {};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Signals
