#pragma once

#include <memory>

#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

namespace kx7::zorvek::ProfileView::mediator {

// What it relays comes with the profile screen.
class UserProfileViewMediator : public platform::inject::Mediator {
  public:
    explicit UserProfileViewMediator(platform::inject::Injector& in)
        : mView(in.getInstance<view::UserProfileView>()) {}

  private:
    std::shared_ptr<view::UserProfileView> mView;
};

}  // namespace kx7::zorvek::ProfileView::mediator
