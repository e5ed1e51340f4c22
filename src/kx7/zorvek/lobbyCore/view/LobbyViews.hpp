#pragma once

#include "kx7/zorvek/lobbyCore/view/LobbyBackground.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

// The lobby's views whose screens are not built yet, as the mediator map sees them: each is an
// empty container.
namespace kx7::zorvek::lobbyCore::view {

using LobbyView = platform::viewbridge::DisplayView<platform::display::Sprite>;

// An older credits shop; nothing in the running lobby creates it.
class CreditsContainer : public LobbyView {};
// Reports the name of a touched button; nothing in the running lobby creates it.
class ButtonContainer : public LobbyView {};

}  // namespace kx7::zorvek::lobbyCore::view

#include "kx7/zorvek/lobbyCore/view/AboutView.hpp"
#include "kx7/zorvek/lobbyCore/view/AppSettingsView.hpp"
#include "kx7/zorvek/lobbyCore/view/GameSettingsView.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"
#include "kx7/zorvek/lobbyCore/view/OptionsDialog.hpp"
#include "kx7/zorvek/lobbyCore/view/RegistrationNotificationView.hpp"
