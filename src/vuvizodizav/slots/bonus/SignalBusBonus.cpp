/*
 * Holds the wiring that adapters share between a model and controller pair and the slot host. A
 * derived constructor calls take() first, because the signals the host asks for are copied there.
 * Replies then flow to the controller until end() resets it and releases both.
 */
#include "vuvizodizav/slots/bonus/SignalBusBonus.hpp"

#include "platform/display/Stage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Platform.hpp"

namespace vuvizodizav::slots::bonus {

void SignalBusBonus::take(
    std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Model> model,
    std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Controller> controller) {
    model_ = std::move(model);
    controller_ = std::move(controller);
    model_->platform = game::bonusGames::slotGames::bonusMVC::Platform::PLATFORM_MOBILE;
    controller_->setEndOwner(life_);
    // These copies keep the signals alive after end() has released the model, so the host still
    // gets the same objects.
    ended_ = model_->bonusGameEndedSignal();
    requests_ = model_->gameRequestSignal();
}

std::shared_ptr<BonusSignal> SignalBusBonus::bonusGameEnded() {
    return ended_;
}

std::shared_ptr<BonusRequestSignal> SignalBusBonus::sendGameRequest() {
    return requests_;
}

void SignalBusBonus::serverUpdate(pugi::xml_node reply) {
    // The local copy keeps the controller alive through the call, even if handling the reply leads
    // to end(); after end() replies are dropped.
    if (auto controller = controller_)
        controller->onServerResponse(reply);
}

void SignalBusBonus::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    Main::setDisplayFramework(std::move(layer));
}

void SignalBusBonus::end() {
    // Leaving with its slot game: an end notice still due goes with it.
    life_ = std::make_shared<int>(0);
    if (auto controller = controller_)
        controller->reset();
    model_.reset();
    controller_.reset();
}

}  // namespace vuvizodizav::slots::bonus
