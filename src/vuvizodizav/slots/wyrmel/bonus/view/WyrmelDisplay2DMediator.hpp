#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots::wyrmel::bonus::view {

class WyrmelDisplay2D;

// Builds the root view from the configuration, the atlas and the totals so far, passes it every
// message, and takes it down at the end (or when the bonus's context goes first).
class WyrmelDisplay2DMediator : public platform::inject::Mediator {
  public:
    explicit WyrmelDisplay2DMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    void takeDown();

    platform::inject::Injector& in_;
    std::shared_ptr<WyrmelDisplay2D> view_;
    platform::signals::ScopedConnection shown_, ended_;
};

}  // namespace vuvizodizav::slots::wyrmel::bonus::view
