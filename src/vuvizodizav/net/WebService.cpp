#include "vuvizodizav/net/WebService.hpp"

#include <algorithm>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/errors/ServiceError.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/events/WebTimeoutEvent.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/net/WebServiceTimer.hpp"

namespace vuvizodizav::net {

using events::MessageErrorData;
using events::ServiceErrorEvent;
using events::ServiceEvent;
using events::WebTimeoutEvent;

using platform::core::trace;

namespace {

constexpr const char* KEEP_ALIVE = "KeepAlive";

std::string actionTypeOf(const Message& message) {
    auto action = message.firstAction();
    return action ? action.attribute("actionType").value() : "";
}

// A request gets an id and timers unless it is a KeepAlive or has no action element to carry
// the id (plain text); those are posted untracked.
bool isTracked(pugi::xml_node action) {
    return action && std::string_view(action.attribute("actionType").value()) != KEEP_ALIVE;
}

}  // namespace

WebService::WebService(std::string rootURL, std::optional<Header> defaultHeader,
                       std::string requestMethod)
    : rootURL_(std::move(rootURL)),
      defaultHeader_(defaultHeader ? std::move(*defaultHeader) : Header(1)),
      requestMethod_(std::move(requestMethod)) {
    request_.method = "POST";  // whatever requestMethod says
    request_.headers = defaultHeader_.header;
}

WebService::~WebService() = default;

void WebService::setRootURL(const std::string& value) {
    if (value != rootURL_)
        rootURL_ = value;
}

void WebService::setGUID(const std::string& value) {
    gUID_ = value;
    if (!value.empty())
        pool_.setGUID(value);
}

void WebService::send(std::shared_ptr<Message> message, const std::string& relativePath,
                      int count) {
    post(std::move(message), relativePath, count, count > 0);
}

bool WebService::heard(const char* type) const {
    return hasEventListener(type) || bubbleParent();
}

void WebService::post(std::shared_ptr<Message> message, const std::string& relativePath, int count,
                      bool resend, std::string* text) {
    if (!message)
        throw platform::core::ArgumentError("No message defined");
    if (!defaultHeader_.accepts(*message))
        throw errors::ServiceError(errors::ServiceError::E_MESSAGE_CONTENT_INVALID);

    const pugi::xml_node action = message->firstAction();
    const bool tracked = isTracked(action);
    std::string id;
    if (tracked) {
        // The timers of the request's earlier sends run on beside the new one.
        std::weak_ptr<WebServiceTimer> earlier;
        if (resend) {
            if (const PoolEntry* pending = pool_.getMessage(action.attribute("msgId").value()))
                earlier = pending->timer;
        }
        PoolEntry entry{message, relativePath, count, earlier};
        id = resend ? pool_.updateUIDPool(std::move(entry), action)
                    : pool_.setUID(std::move(entry), action);
    }

    // Events nobody hears are not made: building one costs allocations and changes nothing.
    const bool acceptedHeard = heard(ServiceEvent::REQUEST_ACCEPTED);
    if (acceptedHeard) {
        ServiceEvent accepted(ServiceEvent::requestAcceptedType(), message);
        dispatchEvent(accepted);
    }

    // The request object is kept between sends so that its URL and headers are not rebuilt.
    request_.url.assign(rootURL_).append(relativePath);
    // A text serialised by the caller still holds unless a listener may have changed the
    // document meanwhile.
    if (text && !acceptedHeard)
        request_.body = std::move(*text);
    else
        request_.body = message->toText();
    loadingId_ = id;
    try {
        startLoad(request_);
    } catch (const std::exception& e) {
        // The id stays pending without timers; a retry or a resend of all can post it again.
        trace(e.what());
        throw errors::ServiceError(errors::ServiceError::E_SENDING_MESSAGE_FAILED);
    }

    if (tracked)
        startTimers(id);

    if (heard(ServiceEvent::REQUEST_SENT)) {
        ServiceEvent sent(ServiceEvent::requestSentType(), message);
        dispatchEvent(sent);
    }
}

void WebService::startLoad(const platform::net::UrlRequest& request) {
    auto loader = std::make_unique<platform::net::UrlLoader>();
    auto* raw = loader.get();
    std::weak_ptr<WebService> weak = weak_from_this();
    raw->onStatus = [weak](int status) {
        if (auto self = weak.lock())
            self->handleStatus(status);
    };
    raw->onComplete = [weak, raw](const std::string& body) {
        if (auto self = weak.lock()) {
            self->retire(raw);
            self->handleReply(body);
        }
    };
    raw->onError = [weak, raw, id = loadingId_](platform::net::LoadFailure,
                                                const std::string& text) {
        if (auto self = weak.lock()) {
            self->retire(raw);
            self->handleFailure(text, id);
        }
    };
    raw->load(request);
    loads_.emplace(raw, Load{std::move(loader), loadingId_, ++loadsStarted_});
}

void WebService::retire(platform::net::UrlLoader* loader) {
    if (auto it = loads_.find(loader); it != loads_.end()) {
        // A loader is not destroyed inside its own callback.
        platform::core::Timebase::scheduler().releaseLater(std::move(it->second.loader));
        loads_.erase(it);
    }
}

namespace {

// The timers of one send, holding the transport: pending requests are resent to their limit
// even when the owner has let the transport go. Its listeners need only a plain pointer then,
// which a std::function stores without allocating.
struct HoldingTimer final : WebServiceTimer {
    HoldingTimer(std::shared_ptr<WebService> service, std::weak_ptr<WebServiceTimer> earlier)
        : service(std::move(service)), earlier(std::move(earlier)) {}
    std::shared_ptr<WebService> service;
    // The timer of the send before, while it runs.
    std::weak_ptr<WebServiceTimer> earlier;
};

// Stops a send's timer and those of the sends before it.
void stopTimers(std::weak_ptr<WebServiceTimer> timer) {
    while (auto running = timer.lock()) {
        running->stopTimer();
        timer = static_cast<HoldingTimer&>(*running).earlier;
    }
}

}  // namespace

void WebService::startTimers(const std::string& id) {
    PoolEntry* entry = pool_.getMessage(id);
    if (!entry)
        return;
    auto timer = std::make_shared<HoldingTimer>(shared_from_this(), entry->timer);
    entry->timer = timer;
    timer->addEventListener(WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT, [this](auto& e) {
        checkStep(static_cast<WebTimeoutEvent&>(e).msgId());
    });
    timer->addEventListener(WebTimeoutEvent::WEBSERVICETIMER_EVENT, [this](auto& e) {
        resendStep(static_cast<WebTimeoutEvent&>(e).msgId());
    });
    timer->init(id);
}

void WebService::checkStep(const std::string& id) {
    const PoolEntry* entry = pool_.getMessage(id);
    if (!entry || !heard(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR))
        return;
    ServiceErrorEvent event(ServiceErrorEvent::messageNotReceivedType(),
                            "Message::" + id + " will be resend. Try ::" +
                                platform::core::maskSecrets(entry->message->toText()),
                            MessageErrorData{entry->count, id, ""});
    dispatchEvent(event);
}

void WebService::resendStep(const std::string& id) {
    const PoolEntry* entry = pool_.getMessage(id);
    if (!entry)
        return;
    if (entry->count < MAX_RESENDS) {
        PoolEntry next = *entry;
        std::string text = next.message->toText();
        if (platform::core::traceEnabled())
            trace("[WebService] :: resending message ::" + platform::core::maskSecrets(text));
        try {
            post(next.message, next.relativePath, next.count + 1, true, &text);
        } catch (const errors::ServiceError&) {
            // Already traced by post; the request stays pending for a retry.
        }
        return;
    }
    closeOlderLoads(id);
    if (heard(ServiceErrorEvent::SERVICE_RETRY_ERROR)) {
        ServiceErrorEvent event(ServiceErrorEvent::retryErrorType(),
                                "Message::" + id +
                                    " could not be sent to server, number of tries exceeded::\n" +
                                    platform::core::maskSecrets(entry->message->toText()),
                                MessageErrorData{entry->count, id, actionTypeOf(*entry->message)});
        dispatchEvent(event);
    }
    trace("[WebService] :: Limit Exceded");
}

void WebService::closeOlderLoads(const std::string& id) {
    std::uint64_t newest = 0;
    for (const auto& [raw, load] : loads_)
        if (load.id == id)
            newest = std::max(newest, load.order);
    // From a timer, never from a load's own callback: the loaders can go at once.
    std::erase_if(loads_, [&](const auto& entry) {
        return entry.second.id == id && entry.second.order < newest;
    });
}

void WebService::handleReply(const std::string& body) {
    pugi::xml_document reply;
    if (!platform::core::Xml::parseInto(reply, body))
        return;
    auto action = platform::core::Xml::firstElement(reply, "action");
    if (!action)
        return;
    std::string id = action.attribute("msgId").value();
    bool keepAlive = std::string_view(action.attribute("actionType").value()) == KEEP_ALIVE;
    auto answered = pool_.freeUID(id);
    if (answered)
        stopTimers(answered->timer);
    if (!answered && !keepAlive) {
        if (platform::core::traceEnabled())
            trace("[WebService] :: Message received REPEATED :: " + id);
        return;
    }
    if (heard(ServiceEvent::RESPONSE_RECEIVED)) {
        ServiceEvent event(ServiceEvent::responseReceivedType(), body);
        dispatchEvent(event);
    }
}

void WebService::handleStatus(int status) {
    if (status != 200 && status != 0 && platform::core::traceEnabled())
        trace("[WebService] :: HTTP status :: " + std::to_string(status));
}

void WebService::handleFailure(const std::string& text, const std::string& id) {
    if (!heard(ServiceErrorEvent::SERVICE_ERROR))
        return;
    // The failed request's id lets the lobby stop waiting for it; it stays pending here.
    std::any data;
    if (const PoolEntry* entry = id.empty() ? nullptr : pool_.getMessage(id))
        data = MessageErrorData{entry->count, id, actionTypeOf(*entry->message)};
    ServiceErrorEvent event(ServiceErrorEvent::serviceErrorType(),
                            platform::core::maskSecrets(text), std::move(data));
    dispatchEvent(event);
}

void WebService::retryMessage(const std::string& msgId) {
    const PoolEntry* entry = pool_.getMessage(msgId);
    if (!entry)
        return;
    PoolEntry next = *entry;
    std::string text = next.message->toText();
    if (platform::core::traceEnabled())
        trace("[WebService] :: retryMessage message ::" + platform::core::maskSecrets(text));
    post(next.message, next.relativePath, 1, true, &text);
}

void WebService::requestResendPendingMessages() {
    // A snapshot, so that a listener cancelling a request during the loop cannot make it skip
    // or repeat another.
    std::vector<std::string> ids(pool_.pendingIds().begin(), pool_.pendingIds().end());
    for (const auto& id : ids) {
        const PoolEntry* entry = pool_.getMessage(id);
        if (!entry)
            continue;
        PoolEntry next = *entry;
        // Under the same id even for a count of 0, which send() would take as a first send.
        post(next.message, next.relativePath, next.count, true);
    }
}

void WebService::cancelMessage(const std::string& msgId) {
    auto entry = pool_.freeUID(msgId);
    if (entry)
        stopTimers(entry->timer);
    if (!platform::core::traceEnabled())
        return;
    trace("Message " + msgId + " canceled " +
          (entry ? platform::core::maskSecrets(entry->message->toText()) : std::string("null")));
}

}  // namespace vuvizodizav::net
