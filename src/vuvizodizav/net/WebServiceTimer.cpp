#include "vuvizodizav/net/WebServiceTimer.hpp"

#include <algorithm>

#include "vuvizodizav/events/WebTimeoutEvent.hpp"

namespace vuvizodizav::net {

using events::WebTimeoutEvent;

namespace {
std::int64_t atLeastZero(std::int64_t ms) {
    return std::max<std::int64_t>(ms, 0);
}
}  // namespace

void WebServiceTimer::init(const std::string& id) {
    stopTimer();
    id_ = id;
    scheduler_ = &platform::core::Timebase::scheduler();
    schedulerAlive_ = scheduler_->lifetime();
    startMs_ = scheduler_->nowMs();
    firstFired_ = false;
    // Equal delays fire check first.
    const std::int64_t first = std::min(atLeastZero(checkMs_), atLeastZero(resendMs_));
    entry_ = scheduler_->setTimeout(first, [self = shared_from_this()] { self->step(); });
}

void WebServiceTimer::stopTimer() {
    if (entry_ != 0 && schedulerAlive_)
        scheduler_->cancel(entry_);
    entry_ = 0;
}

void WebServiceTimer::step() {
    const bool checkFirst = atLeastZero(checkMs_) <= atLeastZero(resendMs_);
    const char* check = WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT;
    const char* resend = WebTimeoutEvent::WEBSERVICETIMER_EVENT;
    // The scheduler lets go of this entry's callback, and a listener may stop the timer.
    auto keep = shared_from_this();
    if (!firstFired_) {
        firstFired_ = true;
        const std::int64_t second = std::max(atLeastZero(checkMs_), atLeastZero(resendMs_));
        const std::int64_t delay =
            std::max<std::int64_t>(startMs_ + second - scheduler_->nowMs(), 0);
        entry_ = scheduler_->setTimeout(delay, [keep] { keep->step(); });
        fire(checkFirst ? check : resend);
        return;
    }
    entry_ = 0;
    fire(checkFirst ? resend : check);
}

void WebServiceTimer::fire(const char* type) {
    WebTimeoutEvent event(type, id_);
    dispatchEvent(event);
}

}  // namespace vuvizodizav::net
