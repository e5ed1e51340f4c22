/*
 * Joins one game's model, transport and controller. initService picks a root URL, makes the
 * WebService and attaches the listeners; sendMessage then records the action in process-wide
 * state, has the assembler build the envelope and posts the resulting document. Replies and
 * failures come back as events, which the handlers set up in listen turn into controller calls,
 * while a sent request becomes an event on the model. Sending, retrying and cancelling throw until
 * initService has run, and destroy must run before the controller dies, since it is held by a raw
 * pointer.
 */
#include "vuvizodizav/net/WebServiceWrapper.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/events/ServerEvent.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/model/SharedObjectKeys.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/net/StoredSettings.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"
#include "vuvizodizav/net/WebService.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"

namespace vuvizodizav::net {

using events::ServerEvent;
using events::ServiceErrorEvent;
using events::ServiceEvent;
using model::SharedObjectKeys;

using platform::core::trace;
using platform::core::Xml;

namespace {

// Only its address counts, not its value: the constructor has to be public for make_shared, and
// code outside this file cannot name this object.
const char kLock = 0;

std::shared_ptr<WebServiceWrapper>& slot() {
    static std::shared_ptr<WebServiceWrapper> current;
    return current;
}

// Kept outside the wrapper because the static getters read it without an instance; it survives
// destroy() and a dropped instance.
struct Current {
    int actionType = 0;
    std::string serverAction;
};

Current& current() {
    static Current c;
    return c;
}

bool isHttpUrl(const std::string& value) {
    std::string lower(value.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::size_t schemeEnd = lower.rfind("://", 5);
    if (schemeEnd == std::string::npos)
        return false;
    std::string scheme = lower.substr(0, schemeEnd);
    return (scheme == "http" || scheme == "https") && value.size() > schemeEnd + 3;
}

}  // namespace

std::shared_ptr<WebServiceWrapper> WebServiceWrapper::instance() {
    auto& c = slot();
    if (!c)
        c = std::make_shared<WebServiceWrapper>(&kLock);
    return c;
}

WebServiceWrapper::WebServiceWrapper(const void* lock) {
    if (lock != &kLock)
        throw platform::core::Error("Invalid Singleton access.  Use WebService.instance.");
}

// connections_ is declared last and so destroyed first, which drops the handlers capturing this
// before the other members go.
WebServiceWrapper::~WebServiceWrapper() = default;

// Holders of the old pointer keep that wrapper alive, and the next instance() makes a separate
// one.
void WebServiceWrapper::dropInstance() {
    slot().reset();
}

int WebServiceWrapper::actionType() {
    return current().actionType;
}

const std::string& WebServiceWrapper::serverAction() {
    return current().serverAction;
}

std::string WebServiceWrapper::chooseRootURL(const IVuvizoDizav& model) {
    // A URL from the model wins outright: neither the store nor the http check is consulted.
    std::string own = model.serviceURL();
    if (!own.empty())
        return own;
    // The pointer form of dynamic_cast gives null for a model that is not an ITest, so such a
    // model gets the gateway root instead of an exception.
    std::string root = dynamic_cast<const ITest*>(&model) ? TransportSettings::serverRoot()
                                                          : TransportSettings::gatewayRoot();
    std::string stored = StoredSettings::text(SharedObjectKeys::SERVER_URL);
    if (stored.empty())
        return root;
    // Only a web address may replace the built-in root; anything else in the store is ignored.
    if (!isHttpUrl(stored)) {
        trace("[WebServiceWrapper] :: ignoring stored server URL that is not http or https :: " +
              stored);
        return root;
    }
    return stored;
}

void WebServiceWrapper::initService(std::shared_ptr<IVuvizoDizav> model, IController* controller) {
    // A rebind first drops the handlers on the previous transport, so its late events cannot reach
    // the new model or controller.
    connections_.clear();
    model_ = std::move(model);
    controller_ = controller;
    assembler_ = model_ ? model_->requestMessage() : nullptr;

    auto service = std::make_shared<WebService>(model_ ? chooseRootURL(*model_)
                                                       : TransportSettings::gatewayRoot());
    std::string clientId = StoredSettings::text(SharedObjectKeys::CLIENT_ID_GUID);
    // An empty stored id leaves the service with whatever GUID it has by itself.
    if (!clientId.empty())
        service->setGUID(clientId);
    service_ = service;
    listen();
}

void WebServiceWrapper::listen() {
    IService& service = *service_;
    // Each handler captures this, so its connection is kept in connections_ and ends with it. The
    // handlers test model_ and controller_ when they run, as either may be null.
    connections_.emplace_back(
        service.addEventListener(ServiceEvent::REQUEST_SENT, [this](platform::core::Event&) {
            if (!model_)
                return;
            ServerEvent event(ServerEvent::EXECUTE_REQUEST);
            model_->dispatchEvent(event);
        }));
    connections_.emplace_back(
        service.addEventListener(ServiceEvent::RESPONSE_RECEIVED, [this](platform::core::Event& e) {
            const std::string& body = static_cast<ServiceEvent&>(e).body();
            auto parsed = Xml::parse(body);
            // A body that does not parse is not reported to the controller; it only reaches the
            // debug log below.
            if (parsed && controller_)
                controller_->handle_ServerResponse(parsed.document);
            platform::core::console("DEBUG", [&body] {
                // Masking runs before clipping so that it sees the whole body, not a cut one.
                return platform::core::clipForLog(platform::core::maskSecrets(body));
            });
        }));
    connections_.emplace_back(service.addEventListener(
        ServiceErrorEvent::SERVICE_ERROR, [this](platform::core::Event& e) {
            trace(static_cast<ServiceErrorEvent&>(e).toString());
            if (controller_)
                controller_->handle_ServerError();
        }));
    connections_.emplace_back(service.addEventListener(
        ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR, [this](platform::core::Event& e) {
            // The message data may be null, and without it there is no id to report, so the
            // controller is not called.
            auto* data = static_cast<ServiceErrorEvent&>(e).messageData();
            if (controller_ && data)
                controller_->onRetryAttempt(data->id);
        }));
    connections_.emplace_back(service.addEventListener(
        ServiceErrorEvent::SERVICE_RETRY_ERROR, [this](platform::core::Event& e) {
            auto* data = static_cast<ServiceErrorEvent&>(e).messageData();
            if (controller_ && data)
                controller_->onRetryMessageError(data->id);
        }));
}

IService& WebServiceWrapper::requireService() const {
    if (!service_)
        throw platform::core::IllegalOperationError(
            "WebServiceWrapper has no transport: no game is bound (initService)");
    return *service_;
}

void WebServiceWrapper::sendMessage(int actionTypeID) {
    // Keep the transport and assembler alive even if a listener unbinds the game meanwhile.
    std::shared_ptr<IService> service = service_;
    requireService();
    // An id without a name is not refused: for 0 the name is empty and the request is still built
    // and sent.
    std::string name = constants::ActionType::ResolveName(actionTypeID).value_or("");
    trace("[object WebServiceWrapper] InvokeMethod(" + name + ")");
    // Must be set before assembler->message(), because the builders read the id and name through
    // the static getters. Both stay set if a later step throws.
    current().actionType = actionTypeID;
    current().serverAction = name;

    std::shared_ptr<BasicMessage> assembler = assembler_;
    if (!assembler)
        throw platform::core::IllegalOperationError(
            "WebServiceWrapper has no envelope assembler: the model holds no request message");
    // message() has to run before request(), which hands over the document and is null when no
    // header builder was there.
    assembler->message();
    std::shared_ptr<pugi::xml_document> request = assembler->request();
    if (!request)
        throw platform::core::IllegalOperationError(
            "WebServiceWrapper could not build a request: the model holds no header builder");
    // Stored before the send, so a listener that runs during send already finds this request in
    // lastRequest().
    lastRequest_ = request;
    service->send(std::make_shared<Message>(request), assembler->URLSuffix(), 0);
    platform::core::console(
        "DEBUG", [&request] { return platform::core::maskSecrets(Xml::serialize(*request)); });
}

// Listeners go first, so nothing released below can call back into a half-cleared wrapper. url_ is
// kept, and a further call finds everything empty and does no harm.
void WebServiceWrapper::destroy() {
    connections_.clear();
    lastRequest_.reset();
    assembler_.reset();
    controller_ = nullptr;
    model_.reset();
    service_.reset();
}

void WebServiceWrapper::setURL(const std::string& value) {
    if (value == url_)
        return;
    // Remembered even when no transport is bound; only a bound one is told about it.
    url_ = value;
    if (service_)
        service_->setRootURL(value);
}

void WebServiceWrapper::retryMessage(const std::string& msgId) {
    requireService().retryMessage(msgId);
}

void WebServiceWrapper::cancelMessage(const std::string& msgId) {
    requireService().cancelMessage(msgId);
}

}  // namespace vuvizodizav::net
