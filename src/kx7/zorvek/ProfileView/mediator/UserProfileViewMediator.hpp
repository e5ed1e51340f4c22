#pragma once

#include <memory>

#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

namespace kx7::zorvek::ProfileView::mediator {

// Turns the profile screen's taps into the lobby's requests while the screen is shown.
class UserProfileViewMediator : public platform::inject::Mediator {
  public:
    explicit UserProfileViewMediator(platform::inject::Injector& in)
        : mView(in.getInstance<view::UserProfileView>()),
          mLogOut(in.getInstance<signal::LogOutRequested>()),
          mInvite(in.getInstance<signal::InviteFriendsRequested>()),
          mEditNickName(in.getInstance<signal::EditNickNameButtonClicked>()) {}

    void initialize() override {
        addListener(mView->logout, [this] { mLogOut->dispatch(); });
        addListener(mView->inviteFriendsRequested, [this] { mInvite->dispatch(); });
        addListener(mView->nickNameChange, [this] { mEditNickName->dispatch(); });
    }

  private:
    std::shared_ptr<view::UserProfileView> mView;
    std::shared_ptr<signal::LogOutRequested> mLogOut;
    std::shared_ptr<signal::InviteFriendsRequested> mInvite;
    std::shared_ptr<signal::EditNickNameButtonClicked> mEditNickName;
};

}  // namespace kx7::zorvek::ProfileView::mediator
