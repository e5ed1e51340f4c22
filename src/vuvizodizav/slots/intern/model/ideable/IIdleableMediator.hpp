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

// Passes a view's busy and idle notices to the idle model.
class IIdleableMediator : public platform::inject::Mediator {
  public:
    explicit IIdleableMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<vuvizodizav::intern::IIdleable> view_;
    std::shared_ptr<IdleableModel> model_;
};

}  // namespace vuvizodizav::slots::intern::model::ideable
