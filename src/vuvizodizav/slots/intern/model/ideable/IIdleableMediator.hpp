#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::intern {
class IIdleable;
}

namespace vuvizodizav::slots::intern::model::ideable {

class IdleableModel;

// Passes a view's busy and idle notices to the idle model. Each idle answers one busy of the
// same view: an idle for a busy sent before the mediator joined would make the game look idle
// while something moves. A view that leaves while busy is counted idle.
class IIdleableMediator : public platform::inject::Mediator {
  public:
    explicit IIdleableMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    void pass(bool idle);

    int owed_ = 0;
    std::shared_ptr<vuvizodizav::intern::IIdleable> view_;
    std::shared_ptr<IdleableModel> model_;
};

}  // namespace vuvizodizav::slots::intern::model::ideable
