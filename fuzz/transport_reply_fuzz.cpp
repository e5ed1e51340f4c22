// Any bytes handed to the transport as a reply body: no crash, no pending request lost except
// the one a delivered reply answers, and no event at all for a body without an action element.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"

namespace {

using transport_test::EventLog;
using transport_test::OfflineService;

void check(bool ok) {
    if (!ok)
        std::abort();
}

struct Expected {
    bool deliver = false;  // an action element naming a pending id or a KeepAlive
    bool answersPending = false;
};

// What the body, read on its own, allows the transport to do.
Expected expected(const std::string& body, const OfflineService& service) {
    // As the transport reads it: UTF-8 whatever a byte order mark says.
    pugi::xml_document doc;
    if (!platform::core::Xml::parseInto(doc, body))
        return {};
    pugi::xml_node action = doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string(n.name()) == "action";
    });
    if (!action)
        return {};
    Expected e;
    e.answersPending = service.pool().getMessage(action.attribute("msgId").value()) != nullptr;
    e.deliver =
        e.answersPending || std::string(action.attribute("actionType").value()) == "KeepAlive";
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::core::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    // A fresh clock per input drops the timers of the previous one; the ids are the same
    // every time (the seed corpus names them).
    platform::core::Timebase::install(
        std::make_shared<platform::core::ManualClock>(1'700'000'000'000));

    auto service = std::make_shared<OfflineService>("http://127.0.0.1:9");
    for (int i = 0; i < 3; ++i)
        service->send(transport_test::request("GetPlayerInfo"), "/ExecuteXml");
    EventLog events(*service);

    const std::string body(reinterpret_cast<const char*>(data), size);
    const Expected want = expected(body, *service);
    const std::size_t before = service->pool().poolSize();
    service->handleReply(body);

    const std::size_t delivered = events.of(transport_test::ServiceEvent::RESPONSE_RECEIVED).size();
    check(events.size() == delivered);  // a reply never causes any other event
    check(delivered == (want.deliver ? 1u : 0u));
    if (delivered)
        check(events.events[0].body == body);
    check(service->pool().poolSize() == before - (want.answersPending ? 1u : 0u));
    return 0;
}
