#pragma once

#include <memory>
#include <vector>

#include "platform/gesture/Gesture.hpp"

namespace platform::gesture {

// Hands each touch to its recognizers, higher priority first, then in the order added. It holds
// recognizers weakly: one that is gone or disposed drops out.
class GestureInput {
  public:
    void add(const std::shared_ptr<Gesture>& gesture, int priority = 0);
    void remove(const Gesture& gesture);
    void touch(const TouchPoint& point);
    std::size_t size() const;

  private:
    struct Entry {
        std::weak_ptr<Gesture> gesture;
        int priority;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform::gesture
