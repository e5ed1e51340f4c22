#pragma once

#include "kx7/wheelOfFortune/Views/WheelViews.hpp"
#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"

// The lobby's mediators of the side menu, the credit store and the wheel of fortune. What they
// relay belongs to those features and is not built yet.
namespace kx7::zorvek::lobbyCore::view::mediator {

class VuvizoDizavMenuMediator : public ViewMediator<mobileMenu::VuvizoDizavMenu> {
  public:
    using ViewMediator::ViewMediator;
};
class CreditMenuViewMediator : public ViewMediator<creditMenuViews::view::CreditMenuView> {
  public:
    using ViewMediator::ViewMediator;
};
class QuilloWheelOfFortuneMediator
    : public ViewMediator<wheelOfFortune::Views::QuilloWheelOfFortune> {
  public:
    using ViewMediator::ViewMediator;
};
class MultiplierBonusGameContainerMediator
    : public ViewMediator<wheelOfFortune::Views::MultiplierBonusGameContainer> {
  public:
    using ViewMediator::ViewMediator;
};
class CoinMediator : public ViewMediator<wheelOfFortune::Views::Coin> {
  public:
    using ViewMediator::ViewMediator;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
