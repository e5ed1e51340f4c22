/*
 * Two signals without payload, separate types from the classes of the same names in the credits
 * namespace.
 */
#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::betPerLine {

class IncreaseBet : public platform::signals::Signal<> {};
class DecreaseBet : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::betPerLine
