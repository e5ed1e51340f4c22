#pragma once

#include <memory>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

// The friends list's mediators; what they relay is not built yet.
namespace kx7::zorvek::facebookFriendsMenuViews::Mediators {

class ScrollContainerMediator : public platform::inject::Mediator {
  public:
    explicit ScrollContainerMediator(platform::inject::Injector& in)
        : mView(in.getInstance<Views::IScrollContainer>()) {}

  private:
    std::shared_ptr<Views::IScrollContainer> mView;
};
class ButtonContainerMediator : public platform::inject::Mediator {
  public:
    explicit ButtonContainerMediator(platform::inject::Injector& in)
        : mView(in.getInstance<Views::IButtonContainer>()) {}

  private:
    std::shared_ptr<Views::IButtonContainer> mView;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Mediators
