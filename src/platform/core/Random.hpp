#pragma once

#include <functional>

namespace platform::core {

// The process's source of random numbers; tests inject a scripted one.
class Random {
  public:
    // Uniform in [0, 1).
    static double next();
    // Replaces the source; an empty function restores the default generator.
    static void setSource(std::function<double()> source);
};

}  // namespace platform::core
