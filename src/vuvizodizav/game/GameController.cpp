/*
 * Routes server replies by action type, writes what they carry into the game model and tells
 * listeners through events dispatched on that model. A successful play reply passes three steps in
 * order: pending end request, round end, bonus state. Requests go the other way: a send method
 * stores the game action on the model first, where one is needed, then hands an action type to
 * sendAction. Two flags, one for the bonus and one for free spins, keep repeated replies with the
 * same state from starting the same thing twice. The model is looked up at the time of the call,
 * and its part of the work is skipped when there is none.
 */
#include "vuvizodizav/game/GameController.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/DisplayObject.hpp"
#include "vuvizodizav/game/GameAction.hpp"
#include "vuvizodizav/game/GameState.hpp"
#include "vuvizodizav/game/events/BonusGameEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/Collaborators.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::game {

using events::BonusGameEvent;
using events::GameEvent;
using net::constants::ActionType;
using platform::core::trace;
using platform::core::Xml;
using utils::Buffer;
using utils::BufferKeys;
namespace collaborators = mvc::collaborators;

std::shared_ptr<IGameController> GameController::instance() {
    return std::dynamic_pointer_cast<IGameController>(mvc::Controller::instance());
}

// Only the two types a game adds are tested here; any other goes on to the base handler, so a
// subclass that overrides this should pass on what it does not know.
void GameController::deliverTo_ActionType_handler(pugi::xml_node action) {
    std::string type = action.attribute("actionType").value();
    if (type == "PlayGame")
        handle_PlayGame(action);
    else if (type == "ExitGame")
        handle_ExitGame(action);
    else
        mvc::Controller::deliverTo_ActionType_handler(action);
}

void GameController::handle_GetConfig(pugi::xml_node action) {
    auto game = gameModel();
    if (!game)
        return;
    // The configuration arrives as text inside the reply, so it needs a second parse of its own.
    // When that fails, the model keeps the configuration it had and no load event goes out.
    auto parsed = Xml::parse(Xml::firstElement(action, "text").text().get());
    if (!parsed) {
        trace("[GameController] :: configuration is no XML: " + parsed.error);
        return;
    }
    game->setGameConfig(parsed.document);
}

void GameController::handle_PlayGame(pugi::xml_node action) {
    auto game = gameModel();
    if (!game)
        return;
    // The gsid is stored before the success check, so a failed reply updates it too. It sits on
    // the element named after the game type; with no type, no such element or no attribute, an
    // empty string is stored.
    bool successful = isSuccessful(action);
    std::string gameType = game->gameType();
    pugi::xml_node body = gameType.empty() ? pugi::xml_node() : Xml::firstElement(action, gameType);
    game->setGsid(body.attribute("gsid").value());
    if (!successful)
        return;
    // A pending end is requested before this reply's own round end and bonus state are handled, so
    // the model's game action may already be END when their listeners run.
    handle_pendingActions_forAutoRequest(action);
    deliverTo_GameAction_handler(Xml::firstElement(action, "request"));
    deliverTo_GameState_handler(Xml::firstElement(action, "response"));
}

void GameController::handle_pendingActions_forAutoRequest(pugi::xml_node action) {
    pugi::xml_node response = Xml::firstElement(action, "response");
    if (std::string(response.attribute("pendingAct").value()) == GameAction::END)
        send_End();
}

// Looks at the request part of a reply, not the response: a round counts as over once the server
// answers a request whose action was END, such as the one from send_End.
void GameController::deliverTo_GameAction_handler(pugi::xml_node request) {
    if (std::string(request.attribute("action").value()) == GameAction::END)
        handle_END();
}

void GameController::handle_END() {
    auto game = gameModel();
    if (!game)
        return;
    // Set before the dispatch, so listeners of the round end already read roundOver as true.
    game->setRoundOver(true);
    GameEvent event(GameEvent::ROUND_END);
    game->dispatchEvent(event);
}

