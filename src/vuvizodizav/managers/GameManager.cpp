/*
 * Takes one game root from registration to running. manage records the root with its model and
 * controller, and startGame follows once the root is on the stage: it builds an Initializer whose
 * events drive the rest. Two halves then run side by side: the first configuration starts the
 * asset loading, and the chain's completion fills the model. checkGameManagerStatus joins them and
 * calls gameSetupComplete or, after an error, destroyGame. The functions share one State, and
 * calls into model, controller or element may unregister the game, so several of them compare the
 * generation number before they go on.
 */
#include "vuvizodizav/managers/GameManager.hpp"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/IGameElement.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/constants/GameName.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/events/IOErrorEvent.hpp"
#include "vuvizodizav/events/InitializerErrorEvent.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/initializer/GameInitializer.hpp"
#include "vuvizodizav/initializer/Initializer.hpp"
#include "vuvizodizav/initializer/MoneyInitializer.hpp"
#include "vuvizodizav/initializer/PreviewInitializer.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/GamePlayMode.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace vuvizodizav::managers {

using events::InitializerErrorEvent;
using events::InitializerEvent;
using initializer::InitializedData;
using initializer::Initializer;
using initializer::StartParams;
using net::constants::GamePlayMode;
using platform::core::Event;
using platform::core::ScopedConnection;
using platform::core::trace;
using platform::core::Xml;
using utils::Buffer;

