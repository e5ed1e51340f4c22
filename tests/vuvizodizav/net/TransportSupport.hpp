/*
 * Gives transport tests their tools: a WebService that posts nothing, recorders for log lines and
 * dispatched events, builders for request and reply documents, and helpers that run the main loop.
 * An OfflineService test sends, inspects posted and feeds replies in by hand, while a test with a
 * real server sends and then pumps. EventLog stamps each event with the shared Timebase clock, so
 * a manual clock has to be in place before events are dispatched if their times are to be exact.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/Application.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/net/WebService.hpp"

namespace transport_test {

using vuvizodizav::events::ServiceErrorEvent;
using vuvizodizav::events::ServiceEvent;

// A transport that posts nothing: it records each request and lets the test hand it replies
// and failures as if a load had finished.
class OfflineService : public vuvizodizav::net::WebService {
  public:
    using WebService::handleFailure;
    using WebService::handleReply;
    using WebService::handleStatus;
    using WebService::WebService;

    // Requests in the order their loads were started, resends included. It keeps growing until a
    // test clears it.
    std::vector<platform::net::UrlRequest> posted;
    // When false, a load still counts as started but leaves no entry in posted.
    bool record = true;
    // When true, starting a load throws, as a URL that cannot be loaded would.
    bool refuse = false;

  protected:
    // Stands in for the network: returning normally tells the transport that the load is under
    // way, and throwing tells it that the load could not start. Refusal is tested first, so a
    // refused request does not show up in posted.
    void startLoad(const platform::net::UrlRequest& request) override {
        if (refuse)
            throw std::runtime_error("unsupported protocol in test URL");
        if (record)
            posted.push_back(request);
    }
};

// Every line written to the trace or a console channel while it lives.
class LogCapture {
  public:
    struct Line {
        std::string channel;
        std::string text;
    };
    // The sink is set for the whole process and holds this object's address, so keep one capture
    // alive at a time. The views are copied into strings because they need not outlast the call.
    LogCapture() {
        platform::core::setLogSink([this](std::string_view channel, std::string_view line) {
            lines.push_back({std::string(channel), std::string(line)});
        });
    }
    // The sink points into this object and has to be removed before the object goes.
    ~LogCapture() { platform::core::setLogSink({}); }
    // A copy would not be the object the sink writes to, and its destructor would remove the sink
    // while the first capture still needs it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Counts lines, not occurrences: a line that holds the text twice adds one. The channel must
    // match exactly, so the same text on another channel is not counted.
    int count(const std::string& part, const std::string& channel = "") const {
        int n = 0;
        for (const auto& l : lines)
            if (l.channel == channel && l.text.find(part) != std::string::npos)
                ++n;
        return n;
    }
    std::vector<Line> lines;
};

// What a transport dispatched, with the clock's time of each event.
struct Recorded {
    std::string type;
    std::int64_t atMs = 0;
    // The dispatched Message itself, not a copy, so tests can compare it by identity and would see
    // later changes to it.
    std::shared_ptr<vuvizodizav::net::Message> message;
    std::string body;
    std::string text;
    // Stays -1 when an event brings no message data, which keeps it apart from 0, the count of a
    // request that was never resent.
    int count = -1;
    std::string id;
    std::string responseActionType;
};

// Puts six event types into one list in the order of dispatch, so a test can check both what
// happened and that nothing else did.
class EventLog {
  public:
    // The handlers capture this, so the log has to stay where it was built.
    explicit EventLog(vuvizodizav::net::IService& service) {
        for (const char* type : {ServiceEvent::REQUEST_ACCEPTED, ServiceEvent::REQUEST_SENT,
                                 ServiceEvent::RESPONSE_RECEIVED}) {
            connections_.emplace_back(service.addEventListener(type, [this](auto& e) {
                // The cast holds because this loop subscribes only to ServiceEvent types; an error
                // type belongs in the loop below.
                auto& event = static_cast<ServiceEvent&>(e);
                Recorded r;
                r.type = event.type();
                r.atMs = now();
                r.message = event.message();
                r.body = event.body();
                events.push_back(r);
            }));
        }
        for (const char* type : {ServiceErrorEvent::SERVICE_ERROR,
                                 ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR,
                                 ServiceErrorEvent::SERVICE_RETRY_ERROR}) {
            connections_.emplace_back(service.addEventListener(type, [this](auto& e) {
                auto& event = static_cast<ServiceErrorEvent&>(e);
                Recorded r;
                r.type = event.type();
                // Read during dispatch, so the time is that of the timer step or reply which
                // caused the event.
                r.atMs = now();
                r.text = event.text;
                // An error need not belong to a known request; without data the id stays empty and
                // the count -1.
                if (auto* d = event.messageData()) {
                    r.count = d->count;
                    r.id = d->id;
                    r.responseActionType = d->responseActionType;
                }
                events.push_back(r);
            }));
        }
    }

    // Returns copies in order of dispatch. The result is a temporary, so keep the vector or copy
    // an element rather than hold a reference into it.
    std::vector<Recorded> of(const std::string& type) const {
        std::vector<Recorded> out;
        for (const auto& e : events)
            if (e.type == type)
                out.push_back(e);
        return out;
    }
    // With since set to the start time the results are offsets: an event at start + 4500 gives
    // 4500.
    std::vector<std::int64_t> timesOf(const std::string& type, std::int64_t since = 0) const {
        std::vector<std::int64_t> out;
        for (const auto& e : of(type))
            out.push_back(e.atMs - since);
        return out;
    }
    std::size_t size() const { return events.size(); }

    std::vector<Recorded> events;

  private:
    static std::int64_t now() { return platform::core::Timebase::clock().nowMs(); }
    // Declared after events and so destroyed before it: the connections go while the list their
    // handlers write to still exists.
    std::vector<platform::core::ScopedConnection> connections_;
};

// A request document with one action; extra is inserted into the action's start tag.
inline std::shared_ptr<vuvizodizav::net::Message> request(const std::string& actionType,
                                                          const std::string& extra = "",
                                                          const std::string& inner = "") {
    auto doc = std::make_shared<pugi::xml_document>();
    // The extra text follows the closing quote directly, so it must start with a space, as in "
    // uToken=\"u\"". Nothing is escaped.
    std::string text = "<ExecuteXML><xmlElement><action actionType=\"" + actionType + "\"" + extra +
                       ">" + inner + "</action></xmlElement></ExecuteXML>";
    // A slip in a test's own XML stops the test here instead of looking like a transport error
    // later.
    if (!doc->load_string(text.c_str()))
        throw std::invalid_argument("bad test XML: " + text);
    return std::make_shared<vuvizodizav::net::Message>(doc);
}

// Gives an empty string when the action has no msgId, which is how tests see that a request was
// not stamped.
inline std::string msgIdOf(const vuvizodizav::net::Message& message) {
    return message.firstAction().attribute("msgId").value();
}

// A reply envelope for an action and id, as the server writes one.
inline std::string reply(const std::string& actionType, const std::string& msgId) {
    return "<ExecuteXML><xmlElement><action actionType=\"" + actionType + "\" msgId=\"" + msgId +
           "\"/></xmlElement></ExecuteXML>";
}

// Runs the main loop (the loopback server answers on its own threads) until pred holds.
inline bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
    // One loop is made on the first call and shared by all later ones. A false result means that
    // the time ran out before the condition held.
    static platform::runtime::Application loop;
    return loop.pumpUntil(pred, timeoutMs);
}

// Polls for a while when the point is that nothing more arrives.
inline void pumpFor(int ms) {
    // The condition is never met, so the loop runs for the full time and the result carries no
    // news.
    pumpUntil([] { return false; }, ms);
}

}  // namespace transport_test
