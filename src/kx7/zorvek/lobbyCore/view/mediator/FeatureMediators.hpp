#pragma once

#include "kx7/wheelOfFortune/Mediator/WheelGameMediators.hpp"
#include "kx7/wheelOfFortune/Views/WheelViews.hpp"
#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/QuilloWheelOfFortuneMediator.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"

// The lobby's mediators of the side menu and the credit store. What they relay belongs to those
// features and is not built yet; the wheel's mediators have their own files.
namespace kx7::zorvek::lobbyCore::view::mediator {

class VuvizoDizavMenuMediator : public ViewMediator<mobileMenu::VuvizoDizavMenu> {
  public:
    using ViewMediator::ViewMediator;
};
class CreditMenuViewMediator : public ViewMediator<creditMenuViews::view::CreditMenuView> {
  public:
    using ViewMediator::ViewMediator;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
