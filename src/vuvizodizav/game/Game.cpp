/*
 * Drives a game's start-up as a chain of model events: log-in, start-game request, token loaded,
 * start-play request, ready to play. The steps that send a request first drop their own listener
 * and connect the next one, so the connection slots hold the chain's state. constructor makes the
 * menu and the cheat hook, and initUI places the menu once there is a stage. The object must be
 * owned by a shared_ptr before constructor runs, because its listeners refer to it weakly.
 */
#include "vuvizodizav/game/Game.hpp"

#include <any>

#include "platform/display/Stage.hpp"
#include "vuvizodizav/ICheat.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/IGameController.hpp"
#include "vuvizodizav/ISet3D.hpp"
#include "vuvizodizav/events/LoginEvent.hpp"
#include "vuvizodizav/events/PlayerInfoEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/managers/ElementManager.hpp"
#include "vuvizodizav/managers/ResizeManager.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/sound/SoundElement.hpp"
#include "vuvizodizav/utils/StageEvents.hpp"

namespace vuvizodizav::game {

using events::GameEvent;
using platform::core::Event;
using platform::display::DisplayObject;

// A null model or controller leaves the one set by the base in place.
Game::Game(std::shared_ptr<IVuvizoDizav> model, std::shared_ptr<IController> controller,
           std::string name)
    : GameElement(std::move(name), "Game") {
    // The base took the current model and controller; the game made these as its singletons.
    if (model)
        model_ = std::move(model);
    if (controller)
        controller_ = std::move(controller);
}

platform::core::ScopedConnection Game::listen(platform::core::EventDispatcher& on,
                                              const char* type) {
    // A weak reference keeps the listener from owning the game; a strong one would tie the game's
    // life to the model's listener list. The raw this is used only after the lock shows the game
    // still exists.
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    return on.addEventListener(
        type,
        [weak, this](Event& e) {
            if (weak.lock())
                update(e);
        },
        0, weak);
}

// Without a model the slot stays as it was.
void Game::listenOnModel(platform::core::ScopedConnection& slot, const char* type) {
    if (model_)
        slot = listen(*model_, type);
}

void Game::constructor() {
    Element::constructor();
    // Stays hidden until update handles GAME_SETUP_COMPLETE or READY_TO_PLAY.
    setVisible(false);
    transport_ = net::WebServiceWrapper::instance();
    addListeners();
    if (controller_) {
        ElementParams menu;
        menu.name = "menu_mc";
        // initElement returns a std::any. The pointer form of any_cast gives null on another type,
        // so a controller that makes no menu leaves menu_ empty instead of causing a throw; the
        // hook below works the same way.
        std::any made = controller_->initElement("Menu", menu);
        if (auto* object = std::any_cast<std::shared_ptr<DisplayObject>>(&made))
            menu_ = *object;
        // Stand-alone, the hook is always allowed.
        ElementParams hook;
        hook.target =
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(shared_from_this());
        std::any cheat = controller_->initElement("ICheat", hook);
        if (auto* made = std::any_cast<std::shared_ptr<ICheat>>(&cheat))
            cheat_ = *made;
    }
}

void Game::initUI() {
    auto* s = stage();
    auto game = std::dynamic_pointer_cast<IGame>(model_);
    // The view is kept even when there is no stage, but it is centred and added only with one.
    if (game && game->set3D()) {
        view3D_ = game->set3D()->view();
        if (view3D_ && s) {
            view3D_->setX(s->stageWidth() / 2);
            view3D_->setY(s->stageHeight() / 2);
            addChild(view3D_);
        }
    }
    if (menu_ && s) {
        menu_->setY(s->stageHeight() - MENU_OFFSET);
        addChild(menu_);
    }
}

void Game::addListeners() {
    listenOnModel(logIn_, vuvizodizav::events::LoginEvent::IN);
    listenOnModel(exitWithoutWrapper_, GameEvent::EXIT_WITHOUT_WRAPPER);
    listenOnModel(setupComplete_, GameEvent::GAME_SETUP_COMPLETE);
    // With no stage at this moment, no resize listener is made.
    if (auto* s = stage()) {
        std::weak_ptr<DisplayObject> weak = shared_from_this();
        resize_ = s->addEventListener(
            utils::StageEvents::RESIZE,
            [weak, this](Event& e) {
                if (weak.lock())
                    handle_resize(&e);
            },
            0, weak);
    }
}

void Game::endUI() {
    if (cheat_) {
        // The hook must drop its listeners before the reference goes, as it cannot be reached
        // through cheat_ afterwards.
        cheat_->removeListeners();
        cheat_.reset();
    }
}

// Cuts only log-in and resize; the other slots end when their step fires or in destroy.
void Game::removeListeners() {
    logIn_.disconnect();
    resize_.disconnect();
    managers::ResizeManager::clearAll();
}

void Game::update(Event& event) {
    const std::string& type = event.type();
    auto game = std::dynamic_pointer_cast<IGameController>(controller_);
    if (type == GameEvent::GAME_SETUP_COMPLETE) {
        if (model_) {
            GameEvent ready(GameEvent::READY_TO_PLAY);
            model_->dispatchEvent(ready);
        }
        if (onReadyToPlay_) {
            auto model = std::dynamic_pointer_cast<IGame>(model_);
            // The callback receives a null lobby when the model is not an IGame.
            onReadyToPlay_(model ? model->lobby() : nullptr);
        }
        setupComplete_.disconnect();
        setVisible(true);
    } else if (type == GameEvent::EXIT_WITHOUT_WRAPPER) {
        // Sent again from the game itself, so its own listeners need not know the model; the clone
        // leaves the model's event untouched.
        auto again = event.clone();
        dispatchEvent(*again);
    } else if (type == vuvizodizav::events::LoginEvent::IN) {
        logIn_.disconnect();
        // Two replies are possible from here: a loaded token moves the chain on, while a
        // broken-game update sends the start-game request once more and waits for the token again.
        // Both listeners are connected before the request goes out, so neither reply can be
        // missed.
        listenOnModel(brokenGame_, vuvizodizav::events::PlayerInfoEvent::BROKEN_GAME_UPDATE);
        listenOnModel(tokenLoaded_, GameEvent::USER_GAME_INSTANCE_TOKEN_LOADED);
        if (game)
            game->send_StartGame();
    } else if (type == vuvizodizav::events::PlayerInfoEvent::BROKEN_GAME_UPDATE) {
        brokenGame_.disconnect();
        listenOnModel(tokenLoaded_, GameEvent::USER_GAME_INSTANCE_TOKEN_LOADED);
        if (game)
            game->send_StartGame();
    } else if (type == GameEvent::USER_GAME_INSTANCE_TOKEN_LOADED) {
        tokenLoaded_.disconnect();
        listenOnModel(readyToPlay_, GameEvent::READY_TO_PLAY);
        if (game)
            game->send_StartPlayGame();
    } else if (type == GameEvent::READY_TO_PLAY) {
        readyToPlay_.disconnect();
        setVisible(true);
        auto again = event.clone();
        dispatchEvent(*again);
    } else {
        Element::update(event);
    }
}

void Game::destroy() {
    Element::destroy();
    managers::ElementManager::unmanage(this);
    model_.reset();
    controller_.reset();
    transport_.reset();
    menu_.reset();
    view3D_.reset();
    cheat_.reset();
    sounds_.reset();
    // Steps that never fired still have listeners on the model, which may outlive this game, as
    // model_ was only a shared reference to it. Slots already disconnected by update are cut again
    // here.
    for (auto* c : {&logIn_, &exitWithoutWrapper_, &setupComplete_, &brokenGame_, &tokenLoaded_,
                    &readyToPlay_, &resize_})
        c->disconnect();
}

}  // namespace vuvizodizav::game
