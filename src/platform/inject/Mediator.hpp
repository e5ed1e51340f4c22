#pragma once

#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {

// Made by the mediator map for a view entering a tree: injected (the view among its
// dependencies), then initialize(). When the view leaves, destroy() runs and every listener
// added through this class is removed.
class Mediator {
  public:
    virtual ~Mediator() = default;
    virtual void initialize() {}
    virtual void destroy() {}

    void removeListeners() { connections_.clear(); }

  protected:
    template <class S, class T, class M>
    void addListener(S& signal, T* self, M method) {
        connections_.emplace_back(signal.add(self, method));
    }
    template <class S, class F>
    void addListener(S& signal, F&& handler) {
        connections_.emplace_back(signal.add(std::forward<F>(handler)));
    }
    // Signal and event listeners alike.
    void keep(core::Connection connection) { connections_.emplace_back(std::move(connection)); }

  private:
    std::vector<core::ScopedConnection> connections_;
};

}  // namespace platform::inject