namespace {

constexpr const char* kNumAssetsToLoad = "numAssetsToLoad";

struct State {
    IGameElement* element = nullptr;
    platform::display::DisplayObject* display = nullptr;
    std::string type;
    std::shared_ptr<IGame> model;
    std::shared_ptr<IController> controller;
    bool assetsLoaded = false;
    bool initializationCompleted = false;
    bool errorCaught = false;
    // Each start (and each unmanage) gets its own number, so that a handler can tell whether
    // the game it served is still the one registered.
    std::uint64_t generation = 0;
    std::shared_ptr<Initializer> initializer;
    std::vector<ScopedConnection> initializerListeners;
    // Apart from the others, because it is dropped after the first configuration while they must
    // stay until completion.
    ScopedConnection configListener;
    std::vector<ScopedConnection> assetListeners;
    ScopedConnection stageListener;
    // Kept over unmanage, so the next stand-alone game reads the same values.
    std::map<std::string, std::string> startParameters;
};

State& state() {
    static State s;
    return s;
}

void clearFlags() {
    state().assetsLoaded = state().initializationCompleted = state().errorCaught = false;
}

void stopListeningToInitializer() {
    State& s = state();
    s.initializerListeners.clear();
    s.configListener.disconnect();
}

// The chain is abandoned with the start: its later events reach nothing and it sends nothing
// more.
void dropInitializer() {
    State& s = state();
    stopListeningToInitializer();
    if (s.model)
        s.model->setInitializer(nullptr);
    // Moved out first, so s.initializer is already empty should dispose lead back here.
    auto spent = std::move(s.initializer);
    if (spent)
        spent->dispose();
}

// destroyGame ends with the root's destruction, which unmanages it; nothing of the state may
// be touched after it.
void tearDown() {
    State& s = state();
    s.assetListeners.clear();
    dropInitializer();
    IGameElement* element = s.element;
    if (element)
        element->destroyGame();
}

// Called when a half finishes or when an asset fails after the other half is in. With both halves
// in, the game is set up, or torn down if errorCaught is set. With one half in and an error it is
// torn down at once, as the other half may not come. With one half in and no error, say
// assetsLoaded alone, it waits for the next call.
void checkGameManagerStatus() {
    State& s = state();
    if (s.assetsLoaded && s.initializationCompleted) {
        // Cleared before the hooks run, so that a nested call does not set up the game a second
        // time.
        s.assetsLoaded = s.initializationCompleted = false;
        dropInitializer();
        if (!s.errorCaught) {
            const std::uint64_t generation = s.generation;
            s.element->gameSetupComplete();
            // gameSetupComplete may have unmanaged the game, which empties model and controller,
            // or a new one may have started.
            if (s.generation != generation || !s.model || !s.controller)
                return;
            auto reply = s.model->serverResponse();
            pugi::xml_node action = reply ? Xml::firstElement(*reply, "action") : pugi::xml_node();
            // A missing response or action gives an empty attribute value, so there is no resume.
            if (std::string_view(action.attribute("actionType").value()) == "GameResumed")
                s.controller->resume();
            return;
        }
        trace("ERROR inside GameManager!");
        s.errorCaught = false;
        tearDown();
        return;
    }
    if ((s.assetsLoaded || s.initializationCompleted) && s.errorCaught) {
        trace("ERROR GameManager because of assets!");
        clearFlags();
        tearDown();
        return;
    }
    trace("GameManager status is OK!");
}

void assetsComplete() {
    State& s = state();
    s.assetListeners.clear();
    const std::uint64_t generation = s.generation;
    s.controller->saveAssetsToModel();
    // The controller may have ended the game, and the next call would then go through a null
    // pointer.
    if (s.generation != generation)
        return;
    s.controller->setLoadedFonts();
    if (s.generation != generation)
        return;
    s.assetsLoaded = true;
    checkGameManagerStatus();
}

void assetFailed(const std::string& what) {
    State& s = state();
    trace("Game manager " + what);
    s.errorCaught = true;
    // The asset half can no longer complete; the chain's completion checks otherwise.
    if (s.initializationCompleted)
        checkGameManagerStatus();
}

// Counts one finished asset. With 3 assets the stored number goes 3, 2, 1, and the third event
// gives 0 and completes. A failed asset is not counted, so the number then stops short of 0. An
// entry without an integer reads as 0, gives -1 and also completes.
void countDownAsset() {
    std::int64_t left = Buffer::getObjectByKey(kNumAssetsToLoad).integer().value_or(0) - 1;
    if (left > 0) {
        Buffer::addObject(kNumAssetsToLoad, left);
        return;
    }
    assetsComplete();
}

void loadAssets(const pugi::xml_document& document) {
    State& s = state();
    // Both listeners are in place before the first loadAsset, which may report back at once.
    s.assetListeners.emplace_back(s.model->addEventListener(events::LoadAssetsEvent::COMPLETE,
                                                            [](Event&) { countDownAsset(); }));
    s.assetListeners.emplace_back(
        s.model->addEventListener(events::IOErrorEvent::IO_ERROR, [](Event& e) {
            std::string what = e.type();
            if (auto* io = dynamic_cast<events::IOErrorEvent*>(&e); io && !io->text.empty())
                what += " " + io->text;
            assetFailed(what);
        }));

    pugi::xml_node config;
    // The first config whose type equals the registered type wins; without one the list is empty
    // and the asset half completes at once.
    for (pugi::xml_node candidate : Xml::descendants(document.document_element(), "config")) {
        if (s.type == candidate.attribute("type").value()) {
            config = candidate;
            break;
        }
    }
    std::vector<pugi::xml_node> assets =
        config ? Xml::descendants(config, "asset") : std::vector<pugi::xml_node>{};
    if (assets.empty()) {
        assetsComplete();
        return;
    }
    const std::int32_t uiType = s.model->playerUIType();
    const std::string prefix = uiType != 0 ? "UserType_" + std::to_string(uiType) + "/" : "";
    // The full number is stored before the first load, so an asset that finishes at once cannot
    // bring the count to 0 early.
    Buffer::addObject(kNumAssetsToLoad, static_cast<std::int64_t>(assets.size()));
    const std::uint64_t generation = s.generation;
    const std::string gameName = s.element->gameName();
    for (pugi::xml_node asset : assets) {
        // With UI type 2, type image, name bg, url bg.png and version 3, the key is image_bg and
        // the address UserType_2/image/bg.png?version=3. UI type 0 puts no folder in front.
        std::string type = asset.attribute("type").value();
        std::string key = type + "_" + asset.attribute("name").value();
        std::string address = prefix + type + "/" + asset.attribute("url").value();
        if (pugi::xml_attribute version = asset.attribute("version"))
            address += std::string("?version=") + version.value();
        // Works on the whole address, so the marker may stand in the url or the version; just the
        // first occurrence is replaced.
        if (auto at = address.find("replaceWithName"); at != std::string::npos)
            address.replace(at, std::string_view("replaceWithName").size(), gameName);
        try {
            s.controller->loadAsset(address, key, type, asset.attribute("subtype").value());
        } catch (const std::exception& e) {
            // An asset that cannot even start loading never counts down: it failed.
            assetFailed("could not load " + key + ": " + e.what());
        }
        // A failure can tear the game down inside assetFailed, and s.controller would then be null
        // on the next turn.
        if (s.generation != generation)
            return;
    }
}

void onConfigAvailable(Event& e) {
    State& s = state();
    // Only the first configuration counts.
    s.configListener.disconnect();
    using Doc = std::shared_ptr<const pugi::xml_document>;
    const Doc* document = std::any_cast<Doc>(&e.data);
    if (!document || !*document)
        return;
    // Holds the document while loadAssets walks its nodes, whatever the event or the model does
    // with theirs.
    Doc keep = *document;
    const std::uint64_t generation = s.generation;
    s.model->setGameConfig(keep);
    if (s.generation != generation)
        return;
    loadAssets(*keep);
}

void onInitializationComplete(Event& e) {
    State& s = state();
    // Data of another type is passed over, and the half still counts as complete.
    const auto* result = std::any_cast<InitializedData>(&e.data);
    if (result) {
        if (result->response) {
            // A deep copy, so the model's response does not depend on the event's document.
            auto copy = std::make_shared<pugi::xml_document>();
            copy->reset(*result->response);
            s.model->setServerResponse(copy);
        }
        // A GAME_HISTORY root takes over the response and the gsid but no tokens or title. Empty
        // texts leave the model's values as they are.
        if (s.type == GameManager::GAME) {
            if (!result->text("ugiToken").empty())
                s.model->setUgiToken(result->text("ugiToken"));
            if (!result->text("uToken").empty())
                s.model->setUToken(result->text("uToken"));
            if (!result->text("gameTitle").empty())
                s.model->setGameTitle(result->text("gameTitle"));
        }
        if (!result->text("gsid").empty())
            s.model->setGsid(result->text("gsid"));
    }
    s.initializationCompleted = true;
    checkGameManagerStatus();
}

void onInitializerError(Event& e) {
    State& s = state();
    auto& error = static_cast<InitializerErrorEvent&>(e);
    trace(error.text);
    s.errorCaught = true;
    // When the chain goes on, the error waits for the next status check.
    if (error.chainStopped) {
        // The chain waits for something that will not come: no status check would follow.
        trace("ERROR GameManager: start-up cannot go on: " + error.text);
        clearFlags();
        tearDown();
    }
}

// Stand-alone with start parameters: the program was started for a money game.
void applyStartParameters(IGame& model) {
    const auto& p = state().startParameters;
    auto value = [&p](const char* key) {
        auto it = p.find(key);
        return it == p.end() ? std::string() : it->second;
    };
    if (value("ut").empty())
        return;
    model.setPlayMode(GamePlayMode::MONEY);
    model.setUToken(value("ut"));
    model.setUgiToken(value("ugit"));
    if (!value("sn").empty()) {
        net::WebServiceWrapper::instance()->setURL(value("sn"));
        model.setServiceURL(value("sn"));
    }
    // s2 goes in front of the address the model already has; when empty it changes nothing.
    model.setResourcesURL(value("s2") + model.resourcesURL());
    // Text without a leading number gives 0, for which loadAssets adds no folder.
    model.setPlayerUIType(
        static_cast<std::int32_t>(platform::core::leadingInteger(value("iu")).value_or(0)));
    if (!value("lang").empty())
        model.setCulture(value("lang"));
    std::string gid = value("gid").empty() ? "18" : value("gid");
    model.setGameInstanceID(gid);
    std::string title = constants::GameName::getGameById(gid).value_or("");
    model.setGameName(title);
    // manage gave the root the model's earlier name; loadAssets puts the root's name into
    // addresses, so both must change.
    state().element->setGameName(title);
}

void initGame() {
    State& s = state();
    auto* parent = s.display->parent();
    // Stand-alone if the root says so, has no parent or sits right on the stage. In a lobby the
    // start parameters are not applied.
    bool standAlone = s.element->playsStandAlone() || parent == nullptr ||
                      dynamic_cast<platform::display::Stage*>(parent);
    s.model->setStandAlone(standAlone);
    if (!standAlone) {
        // A lobby hosts the game. No host in this program offers a model to copy from.
        platform::display::DisplayObject* root = parent->root();
        s.model->setLobby(
            root ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                       root->weak_from_this().lock())
                 : nullptr);
        return;
    }
    applyStartParameters(*s.model);
}

