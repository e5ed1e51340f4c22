#pragma once

// The daily wheel of fortune and its coin multiplier game.
#include "kx7/wheelOfFortune/Views/Coin.hpp"
#include "kx7/wheelOfFortune/Views/MultiplierBonusGameContainer.hpp"
#include "kx7/wheelOfFortune/Views/QuilloWheelOfFortune.hpp"
