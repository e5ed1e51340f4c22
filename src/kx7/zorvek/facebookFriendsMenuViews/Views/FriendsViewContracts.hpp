#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookStatisticsVO.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/IScrollContainerObjectInformation.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/signals/Signal.hpp"

// What the friends list's views implement; the lobby's mediator map matches views by these.
namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// One row of the list.
class IScrollContainerObject {
  public:
    virtual ~IScrollContainerObject() = default;
    // Rows of this list keep their texts.
    virtual void enableText(platform::display::DisplayObjectContainer& container) = 0;
    // The row's photo goes into the list's container, beside the row.
    virtual void enableDynamicImage(platform::display::DisplayObjectContainer& container) = 0;
    virtual void init(
        const std::shared_ptr<Models::IScrollContainerObjectInformation>& information,
        const std::shared_ptr<Models::FacebookStatisticsVO>& statistics = nullptr) = 0;
    virtual void updateInformationShown(const std::string& filterId) = 0;
    // The row as a display object of the list.
    virtual platform::display::DisplayObject& displayObject() = 0;
};

using Rows = std::vector<std::shared_ptr<IScrollContainerObject>>;
using Informations = std::vector<std::shared_ptr<Models::IScrollContainerObjectInformation>>;

class IScrollContainer {
  public:
    virtual ~IScrollContainer() = default;
    virtual void addScrollContainerObject(const std::shared_ptr<IScrollContainerObject>& row) = 0;
    virtual void removeScrollContainerObject(
        const std::shared_ptr<IScrollContainerObject>& row) = 0;
    virtual void updateScrollContainer() = 0;
    virtual const Rows& scrollContainerObjects() const = 0;
    // The list was pulled down to refresh; carries the row count.
    virtual platform::signals::Signal<int>& requestUpdate() = 0;
    // The list was pulled up for more.
    virtual platform::signals::Signal<>& requestMoreObjects() = 0;
    virtual void changeDisplayedInfo(const std::string& filterId) = 0;
};

class IButton {
  public:
    virtual ~IButton() = default;
    virtual void select() = 0;
    virtual void deselect() = 0;
    virtual platform::signals::Signal<std::string>& tapped() = 0;
    virtual const std::string& buttonId() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual platform::display::DisplayObject& displayObject() = 0;
};

class IButtonContainer {
  public:
    virtual ~IButtonContainer() = default;
    virtual const std::vector<std::shared_ptr<IButton>>& buttons() const = 0;
    virtual platform::signals::Signal<std::string>& buttonSelected() = 0;
    virtual void flattenContainer() = 0;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
