#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vuvizodizav::initializer {

class ICoreInitializer;

// The action queue of a start-up chain.
class IInitializationManager {
  public:
    virtual ~IInitializationManager() = default;
    // Stores the core initializer and its ordered action list ("register" is a C++ keyword).
    virtual void registerInitializer(std::shared_ptr<ICoreInitializer> initializer,
                                     std::vector<std::string> actions) = 0;
    // Runs the first action.
    virtual void start() = 0;
};

}  // namespace vuvizodizav::initializer
