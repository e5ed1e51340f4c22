#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"
#include "kx7/zorvek/lobbyCore/view/OptionsDialog.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"

// The mediators of the lobby's small panels that the running lobby does not show: the options
// dialog and the two early login screens.
namespace kx7::zorvek::lobbyCore::view::mediator {

// Records that the player answered the push-notification question, then takes the dialog off;
// a close takes it off and records nothing.
class OptionsDialogMediator : public ViewMediator<OptionsDialog> {
  public:
    using ViewMediator::ViewMediator;
    void initialize() override;
};

// A tap on the panel's login text asks for the social login with the "remember me" choice.
class LoginContainerMediator : public ViewMediator<LoginContainer> {
  public:
    explicit LoginContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<signal::FacebookLoginRequested> mRequested;
};

// "facebook" logs in to the social network and "LogOut" out of it; "email" does nothing.
class LoginScreenMediator : public ViewMediator<LoginScreen> {
  public:
    explicit LoginScreenMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    std::shared_ptr<signal::LoginAction> mLoginAction;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
