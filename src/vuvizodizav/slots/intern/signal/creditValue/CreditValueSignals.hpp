/*
 * Two signals without payload; the credits namespace declares classes of the same names, and those
 * are separate types.
 */
#pragma once

#include "platform/signals/Signal.hpp"

// The denomination selector's steps.
namespace vuvizodizav::slots::intern::signal::creditValue {

class IncreaseCreditValue : public platform::signals::Signal<> {};
class DecreaseCreditValue : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::creditValue
