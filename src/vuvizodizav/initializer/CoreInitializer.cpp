/*
 * Runs the start-up steps a chain needs before its game can talk to the server. init checks the
 * parameters and builds the action list, which goes to the queue once credentials are known.
 * Afterwards initAction performs one named action: it builds a request, sends it, and handleReply
 * turns the answer into state and an ACTION_COMPLETE event. Configuration can skip the server when
 * a local file supplies it. Listeners may dispose the chain during an event, so the code checks
 * disposed_ and holds a reference to itself around such points.
 */
#include "vuvizodizav/initializer/CoreInitializer.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/events/AuthenticationEvent.hpp"
#include "vuvizodizav/events/InitializerErrorEvent.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/initializer/AuthenticationManager.hpp"
#include "vuvizodizav/initializer/IInitializationManager.hpp"
#include "vuvizodizav/initializer/LocalFileRead.hpp"
#include "vuvizodizav/initializer/constants/ActionType.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace vuvizodizav::initializer {

using errors::InitializerError;
using events::AuthenticationEvent;
using events::InitializerErrorEvent;
using events::InitializerEvent;
using platform::core::Event;
using platform::core::trace;
using platform::core::Xml;

namespace {

constexpr const char* kVersion = "1.11.1";
constexpr const char* kPreExecute = "PreExecuteXml";

// The text a reply's `text` element carries: its character data, or markup written inside it.
std::string contentOf(pugi::xml_node element) {
    // Character data wins when there is some, as with escaped or CDATA configuration. Otherwise
    // the children are serialized one after another, so both forms give text that can be parsed
    // again. An element without children gives an empty string.
    std::string text = element.text().get();
    if (!text.empty() || !element.first_child())
        return text;
    std::string inner;
    for (pugi::xml_node child : element.children())
        inner += Xml::serialize(child);
    return inner;
}

}  // namespace

CoreInitializer::CoreInitializer(std::shared_ptr<IInitializationManager> queue,
                                 std::string gameMode, std::string envelopeRoot)
    : gameMode_(std::move(gameMode)),
      envelopeRoot_(std::move(envelopeRoot)),
      queue_(std::move(queue)) {
    // Tests the member, since the parameter has been moved from and is null by now.
    if (!queue_)
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);
}

// Defined here because the header only forward-declares LocalFileRead and AuthenticationManager,
// and destroying a unique_ptr needs the complete type.
CoreInitializer::~CoreInitializer() = default;

// The order matters. The parameters decide whether configuration and login are needed, and both
// later steps insert at the front, so login ends up ahead of configuration. The login step comes
// last because it may register the finished list at once.
void CoreInitializer::init(const StartParams& params) {
    readParams(params);
    checkIfConfigRequired();
    checkIfLoginRequired();
}

void CoreInitializer::readParams(const StartParams& params) {
    service_ = params.service;
    // A missing or unreadable id becomes -1 and is rejected below, while 0 is accepted.
    id_ = params.has("id") ? platform::core::leadingInteger(params.text("id")).value_or(-1) : -1;
    gameName_ = params.text("gameName");
    culture_ = params.text("culture");
    sufix_ = params.text("sufix");
    // Presence alone counts; the parameter's value is not looked at.
    freeGames_ = params.has("freeGames");
    uToken_ = params.text("uToken");
    config_ = params.config;
    if (!service_ || id_ < 0 || culture_.empty())
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);

    // Subscribed after the checks, so parameters rejected here leave no listener on the service.
    // The scoped connection ends with this object or in dispose.
    replies_ = service_->addEventListener(
        events::ServiceEvent::RESPONSE_RECEIVED,
        [this](Event& e) { handleReply(static_cast<events::ServiceEvent&>(e).body()); });
    // With game "abc", sufix "x" and culture "en" the name is "abc.x.en.xml"; with an empty sufix
    // it is "abc.en.xml", without a doubled dot.
    localConfigFileName_ =
        gameName_ + "." + (sufix_.empty() ? "" : sufix_ + ".") + culture_ + ".xml";
}

