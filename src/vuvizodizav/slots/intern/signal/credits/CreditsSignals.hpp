#pragma once

#include <cstdint>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::credits {

// Credits to add to the running game's credit meter.
class UpdateCreditMeterInsideGameForNewLevel : public platform::signals::Signal<std::int32_t> {};

// Steps of bet, line count and denomination.
class IncreaseBet : public platform::signals::Signal<> {};
class DecreaseBet : public platform::signals::Signal<> {};
class IncreaseWinLine : public platform::signals::Signal<> {};
class DecreaseWinLine : public platform::signals::Signal<> {};
class IncreaseCreditValue : public platform::signals::Signal<> {};
class DecreaseCreditValue : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::credits
