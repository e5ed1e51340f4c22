/*
 * Turns picks and server replies into events on the shared model, and builds the XML requests of
 * the pick game. A reply is stored in the model first, then its action type selects play or resume
 * handling, which shows outcomes or levels and may send the next bonus request. Within a host
 * game, sendMessage() hands the request node to a signal. Standalone, it sends the whole envelope
 * through the web service, and the replies drive a chain from login to the first spin. Tokens and
 * the session id live in the model, so they must be stored before the next request is built.
 */
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/events/ServerEvent.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/GameEvent.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"
#include "vuvizodizav/game/slotGame/SlotGameController.hpp"
#include "vuvizodizav/game/slotGame/SlotGameModel.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/utils/Base64.hpp"
#include "vuvizodizav/utils/Encrypt/MD5.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

namespace {

// Marks the one current instance without owning it: the constructor refuses a second while this is
// set.
Controller* live = nullptr;

void setAll(pugi::xml_node node,
            std::initializer_list<std::pair<const char*, std::string>> attributes) {
    for (const auto& [name, value] : attributes)
        node.append_attribute(name) = value.c_str();
}

// The envelope as the debug log may show it: no tokens, no password digest.
std::string withoutSecrets(const pugi::xml_document& envelope) {
    // Works on a copy because the envelope itself still needs these attributes. The query matches
    // an element that has at least one of the three; removing an absent attribute does nothing in
    // pugixml.
    pugi::xml_document copy;
    copy.reset(envelope);
    for (pugi::xpath_node n : copy.select_nodes("//*[@uToken or @ugiToken or @pwd]")) {
        n.node().remove_attribute("uToken");
        n.node().remove_attribute("ugiToken");
        n.node().remove_attribute("pwd");
    }
    return platform::core::Xml::serialize(copy);
}

}  // namespace

// Returned by reference so that releaseInstance() can empty the shared pointer itself.
std::shared_ptr<Controller>& Controller::slot() {
    static std::shared_ptr<Controller> shared;
    return shared;
}

Controller::Controller(std::shared_ptr<Model> model) : model_(std::move(model)) {
    if (live)
        throw platform::core::ArgumentError("Invalid Singleton access.  Use Controller.instance.");
    live = this;
}

Controller::~Controller() {
    // After releaseInstance() a successor may exist while someone still holds this object, and its
    // mark must not be cleared here.
    if (live == this)
        live = nullptr;
}

void Controller::releaseInstance() {
    if (auto& shared = slot()) {
        // later() passes life_ to the delayed calls it creates. A fresh token leaves those calls
        // with the old one, which this controller no longer holds.
        shared->life_ = std::make_shared<int>(0);
        shared->standaloneReplies_.disconnect();
    }
    // Cleared here as well as in the destructor, because another holder may keep the old
    // controller alive after the reset.
    live = nullptr;
    slot().reset();
}

void Controller::sendEvent(const std::string& type) {
    GameEvent event(type);
    // Held: a listener may end the game.
    auto model = model_;
    model->dispatchEvent(event);
}

void Controller::display2DReady() {
    sendEvent(GameEvent::DISPLAY2D_READY);
    model_->display2DReady();
}

void Controller::showMessage(const std::string& msg, double duration) {
    GameEvent event(GameEvent::SHOW_MESSAGE);
    event.text = msg;
    auto model = model_;
    model->dispatchEvent(event);
    // The hide still pending belongs to the earlier message. With two messages of 2 s, the second
    // shown 1.5 s after the first, it would otherwise remove the second after 0.5 s.
    if (pendingHide_) {
        pendingHide_->kill();
        pendingHide_.reset();
    }
    // A duration of zero or less schedules no hide, so the message stays until hideMessage() is
    // called.
    if (duration > 0)
        pendingHide_ = later(duration, [this] {
            // Forgotten before the event goes out: a listener may show a new message, and its new
            // timer must not be lost.
            pendingHide_.reset();
            hideMessage();
        });
}

void Controller::hideMessage() {
    sendEvent(GameEvent::HIDE_MESSAGE);
}

void Controller::showBottomMessage(const std::string& msg) {
    GameEvent event(GameEvent::SHOW_BOTTOM_MESSAGE);
    event.text = msg;
    auto model = model_;
    model->dispatchEvent(event);
}

// The event goes out before the request, so the item is already shaking when the pick is sent. The
// item is then kept in the model because the reply handler needs it to say whose outcome to show.
// A null item is sent as object id 0.
void Controller::objectClicked(const std::shared_ptr<ClickableObject>& item) {
    GameEvent event(GameEvent::OBJECT_CLICKED);
    event.object = item;
    auto model = model_;
    model->dispatchEvent(event);
    sendBonusSelection(item ? item->id() : 0);
    model->setObjectClicked(item);
    model->animating = true;
}

