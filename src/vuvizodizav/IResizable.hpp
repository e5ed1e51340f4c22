#pragma once

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav {

// An element that follows the stage's size (ResizeManager).
class IResizable {
  public:
    virtual ~IResizable() = default;
    virtual platform::core::EventDispatcher& dispatcher() = 0;
    virtual void resize() = 0;
};

}  // namespace vuvizodizav