void CoreInitializer::checkIfConfigRequired() {
    if (!config_)
        actions_.insert(actions_.begin(), constants::ActionType::GET_CONFIG);
}

void CoreInitializer::checkIfLoginRequired() {
    // A token from the parameters makes login needless, so the list can be registered right away.
    if (!uToken_.empty()) {
        declareReady();
        return;
    }
    // Login goes first because its reply supplies the token that generateMessageXML adds to later
    // requests.
    actions_.insert(actions_.begin(), constants::ActionType::LOGIN);
    credentials_ = std::make_unique<AuthenticationManager>();
    // Both listeners are attached before loadCredentials starts, so neither outcome can be missed.
    credentialListeners_.emplace_back(
        credentials_->addEventListener(AuthenticationEvent::CREDIENTALS_READY, [this](Event& e) {
            const auto* credentials = static_cast<AuthenticationEvent&>(e).credentials();
            // The values are copied into this object before the manager that sent them is given
            // up. An event without credentials leaves both empty.
            userName_ = credentials ? credentials->username : "";
            passwordDigest_ = credentials ? credentials->password : "";
            credentialListeners_.clear();
            credentials_->dispose();
            // Not destroyed inside its own dispatch: the pointer moves to this frame.
            auto spent = std::move(credentials_);
            declareReady();
        }));
    credentialListeners_.emplace_back(
        credentials_->addEventListener(InitializerErrorEvent::INITIALIZER_ERROR, [this](Event& e) {
            auto& error = static_cast<InitializerErrorEvent&>(e);
            // Without credentials no login request can be built, so the error is marked as
            // stopping the chain and declareReady is not reached.
            reportError(error.text, true);
        }));
    credentials_->loadCredentials();
}

// Registers before announcing, so a listener that starts the queue on the ready event finds the
// actions there. shared_from_this needs an owning shared_ptr and throws without one, which is why
// the object must not live on the stack.
void CoreInitializer::declareReady() {
    if (!actions_.empty())
        queue_->registerInitializer(shared_from_this(), actions_);
    InitializerEvent ready(InitializerEvent::INITIALIZATION_READY);
    dispatchEvent(ready);
}

void CoreInitializer::initAction(const std::string& action) {
    if (disposed_)
        return;
    // Set before anything is built, because generateMessageXML and appendBody choose the request's
    // content by it.
    currentAction_ = action;
    if (action == constants::ActionType::GET_CONFIG) {
        readLocalConfig();
        return;
    }
    sendRequest();
}

void CoreInitializer::readLocalConfig() {
    try {
        configRead_ = std::make_unique<LocalFileRead>(
            localConfigFileName_, [this](const platform::runtime::FileRead& result) {
                // The event handlers below may release the last outside reference, so this lock
                // keeps the object alive until the callback returns.
                auto self = weak_from_this().lock();
                // Moved out so that dispose, if a listener calls it, does not destroy the read
                // whose callback is still running.
                auto done = std::move(configRead_);
                if (result.status == platform::runtime::FileStatus::IOError) {
                    // Not shipped with the application: the server has it.
                    sendRequest();
                    return;
                }
                // Other read failures do not fall back to the server: the chain stops with the
                // read's own error text.
                if (!result) {
                    reportError(result.error, true);
                    return;
                }
                auto parsed = Xml::parse(result.data);
                if (!parsed) {
                    reportError("local configuration " + localConfigFileName_ +
                                    " is not well-formed XML: " + parsed.error,
                                true);
                    return;
                }
                std::shared_ptr<const pugi::xml_document> document = parsed.document;
                useConfig(document);
                // A CONFIG_AVAILABLE listener may have disposed the chain, and then no completion
                // must follow.
                if (disposed_)
                    return;
                // The local file ends the action here, without a reply. This event carries the
                // document, whereas completion after a server reply carries the action type.
                InitializerEvent complete(InitializerEvent::ACTION_COMPLETE, document);
                dispatchEvent(complete);
            });
    } catch (const std::exception& e) {
        trace(std::string("[CoreInitializer] :: ") + e.what());
        throw InitializerError(InitializerError::E_FAILED_LOADING_CONFIG);
    }
}

