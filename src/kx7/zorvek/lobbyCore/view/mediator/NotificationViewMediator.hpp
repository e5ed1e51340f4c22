#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/notifications/NotificationViews.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Where the message popup's store button leads; a setting, the built-in page by default.
class StorePageSettings {
  public:
    static constexpr const char* kDefaultStorePage = "https://apps.vedod-orodaz.example/lobby";
    static std::string storePage();
    static void setStorePage(std::string address);
};

// Carries the message popup's button requests into the lobby: the store page, the social login,
// the friends invite, the e-mail sign-up and the reconnect. A login request completes (closing the
// popup and showing the sign-in screen) only on a login that went through.
class NotificationViewMediator : public ViewMediator<notifications::NotificationView> {
  public:
    explicit NotificationViewMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override { mLoginDone = {}; }

  private:
    void awaitLogin();
    void onLoggedIn(const std::shared_ptr<loginService::vo::LoggedInVO>& vo);

    std::shared_ptr<signal::LoginAction> mLoginAction;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::signal::LoggedInSignal> mLoggedIn;
    std::shared_ptr<signal::MenuCategorySelected> mMenuCategorySelected;
    std::shared_ptr<ProfileView::signal::InviteFriendsRequested> mInviteFriends;
    platform::signals::ScopedConnection mLoginDone;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
