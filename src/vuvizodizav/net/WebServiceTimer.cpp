#include "vuvizodizav/net/WebServiceTimer.hpp"

#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/events/WebTimeoutEvent.hpp"

namespace vuvizodizav::net {

using events::WebTimeoutEvent;

void WebServiceTimer::init(const std::string& id) {
    id_ = id;
    auto& scheduler = platform::core::Timebase::scheduler();
    auto self = shared_from_this();
    scheduler.setTimeout(checkMs_, [self] { self->fire(WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT); });
    scheduler.setTimeout(resendMs_, [self] { self->fire(WebTimeoutEvent::WEBSERVICETIMER_EVENT); });
}

void WebServiceTimer::fire(const char* type) {
    WebTimeoutEvent event(type, id_);
    dispatchEvent(event);
}

}  // namespace vuvizodizav::net