StartParams buildStartParams() {
    State& s = state();
    IGame& model = *s.model;
    StartParams p;
    p.service = net::WebServiceWrapper::instance()->service();
    p.set("id", model.gameInstanceID());
    p.set("sufix", model.sufix());
    p.set("culture", model.culture());
    p.set("gameName", model.gameName());
    p.set("gameType", model.gameType());
    p.set("denomination", model.selectedDenomination());
    if (!model.uToken().empty())
        p.set("uToken", model.uToken());
    if (!model.ugiToken().empty())
        p.set("ugiToken", model.ugiToken());
    return p;
}

void startGame() {
    State& s = state();
    // A later return to the stage must not start the game again.
    s.stageListener.disconnect();
    clearFlags();
    const std::uint64_t generation = ++s.generation;
    // Tried again here: while the root's constructor runs no shared_ptr owns it yet, so the
    // attempt in manage finds nothing.
    if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            s.display->weak_from_this().lock()))
        s.model->setClient(container, s.type);
    initGame();

    // Comes after initGame, because the parameters copy what the start parameters put into the
    // model.
    StartParams params = buildStartParams();
    initializer::CoreInitializerClass cls;
    const std::string playMode = s.model->playMode();
    if (playMode == GamePlayMode::FUN) {
        cls = initializer::initializerClass<initializer::GameInitializer>();
    } else if (playMode == GamePlayMode::MONEY) {
        cls = initializer::initializerClass<initializer::MoneyInitializer>();
    } else if (playMode == GamePlayMode::PREVIEW) {
        cls = initializer::initializerClass<initializer::PreviewInitializer>();
        params.set("gsid", s.model->gsid());
        params.set("gameLogId", "0");
    }
    try {
        s.initializer = std::make_shared<Initializer>(cls, params, true);
    } catch (const std::exception& e) {
        trace(std::string("InitializerError: ") + e.what());
        // Left registered and hidden the game would wait forever: it goes.
        if (s.generation == generation) {
            clearFlags();
            tearDown();
        }
        return;
    }
    s.model->setInitializer(s.initializer);
    s.configListener =
        s.initializer->addEventListener(InitializerEvent::CONFIG_AVAILABLE, onConfigAvailable);
    s.initializerListeners.emplace_back(s.initializer->addEventListener(
        InitializerEvent::INITIALIZATION_COMPLETE, onInitializationComplete));
    s.initializerListeners.emplace_back(s.initializer->addEventListener(
        InitializerErrorEvent::INITIALIZER_ERROR, onInitializerError));
}

}  // namespace

