#include "vuvizodizav/slots/intern/model/ideable/IIdleableMediator.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"

namespace vuvizodizav::slots::intern::model::ideable {

IIdleableMediator::IIdleableMediator(platform::inject::Injector& in)
    : view_(in.getInstance<vuvizodizav::intern::IIdleable>()),
      model_(in.getInstance<IdleableModel>()) {}

void IIdleableMediator::initialize() {
    std::weak_ptr<IdleableModel> model = model_;
    addListener(view_->idleableSignal(), [model](bool idle) {
        if (auto m = model.lock())
            m->onIdleStateChanged(idle);
    });
}

}  // namespace vuvizodizav::slots::intern::model::ideable
