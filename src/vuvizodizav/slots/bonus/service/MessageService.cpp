/*
 * Builds the bonus's request elements and hands them to the host through the SendGameRequest
 * signal. One template made in the constructor serves as the advance as it stands, and a pick is
 * sent as an altered copy of it.
 */
#include "vuvizodizav/slots/bonus/service/MessageService.hpp"

#include <string>

#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"

namespace vuvizodizav::slots::bonus::service {

MessageService::MessageService(platform::inject::Injector& in)
    : sendGameRequest_(in.getInstance<signal::SendGameRequest>()) {
    pugi::xml_node request = template_.append_child("request");
    request.append_attribute("objectId") = "0";
    request.append_attribute("bonLevel") = "0";
    request.append_attribute("action") = "BONUS";
}

void MessageService::send(pugi::xml_node request) {
    sendGameRequest_->dispatch(request);
}

void MessageService::sendDraftMessage(double delaySeconds) {
    if (delaySeconds <= 0) {
        send(template_.document_element());
        return;
    }
    // The call may come due after this service is gone, so the lifetime watch is tested before
    // anything of this object is touched.
    platform::tween::delayedCall(platform::tween::Delay::seconds(delaySeconds),
                                 [this, alive = life_.watch()] {
                                     if (alive)
                                         send(template_.document_element());
                                 });
}

// Works on a copy so that the template stays a valid advance. Item 3 gives objectId "3" and
// bonLevel "1", and the element is gone once this returns.
void MessageService::sendBonusObjectClicked(int item) {
    pugi::xml_document copy;
    pugi::xml_node request = copy.append_copy(template_.document_element());
    request.attribute("objectId") = std::to_string(item).c_str();
    request.attribute("bonLevel") = "1";
    send(request);
}

}  // namespace vuvizodizav::slots::bonus::service