// Acts on the change into a bonus. With the states BONUS, BONUS, something else, BONUS, the start
// event goes out for the first and the last reply only. A missing response reads as an empty state
// and clears the flag.
void GameController::deliverTo_GameState_handler(pugi::xml_node response) {
    std::string state = response.attribute("gameState").value();
    if (state == GameState::BONUS || state == GameState::BONUS_ENDED) {
        if (!inBonus_)
            handle_GameState_Bonus();
    } else {
        inBonus_ = false;
    }
}

void GameController::handle_GameState_Bonus() {
    bonusGameStart();
}

// A refused exit leaves the game and its sounds running.
void GameController::handle_ExitGame(pugi::xml_node action) {
    if (!isSuccessful(action))
        return;
    collaborators::stopAllSounds();
    destroyGameOfClient();
}

// The base class handles the reply first. If the reply holds both a pending free spin and a
// pending END, the resume request is sent before the end request, and END is the game action left
// on the model.
void GameController::handle_GameResumed(pugi::xml_node action) {
    mvc::Controller::handle_GameResumed(action);
    deliverTo_GameStateResumed_handler(Xml::firstElement(action, "response"));
    handle_pendingActions_forAutoRequest(action);
}

void GameController::deliverTo_GameStateResumed_handler(pugi::xml_node response) {
    std::string state = response.attribute("gameState").value();
    if (state == GameState::BONUS_GAME_SPIN_PENDING) {
        // The answer to the resume request comes back through this handler. Without the flag, each
        // answer that still reports a pending spin would send a further request.
        if (!inFreeSpins_)
            handle_GameState_FreeSpin();
    } else {
        inFreeSpins_ = false;
    }
}

void GameController::handle_GameState_FreeSpin() {
    ResumeGameFreeSpin();
}

void GameController::ResumeGameFreeSpin() {
    if (inFreeSpins_)
        return;
    // Raised before the send, so that a reply handled during the send already finds it set.
    inFreeSpins_ = true;
    if (auto game = gameModel())
        game->setGameAction(GameAction::SPIN);
    sendAction(ActionType::GameResumed);
}

// Leaves the free-spins flag alone, so a reply that still reports a pending spin leads to one more
// request through ResumeGameFreeSpin.
void GameController::send_Resume() {
    auto game = gameModel();
    if (!game || !game->gameAction().empty())
        return;
    game->setGameAction(GameAction::SPIN);
    sendAction(ActionType::GameResumed);
}

void GameController::exitGameFun(const std::string& msgId) {
    // Keep this controller alive: the teardown below clears the current controller.
    auto self = weak_from_this().lock();
    if (!msgId.empty())
        service()->cancelMessage(msgId);
    collaborators::stopAllSounds();
    // The event goes out before the teardown, while the model and its listeners are still there to
    // act on it.
    if (auto game = gameModel()) {
        GameEvent event(GameEvent::EXIT_WITHOUT_WRAPPER);
        game->dispatchEvent(event);
    }
    destroyGameOfClient();
}

void GameController::destroyGameOfClient() {
    if (!model())
        return;
    if (auto client = model()->client())
        collaborators::destroyGame(*client);
}

// Sent as an ordinary play request; only the game action tells it apart. DEMO is not among the
// GameAction constants.
void GameController::send_Cheat() {
    if (auto game = gameModel())
        game->setGameAction("DEMO");
    sendAction(ActionType::PlayGame);
}

void GameController::send_StartPlayGame() {
    sendAction(ActionType::StartPlayGame);
}

void GameController::send_StartGame() {
    sendAction(ActionType::StartGame);
}

void GameController::send_PreviewGame() {
    sendAction(ActionType::PreviewGame);
}

void GameController::send_ExitGame() {
    sendAction(ActionType::ExitGame);
}

// Ending a round uses the same action type as playing one, with END as the game action.
void GameController::send_End() {
    if (auto game = gameModel())
        game->setGameAction(GameAction::END);
    sendAction(ActionType::PlayGame);
}

void GameController::undo(IHistory& history) {
    collaborators::historyUndo(history);
}

void GameController::redo(IHistory& history) {
    collaborators::historyRedo(history);
}

void GameController::updateButtons() {
    if (model())
        collaborators::dispatchGuiEvent(*model(), "update buttons");
}

