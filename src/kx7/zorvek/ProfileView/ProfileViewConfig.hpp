#pragma once

#include <memory>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::ProfileView {

// The profile screen's and the friends list's configuration of the lobby context, processed
// last.
class ProfileViewConfig {
  public:
    explicit ProfileViewConfig(platform::inject::Injector& in);
    void configure();

  private:
    platform::inject::Injector& mInjector;
};

}  // namespace kx7::zorvek::ProfileView
