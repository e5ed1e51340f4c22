#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// The data behind one row of the friends list.
class IScrollContainerObjectInformation {
  public:
    virtual ~IScrollContainerObjectInformation() = default;

    // Dispatched once, when the photo has arrived.
    virtual platform::signals::Signal<std::shared_ptr<platform::display::Image>>& photoLoaded() = 0;
    // The record's id, dispatched right after photoLoaded.
    virtual platform::signals::Signal<std::string>& photoIndex() = 0;
    virtual const std::string& id() const = 0;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