void CoreInitializer::useConfig(std::shared_ptr<const pugi::xml_document> document) {
    // The first configuration wins, whether it came from the parameters, the local file or a
    // reply. CONFIG_AVAILABLE is therefore dispatched at most once, and not for one given in the
    // parameters.
    if (config_) {
        trace("[CoreInitializer] :: configuration already known, later one ignored");
        return;
    }
    config_ = document;
    InitializerEvent available(InitializerEvent::CONFIG_AVAILABLE, document);
    dispatchEvent(available);
}

void CoreInitializer::sendRequest() {
    std::shared_ptr<pugi::xml_document> request;
    try {
        // Building can throw, for example when no level knows the action. The failure becomes an
        // event that stops the chain, and nothing is sent.
        request = generateMessageXML();
    } catch (const std::exception& e) {
        reportError(e.what(), true);
        return;
    }
    // The path repeats the envelope's root name, so a login request goes to "/PreExecuteXml".
    std::string path = "/" + std::string(request->document_element().name());
    // Subscribed on the first request and kept for later ones; a second listener would report the
    // same failed retry twice.
    if (!retryErrors_.connected()) {
        retryErrors_ = service_->addEventListener(
            events::ServiceErrorEvent::SERVICE_RETRY_ERROR, [this](Event&) {
                trace(std::string("[CoreInitializer] :: ") +
                      InitializerError::E_FAILED_RETRY_START_GAME);
                reportError(InitializerError::E_FAILED_RETRY_START_GAME, true);
            });
    }
    // The transport may answer synchronously in tests and so end the chain: keep the
    // transport and this object alive across the call.
    auto self = weak_from_this().lock();
    auto service = service_;
    service->send(std::make_shared<net::Message>(request), path);
    trace([&] {
        // Masked before logging, since a request can hold a token and a login request holds the
        // password digest.
        return "[CoreInitializer] :: request :: " +
               platform::core::maskSecrets(Xml::serialize(*request));
    });
}

// Builds root, xmlElement, action, messages and message, then lets appendBody fill the message and
// finishAction complete the action. Subclasses extend those two steps instead of repeating the
// envelope.
std::shared_ptr<pugi::xml_document> CoreInitializer::generateMessageXML() {
    auto doc = std::make_shared<pugi::xml_document>();
    // Login and configuration requests use the fixed root whatever envelope the chain was made
    // with; other actions use envelopeRoot_.
    const bool preExecute = currentAction_ == constants::ActionType::LOGIN ||
                            currentAction_ == constants::ActionType::GET_CONFIG;
    pugi::xml_node root = doc->append_child(preExecute ? kPreExecute : envelopeRoot_.c_str());
    pugi::xml_node action = root.append_child("xmlElement").append_child("action");
    pugi::xml_node message = action.append_child("messages").append_child("message");
    message.append_attribute("type") = "Main";
    action.append_child("error").append_attribute("HasError") = "false";
    action.append_child("creditBalance").text().set("0");

    Xml::setAttribute(action, "actionType", currentAction_);
    if (!appendBody(message))
        throw InitializerError(InitializerError::E_NO_ACTION_DEFINED);
    // Left out while no token is known, as in the login request itself.
    if (!uToken_.empty())
        Xml::setAttribute(action, "uToken", uToken_);
    Xml::setAttribute(action, "vers", kVersion);
    finishAction(action);
    return doc;
}

// The end of the chain of overrides: a subclass writes its own actions and passes the rest here.
// False makes generateMessageXML throw, so an unknown action is not sent with an empty message.
bool CoreInitializer::appendBody(pugi::xml_node message) {
    if (currentAction_ == constants::ActionType::GET_CONFIG) {
        pugi::xml_node config = message.append_child("config");
        config.append_attribute("id") = std::to_string(id_).c_str();
        config.append_attribute("sufix") = sufix_.c_str();
        config.append_attribute("culture") = culture_.c_str();
        return true;
    }
    if (currentAction_ == constants::ActionType::LOGIN) {
        pugi::xml_node login = message.append_child("userLogin");
        login.append_attribute("uid") = userName_.c_str();
        login.append_attribute("pwd") = passwordDigest_.c_str();
        return true;
    }
    return false;
}

