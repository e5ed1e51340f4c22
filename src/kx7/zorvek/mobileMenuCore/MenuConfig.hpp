#pragma once

#include <memory>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::mobileMenuCore {

// The side menu's configuration of the lobby context, processed first. The menu's own views,
// commands and singletons come with the side menu; so far it sets the log level.
class MenuConfig {
  public:
    static constexpr int kLogLevel = platform::inject::kLogError;

    explicit MenuConfig(platform::inject::Injector& in)
        : mContext(in.getInstance<platform::inject::Context>()) {}
    void configure() {
        if (auto context = mContext.lock()) {
            context->setLogLevel(kLogLevel);
        }
    }

  private:
    std::weak_ptr<platform::inject::Context> mContext;
};

}  // namespace kx7::zorvek::mobileMenuCore
