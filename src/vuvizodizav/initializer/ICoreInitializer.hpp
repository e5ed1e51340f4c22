#pragma once

#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/initializer/InitializerData.hpp"

namespace vuvizodizav::initializer {

// One start-up chain's worker: reads the start parameters, composes the action list and
// performs one action at a time. Events: events::InitializerEvent and InitializerErrorEvent.
class ICoreInitializer : public platform::core::EventDispatcher {
  public:
    // Throws errors::InitializerError for unusable parameters.
    virtual void init(const StartParams& params) = 0;
    // Its outcome arrives as ACTION_COMPLETE.
    virtual void initAction(const std::string& action) = 0;
    // Built anew at each read.
    virtual InitializedData initializedData() const = 0;
};

}  // namespace vuvizodizav::initializer