void Controller::showOutcome(const std::shared_ptr<ClickableObject>& item,
                             const std::string& outcome, double value) {
    GameEvent event(GameEvent::SHOW_OUTCOME_START);
    event.object = item;
    event.outcome = outcome;
    event.value = GameEvent::wholeValue(value);
    auto model = model_;
    model->dispatchEvent(event);
}

// Continues the round after the views have shown an outcome. An advance held back by
// handlePlayGame() while the level was above 0 is requested here, and so is a collect.
void Controller::showOutcomeComplete() {
    auto model = model_;
    sendEvent(GameEvent::SHOW_OUTCOME_COMPLETE);
    if (model->subGame() == "SelectionBonus")
        showLevel(model->bonusLevel());
    if (model->gameState() == "BonusGameAdvancePending")
        bonusGameAdvancePending();
    if (model->gameState() == "BonusGameCollectPending")
        bonusGameCollectPending();
}

void Controller::animationComplete() {
    // Lowered before the event, so listeners already see the model at rest.
    model_->animating = false;
    sendEvent(GameEvent::ANIMATION_COMPLETE);
}

void Controller::showLevel(int number, bool resume) {
    GameEvent event(GameEvent::SHOW_LEVEL);
    event.value = number;
    event.resume = resume;
    auto model = model_;
    model->dispatchEvent(event);
}

void Controller::hideLevel(int number) {
    GameEvent event(GameEvent::HIDE_LEVEL);
    event.value = number;
    auto model = model_;
    model->dispatchEvent(event);
}

void Controller::nextLevelAnimation() {
    sendEvent(GameEvent::NEXT_LEVEL);
}

void Controller::showLevelComplete() {
    sendEvent(GameEvent::SHOW_LEVEL_COMPLETE);
}

void Controller::handlerServerResponse(pugi::xml_node xml) {
    auto model = model_;
    // The reply must be in the model first, since the action type and the handlers' values are
    // read from there.
    model->setServerResponse(xml);
    // Cleared before the handlers run, because they may send a follow-up request that sets it
    // again.
    model->waitingForResponse = false;
    const std::string type = model->actionType();
    if (type == "PlayGame") {
        handlePlayGame(xml);
    } else if (type == "GameResumed") {
        // Searched at any depth. A reply without a slotGame node leaves the session id as it was.
        pugi::xml_node game = model->serverResponse()->select_node("//slotGame").node();
        if (game)
            model->gsid = game.attribute("gsid").value();
        handleResumeGame(xml);
        // A resumed game counts as having had its demo, so the standalone chain won't request one
        // on a later play.
        _inDemo = true;
    }
}

// First shows what the pick brought, then acts on the game state. A multiplier passes the bonus
// value, while the four named outcomes pass the current win. In the advance state, level 0
// requests the next step at once; a higher level waits for showOutcomeComplete().
void Controller::handlePlayGame(pugi::xml_node) {
    auto model = model_;
    const std::string sub = model->subGame();
    if (sub == "SHIELD" || sub == "ADVANCE" || sub == "BONUS" || sub == "COLLECT")
        showOutcome(model->objectClicked(), sub, model->bonusCurrentWin());
    else if (sub == "MULTIPLIER")
        showOutcome(model->objectClicked(), "MULTIPLIER", model->bonusValue());
    else if (sub == "SelectionBonus" && model->bonusLevel() > 0)
        showLevel(model->bonusLevel());

    const std::string state = model->gameState();
    if (state == "BonusGameSelectionPending")
        bonusGameSelectionPending();
    else if (state == "BonusGameAdvancePending" && model->bonusLevel() == 0)
        bonusGameAdvancePending();
}

// Restores the display after an interruption. A pending selection shows its level with the resume
// flag set and a 2 second notice. A pending advance is requested here when standalone, whereas a
// pending collect is requested in both modes.
void Controller::handleResumeGame(pugi::xml_node) {
    auto model = model_;
    const std::string state = model->gameState();
    if (state == "BonusGameSelectionPending") {
        showLevel(model->bonusLevel(), true);
        showMessage("GAME RESUMED", 2);
    } else if (state == "BonusGameAdvancePending") {
        if (model->isStandalone)
            bonusGameAdvancePending();
    } else if (state == "BonusGameCollectPending") {
        bonusGameCollectPending();
    }
}

void Controller::startGameStandalone() {
    // Set before any request is made, because sendMessage() chooses its route by this flag.
    model_->isStandalone = true;
    slotGameModel_ = mvc::Model::create<slotGame::SlotGameModel>();
    slotGameController_ = mvc::Controller::create<slotGame::SlotGameController>();
    standaloneReplies_ = slotGameModel_->addEventListener(
        events::ServerEvent::UPDATE,
        [this](platform::core::Event& event) { handleServerResponseStandalone(event); });
}

