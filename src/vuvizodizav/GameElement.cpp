/*
 * Runs a game root through registration, set-up and teardown. Construction registers it with
 * GameManager alone; gameSetupComplete() adds it to ElementManager and announces this on the
 * model. destroyGame() then clears the root and the shared services around it, ending with the
 * controller and the model.
 */
#include "vuvizodizav/GameElement.hpp"

#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/managers/ElementManager.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/managers/ResizeManager.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/mapping/ElementMappingManager.hpp"
#include "vuvizodizav/utils/mapping/Map.hpp"

namespace vuvizodizav {

GameElement::GameElement(std::string name, std::string type)
    : Element(std::move(name), Registration::None), type_(std::move(type)) {
    managers::GameManager::manage(*this, type_);
}

GameElement::~GameElement() {
    // The game manager holds the root by reference only.
    if (managers::GameManager::managedElement() == this)
        managers::GameManager::unmanage(*this);
}

void GameElement::gameSetupComplete() {
    // Joining comes before the event, so listeners meet a root that ElementManager already
    // manages.
    managers::ElementManager::manage(this);
    if (model_) {
        game::events::GameEvent complete(game::events::GameEvent::GAME_SETUP_COMPLETE);
        model_->dispatchEvent(complete);
    }
}

void GameElement::leaveManagers() {
    if (managers::GameManager::managedElement() == this)
        managers::GameManager::unmanage(*this);
    // ElementManager is not left here; the base destructor does that.
    utils::mapping::ElementMappingManager::unmanage(*this);
}

void GameElement::destroyGame() {
    // Cancelled first, so no pending call can fire into a half-destroyed game.
    platform::tween::cancelAllDelayedCalls();
    managers::ResizeManager::clearAll();
    destroy();
    utils::Buffer::empty();
    utils::mapping::Map::destroyAll();
    net::WebServiceWrapper::instance()->destroy();
    net::BasicMessage::instance()->destroy();
    // destroy() has already reset model_ and controller_, so both are fetched again through
    // instance().
    if (auto controller = mvc::Controller::instance())
        controller->destroy();
    if (auto model = mvc::Model::instance())
        model->destroy();
}

}  // namespace vuvizodizav
