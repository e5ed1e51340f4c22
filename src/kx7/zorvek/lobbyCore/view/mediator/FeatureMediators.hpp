#pragma once

#include "kx7/wheelOfFortune/Mediator/WheelGameMediators.hpp"
#include "kx7/wheelOfFortune/Views/WheelViews.hpp"
#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/CreditMenuViewMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/QuilloWheelOfFortuneMediator.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"

// The lobby's mediators of the side menu. What it relays belongs to that feature and is not
// built yet; the wheel's and the credit store's mediators have their own files.
namespace kx7::zorvek::lobbyCore::view::mediator {

class VuvizoDizavMenuMediator : public ViewMediator<mobileMenu::VuvizoDizavMenu> {
  public:
    using ViewMediator::ViewMediator;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
