#pragma once

#include <cstdint>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::credits {

// Credits to add to the running game's credit meter.
class UpdateCreditMeterInsideGameForNewLevel : public platform::signals::Signal<std::int32_t> {};

}  // namespace vuvizodizav::slots::intern::signal::credits
