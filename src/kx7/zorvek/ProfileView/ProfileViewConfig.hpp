#pragma once

#include <memory>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::ProfileView {

// The profile screen's configuration of the lobby context, processed last, so its log level
// stays in force. The profile's mediators, atlas command and singletons come with the profile
// screen.
class ProfileViewConfig {
  public:
    static constexpr int kLogLevel = platform::inject::kLogDebug;

    explicit ProfileViewConfig(platform::inject::Injector& in)
        : mContext(in.getInstance<platform::inject::Context>()) {}
    void configure() {
        if (auto context = mContext.lock()) {
            context->setLogLevel(kLogLevel);
        }
    }

  private:
    std::weak_ptr<platform::inject::Context> mContext;
};

}  // namespace kx7::zorvek::ProfileView
