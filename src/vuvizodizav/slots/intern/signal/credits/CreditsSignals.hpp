#pragma once

#include <cstdint>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::credits {

// Credits to add to the running game's credit meter.
class UpdateCreditMeterInsideGameForNewLevel : public platform::signals::Signal<std::int32_t> {};
// Fit bet, lines and denomination to the balance.
class CheckCredits : public platform::signals::Signal<> {};
// A win waits to be collected.
class ReadyToCollect : public platform::signals::Signal<> {};
class DoCollect : public platform::signals::Signal<> {};
// The balance does not cover the bet: leaving is offered.
class EnableExitGameAutoSpinNoMoreCredits : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::credits
