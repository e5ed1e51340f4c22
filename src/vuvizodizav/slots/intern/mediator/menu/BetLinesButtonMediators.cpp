/*
 * Keeps the bet and lines buttons' labels in step with their models and stores choices made
 * through the selectors. The bet label has to wait for the reels: a change that comes from outside
 * the selector is marked pending and shown once the reels are idle. The lines label follows its
 * signal at once.
 */
#include "vuvizodizav/slots/intern/mediator/menu/BetLinesButtonMediators.hpp"

#include <cmath>

#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

namespace {
// The cast cuts the fraction towards zero, so 12.9 gives 12. NaN has no integer value, which is
// why initialize tests for it before the first refresh.
std::string plainText(double v) {
    std::string s = std::to_string(std::int64_t(v));
    return s;
}
}  // namespace

BetButtonMediator::BetButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<view::menu::button::BetButton>()),
      clicked_(in.getInstance<signal::menu::BetButtonClicked>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      settings_(in.getInstance<model::GameSettingsModel>()),
      state_(in.getInstance<model::GameStateModel>()),
      save_(in.getInstance<signal::SaveBetOnChangeSignal>()) {}

void BetButtonMediator::initialize() {
    if (const auto* record = model_->buttonVO(button_->name()))
        button_->setMinWidth(record->minWidth());
    button_->setClickedSignal(clicked_);
    addListener(credits_->updatedBetCredits(), [this] { onBetCredits(); });
    auto onReels = [this] {
        reels_ = state_->reelManager();
        if (reels_)
            addListener(reels_->stateChanged(), [this] { stateTest(); });
    };
    // The reel manager may not exist yet; in that case the same lambda runs once when it is
    // announced, and the state listener is added then.
    if (state_->reelManager())
        onReels();
    else
        keep(state_->reelsManagerReady().addOnce(onReels));
    if (!std::isnan(credits_->betCredits()))
        refresh();
}

void BetButtonMediator::refresh() {
    button_->setLabel(credits_->formatNumberAddSimbol(plainText(credits_->betCredits())));
}

// A change made with the bet selector active is shown, stored and then announced for saving, in
// that order. Another change is left pending, so a bet that alters during a spin keeps its old
// label until the reels stop. While firstUpdate_ holds, the label is refreshed straight away as
// well.
void BetButtonMediator::onBetCredits() {
    if (firstUpdate_)
        refresh();
    if (model_->betSelectorActive()) {
        refresh();
        settings_->setPlayerBet(credits_->bet());
        save_->dispatch();
    } else {
        pending_ = true;
        if (reels_)
            stateTest();
    }
}

// Runs on reel state changes and after a pending bet change. A call that finds nothing to show, or
// reels still moving, ends the first-update stage, and later changes then wait for idle reels.
void BetButtonMediator::stateTest() {
    if (reels_ && reels_->reelState() == slotreels::api::impl::enums::ReelState::IDLE && pending_) {
        refresh();
        pending_ = false;
    } else {
        firstUpdate_ = false;
    }
}

LinesButtonMediator::LinesButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<view::menu::button::LinesButton>()),
      clicked_(in.getInstance<signal::menu::LinesButtonClicked>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      settings_(in.getInstance<model::GameSettingsModel>()) {}

void LinesButtonMediator::initialize() {
    if (lines_->winLinesSelectable())
        button_->setClickedSignal(clicked_);
    else
        button_->setLocked(true);
    if (const auto* record = model_->buttonVO(button_->name()))
        button_->setMinWidth(record->minWidth());
    // Locked lines are still drawn opaque.
    button_->setAlpha(1);
    // The signal can carry a null line, which leaves the label alone. The id is stored as the
    // player's choice just while the lines selector is active, so changes from elsewhere don't
    // overwrite it.
    addListener(*lines_->updatedWinLineSignal(),
                [this](const std::shared_ptr<model::winLine::WinLineVO>& l) {
                    if (!l)
                        return;
                    button_->setLabel(l->id());
                    if (model_->linesSelectorActive())
                        settings_->setPlayerLine(l->id());
                });
    // The listener covers later changes, so a line chosen before this point has to be shown here.
    if (!lines_->actualWinLineId().empty())
        button_->setLabel(lines_->actualWinLineId());
}

}  // namespace vuvizodizav::slots::intern::mediator::menu
