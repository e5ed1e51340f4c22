#pragma once

#include "kx7/wheelOfFortune/Mediator/WheelGameMediators.hpp"
#include "kx7/wheelOfFortune/Views/WheelViews.hpp"
#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/CreditMenuViewMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/QuilloWheelOfFortuneMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/VuvizoDizavMenuMediator.hpp"

// The lobby's mediators of its side features; each has its own file.