GameManager::GameManager() {
    throw platform::core::IllegalOperationError(
        "Game manager is not to be instantiated, use [manage] function");
}

void GameManager::manage(IGameElement& element, const std::string& type) {
    State& s = state();
    if (s.element)
        throw platform::core::IllegalOperationError("Game is already registered.");
    auto* display = dynamic_cast<platform::display::DisplayObject*>(&element);
    if (!display)
        throw platform::core::ArgumentError("Registered element is not of DisplayObject type");
    if (type != GAME && type != GAME_HISTORY)
        throw platform::core::ArgumentError("Illegal element type to manage: [" + type + "]");
    auto model = std::dynamic_pointer_cast<IGame>(mvc::Model::instance());
    auto controller = mvc::Controller::instance();
    if (!model || !controller)
        throw platform::core::IllegalOperationError(
            "Game manager needs the game's model and controller before its root");

    // Nothing is stored until the checks above have passed, so a refused call leaves the state as
    // it was.
    s.element = &element;
    s.display = display;
    s.type = type;
    s.model = model;
    s.controller = controller;
    clearFlags();
    ++s.generation;
    // The root registers from its constructor, before anyone can hold it.
    if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            display->weak_from_this().lock()))
        model->setClient(container, type);
    element.setGameName(model->gameName());

    // For a root already on the stage no ADDED_TO_STAGE event would follow.
    if (display->stage()) {
        startGame();
        return;
    }
    s.stageListener = element.dispatcher().addEventListener(
        platform::display::DisplayEvents::ADDED_TO_STAGE, [](Event&) { startGame(); });
}

void GameManager::unmanage(IGameElement& element) {
    State& s = state();
    // Also throws when no game is registered, since s.element is null then.
    if (&element != s.element)
        throw platform::core::ArgumentError("Illegal element to unmanage: " + sourceText(element));
    s.stageListener.disconnect();
    s.assetListeners.clear();
    // Needs s.model to take the initializer from it, so it comes before the reset below.
    dropInitializer();
    s.element = nullptr;
    s.display = nullptr;
    s.type.clear();
    s.model.reset();
    s.controller.reset();
    clearFlags();
    // Tells a handler still at work further up the call stack that its game is gone.
    ++s.generation;
}

// Replaces the whole set. startGame reads it, so it must be set before the root reaches the stage.
void GameManager::setStartParameters(std::map<std::string, std::string> parameters) {
    state().startParameters = std::move(parameters);
}

IGameElement* GameManager::managedElement() {
    return state().element;
}

// True while the finished assets wait for the other half; checkGameManagerStatus clears both flags
// once both are in.
bool GameManager::assetsLoaded() {
    return state().assetsLoaded;
}

bool GameManager::initializationCompleted() {
    return state().initializationCompleted;
}

bool GameManager::errorCaught() {
    return state().errorCaught;
}

}  // namespace vuvizodizav::managers