void GameController::updateFocus() {
    if (model())
        collaborators::dispatchGuiEvent(*model(), "update focus");
}

// Raises the flag itself, so a direct call also keeps the next bonus reply from starting the bonus
// again.
void GameController::bonusGameStart() {
    inBonus_ = true;
    if (auto game = gameModel()) {
        BonusGameEvent event(BonusGameEvent::START);
        game->dispatchEvent(event);
    }
}

// The flag stays up here; it falls with the next play reply whose state is neither BONUS nor
// BONUS_ENDED.
void GameController::bonusGameEnd() {
    if (auto game = gameModel()) {
        BonusGameEvent event(BonusGameEvent::COMPLETE);
        game->dispatchEvent(event);
    }
}

void GameController::setAutoplay(bool value) {
    if (auto game = gameModel())
        game->setAutoplay(value);
}

// The first asset with the name decides, even if a later one of that name is an array. The result
// is -1 without a configuration, without a match, for another subtype or for a url without a
// range.
int GameController::numItemsInAssetArray(const std::string& assetName) {
    auto game = gameModel();
    std::shared_ptr<const pugi::xml_document> config = game ? game->gameConfig() : nullptr;
    if (!config)
        return -1;
    for (pugi::xml_node asset : Xml::descendants(*config, "asset")) {
        if (assetName != asset.attribute("name").value())
            continue;
        if (std::string(asset.attribute("subtype").value()) != "Array")
            return -1;
        auto range = soundArrayRange(asset.attribute("url").value());
        if (!range)
            return -1;
        // Both ends count: a range from 3 to 7 has 7 - 3 + 1 = 5 items. The sum is done in 64 bits
        // because 0 to 2147483647 gives 2147483648, one more than an int holds; the clamp then
        // returns 2147483647.
        std::int64_t items = std::int64_t(range->last) - range->first + 1;
        return static_cast<int>(std::clamp<std::int64_t>(items, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    return -1;
}

void GameController::updateClockPosition(platform::gpu::Point point) {
    auto game = gameModel();
    if (auto clock = game ? game->clock() : nullptr) {
        clock->setX(point.x);
        clock->setY(point.y);
    }
}

void GameController::saveAssetsToModel() {
    auto game = gameModel();
    auto picture = Buffer::getObjectByKey(BufferKeys::IMAGE_BG).object<platform::gpu::Pixels>();
    // Without a model or a picture nothing changes, and a buffered picture stays for a later call.
    if (!game || !picture)
        return;
    game->setBgBitmapData(picture);
    game->setRenderBitmapData(
        std::make_shared<platform::gpu::Pixels>(picture->width, picture->height));
    // Removed only after the model has taken its share of the picture.
    Buffer::deleteObject(BufferKeys::IMAGE_BG);
}

void GameController::setLoadedFonts() {
    mvc::Controller::setLoadedFonts();
    if (registerBufferedFonts(BufferKeys::SWF_GAME_FONT))
        traceFonts();
}

// A subclass adds its own class names by testing them first and passing the others on to this
// method.
std::any GameController::initElement(const std::string& className, const ElementParams& params) {
    if (className == "ExitButton")
        return collaborators::makeExitButton(params.name, params.label);
    if (className == "Menu")
        return collaborators::makeMenu(params.name);
    if (className == "GameSettingsAndInfoBar")
        return collaborators::makeGameSettingsAndInfoBar();
    return mvc::Controller::initElement(className, params);
}

void GameController::handle_AssetTypeMap(const std::string& className, const std::string& name,
                                         std::shared_ptr<platform::gpu::Pixels> picture) {
    auto game = gameModel();
    if (!game) {
        mvc::Controller::handle_AssetTypeMap(className, name, std::move(picture));
        return;
    }
    // Gathers what a mapped element may need from the model. The configuration may still be null
    // here, and the element that initElement returns is not kept.
    ElementParams params;
    params.name = name;
    params.manager = game->mappingManager();
    params.configXML = game->gameConfig();
    params.source = std::move(picture);
    initElement(className, params);
}

}  // namespace vuvizodizav::game
