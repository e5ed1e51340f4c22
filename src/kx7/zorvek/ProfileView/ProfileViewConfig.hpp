#pragma once

#include <memory>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::ProfileView {

// The profile screen's and the friends list's configuration of the lobby context, processed
// last, so its log level stays in force.
class ProfileViewConfig {
  public:
    static constexpr int kLogLevel = platform::inject::kLogDebug;

    explicit ProfileViewConfig(platform::inject::Injector& in);
    void configure();

  private:
    std::weak_ptr<platform::inject::Context> mContext;
    platform::inject::Injector& mInjector;
};

}  // namespace kx7::zorvek::ProfileView
