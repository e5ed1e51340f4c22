#pragma once

#include <memory>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/Fonts.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::ProfileView {

// The profile screen's configuration of the lobby context, processed last, so its log level
// stays in force. It holds the friends list's atlas holder; the profile's mediators and its
// other singletons come with the profile screen.
class ProfileViewConfig {
  public:
    static constexpr int kLogLevel = platform::inject::kLogDebug;

    explicit ProfileViewConfig(platform::inject::Injector& in)
        : mContext(in.getInstance<platform::inject::Context>()), mInjector(in) {}
    void configure() {
        mInjector.mapSingleton<facebookFriendsMenuViews::Models::Fonts>();
        if (auto context = mContext.lock()) {
            context->setLogLevel(kLogLevel);
        }
    }

  private:
    std::weak_ptr<platform::inject::Context> mContext;
    platform::inject::Injector& mInjector;
};

}  // namespace kx7::zorvek::ProfileView
