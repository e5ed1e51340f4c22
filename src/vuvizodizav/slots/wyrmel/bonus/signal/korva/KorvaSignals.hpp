#pragma once

#include "platform/signals/Signal.hpp"

// The bonus's sound moments, which its sound configuration binds by these names.
namespace vuvizodizav::slots::wyrmel::bonus::signal::korva {

class FreeSpinsWon : public platform::signals::Signal<> {};
class MultiplyWon : public platform::signals::Signal<> {};
class CollectWon : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::wyrmel::bonus::signal::korva