// Drives the standalone session one reply at a time: UserLogin leads to StartGame, that to
// StartPlayGame, and that to a first PlayGame spin. Tokens and session id are stored before the
// next send, which reads them from the model.
void Controller::handleServerResponseStandalone(platform::core::Event&) {
    auto model = model_;
    auto reply = slotGameModel_ ? slotGameModel_->serverResponse() : nullptr;
    if (!reply)
        return;
    pugi::xml_node action = reply->select_node("//action").node();
    const std::string type = action.attribute("actionType").value();
    // A reply that carries no token leaves the one the session has.
    auto tokens = [&](bool ugi) {
        if (const std::string u = action.attribute("uToken").value(); !u.empty())
            model->setUToken(u);
        if (const std::string g = action.attribute("ugiToken").value(); ugi && !g.empty())
            model->ugiToken = g;
    };
    auto session = [&] {
        if (pugi::xml_node game = reply->select_node("//slotGame").node())
            model->gsid = game.attribute("gsid").value();
    };
    // The reply as it stands: the next request may replace the framework's copy.
    pugi::xml_document held;
    held.reset(*reply);
    // Given to the model ahead of the branches, as the PlayGame case asks it for the pending
    // action and the sub game.
    model->setServerResponse(held);
    if (type == "UserLogin") {
        // False leaves ugiToken alone at login, even if the reply has one.
        tokens(false);
        sendStartGame();
    } else if (type == "StartGame") {
        tokens(true);
        sendStartPlayGame();
    } else if (type == "StartPlayGame") {
        tokens(true);
        session();
        sendPlayGame();
    } else if (type == "PlayGame") {
        tokens(true);
        session();
        // A play that leaves nothing pending and opened no sub game is followed by the demo
        // request. The flag keeps this to one request, so the demo's own reply doesn't start
        // another.
        if (model->pendingAction().empty() && model->subGame().empty()) {
            if (!_inDemo)
                sendDemo();
            _inDemo = true;
        }
    } else if (type == "GameResumed") {
        session();
    }
    // From here on, standalone replies take the same path as hosted ones. PlayGame and GameResumed
    // raise their events there; the login and start replies match neither case.
    handlerServerResponse(held);
}

void Controller::sendLogin(const std::string& userName, const std::string& password) {
    pugi::xml_document doc;
    pugi::xml_node login = doc.append_child("userLogin");
    setAll(login,
           {{"uid", userName},
            {"pwd", utils::Base64::encodeByteArray(utils::Encrypt::MD5::hashToBytes(password))},
            {"ip", standaloneAddress}});
    sendMessage("UserLogin", login);
}

void Controller::sendGetPlayerInfo() {
    pugi::xml_document doc;
    pugi::xml_node info = doc.append_child("playerInfo");
    setAll(info.append_child("brokenGame"), {{"load", "true"}, {"hasBrokenGame", "false"}});
    setAll(info.append_child("mainAccount"), {{"load", "true"}});
    sendMessage("GetPlayerInfo", info);
}

void Controller::sendStartGame() {
    pugi::xml_document doc;
    pugi::xml_node start = doc.append_child("startGame");
    setAll(start, {{"GameInstanceId", model_->gi}, {"GameVersion", "2.1.3"}});
    sendMessage("StartGame", start);
}

void Controller::sendStartPlayGame() {
    pugi::xml_document doc;
    pugi::xml_node game = doc.append_child("slotGame");
    // There is no session yet, so gsid is "0"; the reply to this message brings the one that
    // sendPlay() uses.
    setAll(game, {{"mode", model_->playMode}, {"gi", model_->gi}, {"gsid", "0"}});
    setAll(game.append_child("request"),
           {{"linBet", "20"}, {"lin", "20"}, {"denom", "0.01"}, {"action", "START"}});
    sendMessage("StartPlayGame", game);
}

// Wraps the caller's request attributes in a slotGame node with the current mode and session.
// Spins, the demo and the bonus steps all go through here, so the session id must be stored
// beforehand.
void Controller::sendPlay(std::initializer_list<std::pair<const char*, std::string>> request) {
    pugi::xml_document doc;
    pugi::xml_node game = doc.append_child("slotGame");
    setAll(game, {{"mode", model_->playMode}, {"gi", model_->gi}, {"gsid", model_->gsid}});
    setAll(game.append_child("request"), request);
    sendMessage("PlayGame", game);
}

void Controller::sendPlayGame() {
    sendPlay({{"linBet", "20"}, {"lin", "20"}, {"denom", "0.01"}, {"action", "SPIN"}});
}

