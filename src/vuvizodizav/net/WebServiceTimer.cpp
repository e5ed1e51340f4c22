#include "vuvizodizav/net/WebServiceTimer.hpp"

#include <algorithm>

#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/events/WebTimeoutEvent.hpp"

namespace vuvizodizav::net {

using events::WebTimeoutEvent;

void WebServiceTimer::init(const std::string& id) {
    id_ = id;
    auto& scheduler = platform::core::Timebase::scheduler();
    // The timer that fires last holds the pair; the other fires while that hold still stands,
    // so it keeps a plain pointer, which a std::function stores without allocating. Equal
    // delays fire in start order, check first.
    const bool checkFirst =
        std::max<std::int64_t>(checkMs_, 0) <= std::max<std::int64_t>(resendMs_, 0);
    auto self = shared_from_this();
    if (checkFirst) {
        scheduler.setTimeout(checkMs_, [this] { fire(WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT); });
        scheduler.setTimeout(resendMs_,
                             [self] { self->fire(WebTimeoutEvent::WEBSERVICETIMER_EVENT); });
    } else {
        scheduler.setTimeout(checkMs_,
                             [self] { self->fire(WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT); });
        scheduler.setTimeout(resendMs_, [this] { fire(WebTimeoutEvent::WEBSERVICETIMER_EVENT); });
    }
}

void WebServiceTimer::fire(const char* type) {
    // A listener may drop the scheduler, and with it the hold on this pair.
    auto keep = shared_from_this();
    WebTimeoutEvent event(type, id_);
    dispatchEvent(event);
}

}  // namespace vuvizodizav::net
