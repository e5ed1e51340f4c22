#pragma once

#include <stdexcept>
#include <string>

namespace platform::inject {

// A request or mapping the injection framework cannot carry out (no mapping, a circular
// dependency, an abstract class mapped to be built).
class InjectionError : public std::runtime_error {
  public:
    explicit InjectionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::inject
