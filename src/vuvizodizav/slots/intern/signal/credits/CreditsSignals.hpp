#pragma once

#include <cstdint>
#include <memory>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/command/credits/vo/RequestMaxBetVO.hpp"

namespace vuvizodizav::slots::intern::signal::credits {

using platform::signals::Signal;

// Credits to add to the running game's credit meter.
class UpdateCreditMeterInsideGameForNewLevel : public Signal<std::int32_t> {};

class RequestMaxBet : public Signal<std::shared_ptr<command::credits::vo::RequestMaxBetVO>> {};
// Lowers denomination, bet and lines while the balance does not cover the bet.
class CheckCredits : public Signal<> {};
class NoMoreCredits : public Signal<> {};
class ReadyToCollect : public Signal<> {};
class CollectCredits : public Signal<> {};
// Only sound configurations listen.
class DoCollect : public Signal<> {};
// The count-up's seconds and the balance it ends on.
class TweenCredits : public Signal<double, double> {};
class TweenCreditsComplete : public Signal<> {};
class ShowWiningsWhileFreeSpins : public Signal<> {};
// The balance does not cover the bet: leaving is offered.
class EnableExitGameAutoSpinNoMoreCredits : public Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::credits
