/*
 * Resolves a view and two models from the injector, then waits for the bonus suggestion signal and
 * hands the view the current animated message if a free spin or bonus is at its first step.
 * Nothing is subscribed until initialize runs.
 */
#include "vuvizodizav/slots/intern/view/message/MessageMediators.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"

namespace vuvizodizav::slots::intern::view::message {

GameSuggestionMessageMediator::GameSuggestionMessageMediator(platform::inject::Injector& in)
    : view_(in.getInstance<GameSuggestionMessage>()),
      messages_(in.getInstance<model::message::MessagesModel>()),
      game_(in.getInstance<model::ISlotsModel>()) {}

void GameSuggestionMessageMediator::initialize() {
    addListener(messages_->showBonusSuggestionMessage(), [this] {
        const auto& freeSpin = game_->freeSpin();
        const auto& bonus = game_->bonus();
        // Either object may be unset, so its presence is tested before isFirst; both are read
        // afresh on each signal.
        const bool starts = (freeSpin && freeSpin->isFirst) || (bonus && bonus->isFirst);
        if (starts)
            view_->onAddTweenMessage(messages_->currentAnimatedMessage().value_or(""));
    });
}

}  // namespace vuvizodizav::slots::intern::view::message
