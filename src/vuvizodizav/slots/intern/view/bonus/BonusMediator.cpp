/*
 * Links a running bonus game to the signals of the slot game around it. The bonus game first
 * reports that it is ready; only then are its requests passed on to the server signal and its end
 * listened for. The bonus model's ready flag is shared state: it is set on readiness, keeps the
 * subscriptions single, and is cleared at the end, before the finish is announced.
 */
#include "vuvizodizav/slots/intern/view/bonus/BonusMediator.hpp"

#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"

namespace vuvizodizav::slots::intern::view::bonus {

// The idle model is optional, so the injector is asked whether it has one, and later uses check
// for null.
BonusMediator::BonusMediator(platform::inject::Injector& in)
    : game_(in.getInstance<slots::bonus::ISlotBonusGame>()),
      model_(in.getInstance<model::bonus::BonusModel>()),
      idle_(in.satisfies<model::ideable::IdleableModel>()
                ? in.getInstance<model::ideable::IdleableModel>()
                : nullptr),
      request_(in.getInstance<signal::bonus::BonusServerRequest>()),
      finished_(in.getInstance<signal::bonus::BonusFinished>()),
      logger_(in.getInstance<platform::inject::Logger>()) {}

// Without a bonus game nothing is subscribed and the game isn't marked busy. The busy mark set
// here is taken back in onEnded.
void BonusMediator::initialize() {
    if (!game_)
        return;
    if (auto ready = game_->readyToAdd())
        addListener(*ready, [this] { onReady(); });
    if (idle_)
        idle_->onIdleStateChanged(false);
}

void BonusMediator::onReady() {
    // A second readiness of the same game subscribes nothing twice.
    auto model = model_;
    if (!model->isReadyToAdd()) {
        if (auto requests = game_->sendGameRequest())
            addListener(*requests, [this](pugi::xml_node request) {
                logger_->debug("bonus request: " + platform::core::Xml::serialize(request));
                request_->dispatch(std::make_shared<signal::bonus::BonusRequestVO>(request));
            });
        if (auto ended = game_->bonusGameEnded())
            addListener(*ended, [this] { onEnded(); });
    }
    // Set after the check above, which relies on it to tell a first readiness from a repeated one.
    model->setIsReadyToAdd(true);
}

// The idle state and both model flags are reset before the dispatch, so the listeners of the
// finish already see the bonus as over.
void BonusMediator::onEnded() {
    // The end is heard once, however often the bonus game announces it.
    if (ended_)
        return;
    ended_ = true;
    if (idle_)
        idle_->onIdleStateChanged(true);
    model_->setIsReadyToAdd(false);
    model_->setGameCalledForBonus(false);
    // The end unmaps this mediator: the signal is held here, not by it.
    auto finished = finished_;
    finished->dispatch();
}

}  // namespace vuvizodizav::slots::intern::view::bonus
