#pragma once

#include "platform/core/SlotList.hpp"

namespace platform::runtime {

// Callbacks in the order added; the listener list every part of the platform uses.
template <typename... Args>
using CallbackList = core::Listeners<Args...>;

}  // namespace platform::runtime
