#pragma once

#include <string>

#include "platform/core/ClassRegistry.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::signals {

// Registers a signal class under its qualified name, so that code knowing only the name (a
// configuration) can reach the one instance of it a context holds.
template <class T>
class SignalRegistrar : public core::ClassRegistrar<T, SignalBase> {
  public:
    explicit SignalRegistrar(std::string name)
        : core::ClassRegistrar<T, SignalBase>(std::move(name), true) {}
};

}  // namespace platform::signals
