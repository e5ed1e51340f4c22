#pragma once

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::initializer {

class IInitializer : public platform::core::EventDispatcher {
  public:
    virtual bool autoDispose() const = 0;
};

}  // namespace vuvizodizav::initializer
