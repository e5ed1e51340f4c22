#pragma once

// What the friends list's views implement; the lobby's mediator map matches views by these.
namespace kx7::zorvek::facebookFriendsMenuViews::Views {

class IScrollContainer {
  public:
    virtual ~IScrollContainer() = default;
};
class IButtonContainer {
  public:
    virtual ~IButtonContainer() = default;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
