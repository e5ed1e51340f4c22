#pragma once

#include <vector>

#include "platform/signals/Signal.hpp"

// The coin multiplier game of the wheel of fortune.
namespace kx7::wheelOfFortune::Signal {

namespace ps = platform::signals;

class GenerateMultipliersForBonusGameSignal : public ps::Signal<> {};
// The shuffled multipliers, one per coin.
class UpdateMultiplierSignal : public ps::Signal<std::vector<int>> {};
// The chosen multiplier.
class UpdateTotalWinTextSignal : public ps::Signal<int> {};
// The base prize shown on the coins.
class UpdateCoinWinningPrizeText : public ps::Signal<int> {};
class DisableCoinTouchSignal : public ps::Signal<> {};
class HideMultiplierBonusGameSignal : public ps::Signal<> {};
class StartWOFAnimationAfterMultiplierBonusGameInit : public ps::Signal<> {};

}  // namespace kx7::wheelOfFortune::Signal
