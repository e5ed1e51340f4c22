/*
 * Forwards one view's busy and idle notices to the idle model, with owed_ counting the busy ones
 * still unanswered. An idle at zero is dropped, so it cannot cancel another view's busy. Leaving
 * settles the rest.
 */
#include "vuvizodizav/slots/intern/model/ideable/IIdleableMediator.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"

namespace vuvizodizav::slots::intern::model::ideable {

IIdleableMediator::IIdleableMediator(platform::inject::Injector& in)
    : view_(in.getInstance<vuvizodizav::intern::IIdleable>()),
      model_(in.getInstance<IdleableModel>()) {}

void IIdleableMediator::initialize() {
    addListener(view_->idleableSignal(), [this](bool idle) { pass(idle); });
}

void IIdleableMediator::destroy() {
    // pass(true) lowers owed_ each round, so two open busies send two idles.
    while (owed_ > 0)
        pass(true);
}

void IIdleableMediator::pass(bool idle) {
    if (idle) {
        if (owed_ == 0)
            return;  // no busy of this view to answer
        --owed_;
    } else {
        ++owed_;
    }
    model_->onIdleStateChanged(idle);
}

}  // namespace vuvizodizav::slots::intern::model::ideable
