#pragma once

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// The friends list's rows; not built yet.
class FacebookFriendsModel {};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
