/*
 * Carries the traffic between the game's model and the server: requests leave through the web
 * service wrapper, and replies come back to handle_ServerResponse, which stores them, runs the
 * matching handler and copies tokens, balance and game ids into the model. Listeners learn of
 * progress through events dispatched on the model. It also plays and stops buffered sounds and
 * creates the keyboard test hook. A released model_ marks a controller that is torn down, so the
 * handlers check it before they act. The current controller and the audio engine are process-wide.
 */
#include "vuvizodizav/mvc/Controller.hpp"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/AssetLoader.hpp"
#include "vuvizodizav/mvc/Cheat.hpp"
#include "vuvizodizav/mvc/Collaborators.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/net/GetConfigParams.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace vuvizodizav::mvc {

using game::events::GameEvent;
using net::constants::ActionType;
using platform::core::trace;
using platform::core::Xml;
using utils::Buffer;
using utils::BufferKeys;

namespace {

CurrentInstance<Controller>& slot() {
    static CurrentInstance<Controller> current(Controller::SINGLETON_ERROR);
    return current;
}

std::shared_ptr<platform::audio::AudioEngine>& engineSlot() {
    static std::shared_ptr<platform::audio::AudioEngine> engine;
    return engine;
}

// The shortest text that reads back as the same number ("0.05", "1").
std::string numberText(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // the error code needs no check. to_chars ignores the locale, so the decimal sign is always a
    // point.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

Controller::Controller() {
    // Checked before the service is touched, so that a controller refused here has not yet
    // redirected the service from the current one to itself.
    slot().requireVacant();
    model_ = Model::instance();
    service_ = net::WebServiceWrapper::instance();
    service_->initService(model_, this);
}

Controller::~Controller() {
    // The transport must never call a controller that is gone.
    if (service_ && service_->controller() == this)
        service_->destroy();
    // destroy empties this map, so there is work here only when the controller ends without it.
    for (auto& entry : loading_)
        entry.second->unload();
}

std::shared_ptr<IController> Controller::instance() {
    return slot().get();
}

// Separate from the constructor because shared_from_this needs a shared_ptr that already owns the
// controller; without one it throws std::bad_weak_ptr.
void Controller::becomeCurrent() {
    slot().set(shared_from_this());
}

void Controller::clearCurrent() {
    slot().clear();
}

std::shared_ptr<net::WebServiceWrapper> Controller::service() {
    return net::WebServiceWrapper::instance();
}

void Controller::setAudioEngine(std::shared_ptr<platform::audio::AudioEngine> engine) {
    engineSlot() = std::move(engine);
}

std::shared_ptr<platform::audio::AudioEngine> Controller::audioEngine() {
    return engineSlot();
}

std::shared_ptr<IGame> Controller::gameModel() const {
    return std::dynamic_pointer_cast<IGame>(model_);
}

// Safe to reach from within a reply handler: handle_ServerResponse holds the controller and checks
// model_ again afterwards. The service is shut down only while it still points here, so one
// already taken over by another controller keeps running.
void Controller::destroy() {
    model_.reset();
    if (service_ && service_->controller() == this)
        service_->destroy();
    service_.reset();
    for (auto& loader : displayLoaders_)
        loader->unload();
    // Loads of other kinds still in flight must not land in the buffer after the teardown.
    for (auto& entry : loading_) {
        if (std::find(displayLoaders_.begin(), displayLoaders_.end(), entry.second) ==
            displayLoaders_.end())
            entry.second->unload();
    }
    displayLoaders_.clear();
    loading_.clear();
    endAllWatchdogs();
    animationListeners_.clear();
    slot().clearIf(this);
}

// Asks for the current wrapper instead of using service_, which destroy empties. The action type
// is all that is passed; any other parameters must be in the model or the Buffer beforehand.
void Controller::sendAction(int actionType) {
    service()->sendMessage(actionType);
}

void Controller::dispatchOnModel(platform::core::Event& event) {
    // A listener may tear the game down; keep the model for the rest of this dispatch.
    std::shared_ptr<IVuvizoDizav> model = model_;
    if (model)
        model->dispatchEvent(event);
}

// Takes a reply in a fixed order: store it, run its handler, then do the follow-up for ExitGame
// and StartPlayGame. The shared pointer keeps the document alive throughout, which the action node
// depends on, since pugixml nodes do not own their data.
void Controller::handle_ServerResponse(std::shared_ptr<pugi::xml_document> reply) {
    if (!reply)
        return;
    // A handler may destroy the game, and with it this controller's last owner.
    std::shared_ptr<Controller> self = weak_from_this().lock();
    pugi::xml_node action = Xml::firstElement(*reply, "action");
    trace([&] {
        return platform::core::clipForLog(platform::core::maskSecrets(Xml::serialize(action)));
    });
    // Stored ahead of the handler so that code the handler triggers, resume for one, already sees
    // this reply.
    if (model_)
        model_->setServerResponse(reply);
    deliverTo_ActionType_handler(action);
    // The handler may have led to destroy; self keeps the members readable, and an empty model_
    // ends the work.
    if (!model_)
        return;
    std::string actionType = action.attribute("actionType").value();
    if (actionType == "ExitGame") {
        if (auto client = model_->client())
            collaborators::destroyGame(*client);
    } else if (actionType == "StartPlayGame") {
        // The first message with a child decides, even if that child has no gsid, in which case an
        // empty text is stored. With an empty message followed by one whose child has gsid "7",
        // the result is "7". As this runs after the handler, it replaces a gsid stored there.
        for (pugi::xml_node message : Xml::descendants(*reply, "message")) {
            if (pugi::xml_node first = message.first_child()) {
                model_->setGsid(first.attribute("gsid").value());
                break;
            }
        }
    }
}

// Routes GetPlayerInfo only; other action types pass without a handler at this step.
void Controller::deliverTo_ActionType_handler(pugi::xml_node action) {
    if (std::string(action.attribute("actionType").value()) == "GetPlayerInfo")
        handle_GetPlayerInfo(action);
}

// True only when exactly one message carries an infoType and its value is "Success". One "Success"
// beside messages without infoType counts; two "Success" messages give withInfo 2 and therefore
// false, as does a reply with none.
bool Controller::isSuccessful(pugi::xml_node action) {
    pugi::xml_node clientMessage = Xml::firstElement(action, "clientMessage");
    int withInfo = 0;
    bool success = false;
    for (pugi::xml_node message : clientMessage.children("message")) {
        if (pugi::xml_attribute info = message.attribute("infoType")) {
            ++withInfo;
            success = std::string(info.value()) == "Success";
        }
    }
    return withInfo == 1 && success;
}

void Controller::handle_GetPlayerInfo(pugi::xml_node action) {
    if (!model_)
        return;
    pugi::xml_node broken = Xml::firstElement(action, "brokenGame");
    // Set before the account is looked at, so it is updated by a reply without one too. A missing
    // attribute reads as empty text and so means false.
    model_->setBrokenGame(std::string(broken.attribute("hasBrokenGame").value()) == "true");
    pugi::xml_node account = Xml::firstElement(action, "mainAccount");
    pugi::xml_node money = account.find_child_by_attribute("credit", "type", "Money");
    // A reply without the account section leaves the balance as it is.
    if (!money)
        return;
    // An amount the model rejects is only logged; the exception must not break off the handling of
    // the reply.
    try {
        model_->setBalance(money.attribute("amount").value());
    } catch (const platform::core::Error& error) {
        trace(error.message());
    }
}

// A reply without the attribute stores an empty token, replacing the earlier one.
void Controller::handle_Login(pugi::xml_node action) {
    if (model_)
        model_->setUToken(action.attribute("uToken").value());
}

void Controller::handle_StartGame(pugi::xml_node action) {
    // Empty when the model is released or is no IGame; then neither the token nor the action is
    // set.
    auto game = gameModel();
    if (!game)
        return;
    game->setUgiToken(action.attribute("ugiToken").value());
    game->setGameAction("START");
}

void Controller::handle_StartPlayGame(pugi::xml_node action) {
    if (!model_)
        return;
    // Stored before the event so that listeners can already read it, and stored for an
    // unsuccessful reply as well.
    model_->setGsid(Xml::firstElement(action, "cardGame").attribute("gsid").value());
    if (isSuccessful(action)) {
        GameEvent event(GameEvent::READY_TO_PLAY);
        dispatchOnModel(event);
    }
}

void Controller::handle_PreviewGame(pugi::xml_node action) {
    if (!model_)
        return;
    // As with the gsid above, the token is in place before listeners hear that the preview is
    // ready.
    model_->setUgiToken(action.attribute("ugiToken").value());
    if (isSuccessful(action)) {
        GameEvent event(GameEvent::READY_TO_SHOW_PREVIEW);
        dispatchOnModel(event);
    }
}

void Controller::resume() {
    if (!model_)
        return;
    // This local pointer keeps the document alive while the handler reads its nodes, even if the
    // model receives a new reply meanwhile. Without a stored reply the handler gets an empty node.
    std::shared_ptr<const pugi::xml_document> reply = model_->serverResponse();
    handle_GameResumed(reply ? Xml::firstElement(*reply, "action") : pugi::xml_node());
}

// Restores the game id and the denomination first, because gameResumed is the signal to carry on
// and must find both set.
void Controller::handle_GameResumed(pugi::xml_node action) {
    if (!model_)
        return;
    model_->setGsid(Xml::firstElement(action, "cardGame").attribute("gsid").value());
    model_->setSelectedDenomination(
        Xml::firstElement(action, "response").attribute("denom").value());
    model_->gameResumed();
}

// The model receives the digest, not the password itself, and both values are there before the
// message goes out. Without a model the request is still sent.
void Controller::send_LoginRequest(const std::string& userName, const std::string& password) {
    if (model_) {
        model_->setUserName(userName);
        model_->setPassword(utils::Encrypt::passwordDigest(password));
    }
    sendAction(ActionType::Login);
}

void Controller::send_GetConfig(const std::string& id, const std::string& culture) {
    // sendMessage takes nothing but the action type, so the id and culture travel through the
    // Buffer and must be there first.
    Buffer::addObject(BufferKeys::PARAMS_GET_CONFIG,
                      std::make_shared<net::GetConfigParams>(net::GetConfigParams{id, culture}));
    sendAction(ActionType::GetConfig);
}

void Controller::send_GetPlayerInfo() {
    sendAction(ActionType::GetPlayerInfo);
}

std::any Controller::initElement(const std::string& className, const ElementParams& params) {
    // Wrapped explicitly as shared_ptr<ICheat>: any_cast matches the exact type only, so a caller
    // has to ask for that one and not for Cheat.
    if (className == "ICheat")
        return std::shared_ptr<ICheat>(Cheat::create(params.target));
    throw platform::core::ArgumentError(
        "The class name " + className +
        " is not handled, and no element can be initiated, a NULL [Object] will be returned");
}

// A name with no buffered sound is silently ignored. Without a model the sound plays with no
// transform of its own.
void Controller::playSound(const std::string& name, bool loop) {
    std::string key = BufferKeys::sound(name);
    auto sound = Buffer::getObjectByKey(key).object<platform::audio::Sound>();
    if (!sound)
        return;
    collaborators::playSound(key, sound, loop ? LOOP_FOREVER : 0,
                             model_ ? model_->gameSoundTransform() : std::nullopt);
}

void Controller::stopSound(const std::string& name) {
    std::string key = BufferKeys::sound(name);
    // The lookup only tests that such a sound is buffered; the player is addressed by the same key
    // that playSound used.
    if (Buffer::getObjectByKey(key).object<platform::audio::Sound>())
        collaborators::stopSound(key);
}

void Controller::denomination(double value) {
    if (model_)
        model_->setSelectedDenomination(numberText(value));
}

}  // namespace vuvizodizav::mvc