void CoreInitializer::finishAction(pugi::xml_node) {}

// Works on replies in this order: basic shape, error flag, action handler, completion. The errors
// reported here do not stop the chain by themselves, so handling goes on to ACTION_COMPLETE unless
// a listener disposes the object, which is why disposed_ is tested between the steps.
void CoreInitializer::handleReply(const std::string& body) {
    if (disposed_)
        return;
    auto parsed = Xml::parse(body);
    // A body that is not well-formed XML is dropped without any event, so the current action does
    // not complete.
    if (!parsed)
        return;
    // Listeners of the events below may end the chain and release this object.
    auto self = weak_from_this().lock();
    // Kept for initializedData. The local result shares ownership, so the nodes used below stay
    // valid even if dispose clears this member.
    lastReply_ = parsed.document;
    pugi::xml_node action = Xml::firstElement(*parsed.document, "action");
    std::string actionType = action.attribute("actionType").value();
    // A missing element gives an empty node, whose attributes read as empty strings, so the later
    // checks need no extra guard.
    pugi::xml_node clientMessage = Xml::firstElement(action, "clientMessage");
    if (!action.attribute("actionType") || !clientMessage)
        reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
    if (!disposed_ && std::string_view(clientMessage.attribute("hasError").value()) == "true")
        reportError(InitializerError::E_CLIENT_MESSAGE_HAS_ERROR);
    if (disposed_)
        return;
    if (!handleResponseAction(actionType, action))
        reportError(InitializerError::E_NO_ACTION_DEFINED);
    if (disposed_)
        return;
    InitializerEvent complete(InitializerEvent::ACTION_COMPLETE, actionType);
    dispatchEvent(complete);
}

bool CoreInitializer::handleResponseAction(const std::string& actionType, pugi::xml_node action) {
    if (actionType == constants::ActionType::GET_CONFIG) {
        pugi::xml_node text = Xml::firstElement(action, "text");
        // Returns true after an error as well: the type was recognised, and false would add a
        // second report that no action is defined.
        if (!text) {
            reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
            return true;
        }
        auto parsed = Xml::parse(contentOf(text));
        if (!parsed) {
            trace("[CoreInitializer] :: configuration of the reply is not well-formed XML: " +
                  parsed.error);
            reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
            return true;
        }
        useConfig(parsed.document);
        return true;
    }
    if (actionType == constants::ActionType::LOGIN) {
        if (!action.attribute("uToken"))
            reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
        // A reply without the attribute sets the token to empty after the report, and later
        // requests then go out without one.
        uToken_ = action.attribute("uToken").value();
        return true;
    }
    return false;
}

InitializedData CoreInitializer::initializedData() const {
    InitializedData data;
    addInitializedData(data);
    return data;
}

// Subclasses call this first and then add their own values.
void CoreInitializer::addInitializedData(InitializedData& data) const {
    data.response = lastReply_;
    data.set("culture", culture_);
    data.set("id", std::to_string(id_));
    data.set("uToken", uToken_);
}

void CoreInitializer::reportError(const std::string& text, bool chainStopped) {
    InitializerErrorEvent error(InitializerErrorEvent::INITIALIZER_ERROR, text, chainStopped);
    dispatchEvent(error);
}

void CoreInitializer::dispose() {
    // Set first, so a late reply or action is ignored. Listeners are cut before the service is
    // released, and the steps tolerate a second call.
    disposed_ = true;
    replies_.disconnect();
    retryErrors_.disconnect();
    credentialListeners_.clear();
    if (credentials_)
        credentials_->dispose();
    credentials_.reset();
    configRead_.reset();
    service_.reset();
    queue_.reset();
    actions_.clear();
    lastReply_.reset();
}

}  // namespace vuvizodizav::initializer
