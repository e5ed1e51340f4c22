#include "vuvizodizav/slots/intern/view/bonus/BonusMediator.hpp"

#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"

namespace vuvizodizav::slots::intern::view::bonus {

BonusMediator::BonusMediator(platform::inject::Injector& in)
    : in_(in), game_(in.getInstance<slots::bonus::ISlotBonusGame>()) {}

void BonusMediator::initialize() {
    if (!game_)
        return;
    if (auto ready = game_->readyToAdd())
        addListener(*ready, [this] { onReady(); });
    if (in_.satisfies<model::ideable::IdleableModel>())
        in_.getInstance<model::ideable::IdleableModel>()->onIdleStateChanged(false);
}

void BonusMediator::onReady() {
    // A second readiness of the same game subscribes nothing twice.
    auto model = in_.getInstance<model::bonus::BonusModel>();
    if (!model->isReadyToAdd()) {
        if (auto requests = game_->sendGameRequest())
            addListener(*requests, [this](pugi::xml_node request) {
                in_.getInstance<platform::inject::Logger>()->debug(
                    "bonus request: " + platform::core::Xml::serialize(request));
                in_.getInstance<signal::bonus::BonusServerRequest>()->dispatch(
                    std::make_shared<signal::bonus::BonusRequestVO>(request));
            });
        if (auto ended = game_->bonusGameEnded())
            addListener(*ended, [this] { onEnded(); });
    }
    model->setIsReadyToAdd(true);
}

void BonusMediator::onEnded() {
    // The end is heard once, however often the bonus game announces it.
    if (ended_)
        return;
    ended_ = true;
    if (in_.satisfies<model::ideable::IdleableModel>())
        in_.getInstance<model::ideable::IdleableModel>()->onIdleStateChanged(true);
    auto model = in_.getInstance<model::bonus::BonusModel>();
    model->setIsReadyToAdd(false);
    model->setGameCalledForBonus(false);
    in_.getInstance<signal::bonus::BonusFinished>()->dispatch();
}

}  // namespace vuvizodizav::slots::intern::view::bonus