void Controller::sendDemo() {
    sendPlay({{"linBet", "20"},
              {"lin", "20"},
              {"denom", "0.01"},
              {"action", "DEMO"},
              {"bonLevel", "6"}});
}

// Moves the bonus on without a pick, so level and object are both sent as 0.
void Controller::bonusGameAdvancePending() {
    sendPlay({{"lin", "20"},
              {"linBet", "20"},
              {"denom", "0.01"},
              {"action", "BONUS"},
              {"bonLevel", "0"},
              {"objectId", "0"}});
}

void Controller::bonusGameCollectPending() {
    // Collecting uses the same request as advancing.
    bonusGameAdvancePending();
}

// Names the picked object together with the model's current level: item 7 on level 3 gives
// bonLevel "3" and objectId "7".
void Controller::sendBonusSelection(int objectId) {
    sendPlay({{"lin", "20"},
              {"linBet", "20"},
              {"denom", "0.01"},
              {"action", "BONUS"},
              {"bonLevel", std::to_string(model_->bonusLevel())},
              {"objectId", std::to_string(objectId)}});
}

std::shared_ptr<pugi::xml_document> Controller::createMessage(const std::string& actionType,
                                                              const std::string& messageType) {
    auto doc = std::make_shared<pugi::xml_document>();
    const bool alwaysPre = actionType == "UserLogin" || actionType == "GetConfig";
    // The method name becomes the root element. UserLogin and GetConfig use PreExecuteXml in every
    // play mode, while a PlayGame uses it in "Fun" mode and ExecuteXml otherwise.
    methodName = alwaysPre || model_->playMode == "Fun" ? "PreExecuteXml" : "ExecuteXml";
    pugi::xml_node action =
        doc->append_child(methodName.c_str()).append_child("xmlElement").append_child("action");
    setAll(action, {{"actionType", actionType}, {"lang", "en-GB"}});
    setAll(action.append_child("messages").append_child("message"), {{"type", messageType}});
    setAll(action.append_child("error"), {{"HasError", "false"}});
    action.append_child("creditBalance").text() = "0";
    return doc;
}

// Wraps the body in an envelope and routes it by mode. The body belongs to the caller's
// short-lived document, so it is copied into the envelope.
void Controller::sendMessage(const std::string& actionType, pugi::xml_node body) {
    auto model = model_;
    auto envelope = createMessage(actionType);
    pugi::xml_node action = envelope->document_element().child("xmlElement").child("action");
    // ugiToken is left out while empty, whereas uToken is written even when it has no value yet.
    if (!model->ugiToken.empty())
        action.append_attribute("ugiToken") = model->ugiToken.c_str();
    action.append_attribute("uToken") = model->uToken().c_str();
    pugi::xml_node message = action.child("messages").child("message");
    pugi::xml_node inserted = message.prepend_copy(body);
    // Kept in both modes. The request node given to the signal points into this document, which
    // the member holds until the next message replaces it.
    lastEnvelope = envelope;
    if (!model->isStandalone) {
        // Hosted, just the request part is passed on. Bodies without one, such as the login,
        // dispatch nothing, and waitingForResponse stays as it was.
        pugi::xml_node request = inserted.child("request");
        if (request && model->gameRequestSignal) {
            // The copy keeps the signal alive should a listener replace the model's during the
            // dispatch.
            auto signal = model->gameRequestSignal;
            signal->dispatch(request);
        }
        return;
    }
    auto wrapper = net::WebServiceWrapper::instance();
    // With no transport the message is dropped after a trace, and the waiting flag isn't raised,
    // as no reply will come.
    if (!wrapper->service()) {
        platform::core::trace("the standalone pick game has no transport to send " + actionType);
        return;
    }
    wrapper->service()->send(std::make_shared<net::Message>(envelope), URLSuffix());
    if (model->debug)
        platform::core::trace(" ----> REQUEST\n" + withoutSecrets(*envelope));
    model->waitingForResponse = true;
}

// Addresses the item by id, not by pointer; an item whose id differs ignores the event.
void Controller::resumeOutcome(int id, const std::string& type, double val) {
    GameEvent event(GameEvent::RESUME_OUTCOME);
    event.id = id;
    event.outcome = type;
    event.value = GameEvent::wholeValue(val);
    auto model = model_;
    model->dispatchEvent(event);
}

// Runs fn after the given seconds. The returned tween lets the caller cancel it first, as
// showMessage() does with a pending hide.
std::shared_ptr<platform::tween::Tween> Controller::later(double seconds,
                                                          std::function<void()> fn) {
    auto call = platform::tween::Tween::createCall(std::move(fn), life_, true);
    call->delay(seconds);
    return platform::tween::TweenEngine::shared().start(call);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
