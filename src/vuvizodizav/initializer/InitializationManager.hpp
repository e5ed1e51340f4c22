#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/initializer/IDisposable.hpp"
#include "vuvizodizav/initializer/IInitializationManager.hpp"

namespace vuvizodizav::initializer {

// Runs a core initializer's actions one after another: each ACTION_COMPLETE drops the first
// action and starts the next; when none is left it dispatches INITIALIZATION_COMPLETE on the
// initializer with its result. Hold it in a shared_ptr.
class InitializationManager : public IInitializationManager,
                              public IDisposable,
                              public std::enable_shared_from_this<InitializationManager> {
  public:
    // A second registration while one is held is ignored. Throws InitializerError for a missing
    // initializer or an empty list.
    void registerInitializer(std::shared_ptr<ICoreInitializer> initializer,
                             std::vector<std::string> actions) override;
    void start() override;
    void dispose() override;

    const std::deque<std::string>& actions() const { return actions_; }

  private:
    void execute();

    // Weak: the core initializer holds its queue, and the Initializer holds both.
    std::weak_ptr<ICoreInitializer> initializer_;
    bool registered_ = false;
    std::deque<std::string> actions_;
    platform::core::ScopedConnection actionComplete_;
};

}  // namespace vuvizodizav::initializer
