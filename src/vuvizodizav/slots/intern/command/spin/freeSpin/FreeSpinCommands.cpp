/*
 * Runs a free-spin series from its first win to its collect. A won record starts the count in
 * FreeSpinAutoPlayModel, whose delayed requests lead to a spin without a bet: the play action goes
 * out, the old stops are cleared, the count moves on and the reels start. A reply's win goes to
 * the credit model and, when lines are wanted, on to the line show. The commands share the
 * free-spin record and active flag of the slots model; the end clears both and shows the big win
 * held meanwhile. A resume must rebuild that state before it schedules the next spin.
 */
#include "vuvizodizav/slots/intern/command/spin/freeSpin/FreeSpinCommands.hpp"

#include <cstdlib>
#include <string>

#include "kx7/tools/sound/api/VO/KorvaVO.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slots/intern/command/SlotsController.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slots::intern::command::spin::freeSpin {

namespace {

namespace sig = signal;
using model::freeSpin::FreeSpinAutoPlayModel;
using model::spin::SpinResponseVO;
using ReelState = slotreels::api::impl::enums::ReelState;

constexpr double kNextFreeSpinSeconds = 0.9;
// A resumed series gives the player a moment before its next spin.
constexpr double kFreeSpinResumeDelaySeconds = 2;

template <class S>
void dispatch(platform::inject::Injector& in) {
    in.getInstance<S>()->dispatch();
}

// Null while the game state holds no reel manager, so the callers test the result before use.
std::shared_ptr<slotreels::api::impl::ReelsManager> reelsOf(platform::inject::Injector& in) {
    return in.getInstance<model::GameStateModel>()->reelManager();
}

// Null both when no controller is mapped and when the mapped one is not a SlotsController. The
// satisfies() test comes first, so an unmapped IController is not asked for.
std::shared_ptr<SlotsController> controllerOf(platform::inject::Injector& in) {
    if (!in.satisfies<IController>())
        return nullptr;
    return std::dynamic_pointer_cast<SlotsController>(in.getInstance<IController>());
}

// Reads the leading number and ignores what follows it, so "12.5x" gives 12.5; text that starts
// with no number gives 0.
double amount(const std::string& text) {
    return std::atof(text.c_str());
}

}  // namespace

WonFreeSpinCommand::WonFreeSpinCommand(platform::inject::Injector& in) : in_(in) {}

void WonFreeSpinCommand::execute() {
    // A missing record starts the count at 0 instead of being dereferenced.
    const auto& record = in_.getInstance<model::ISlotsModel>()->freeSpin();
    in_.getInstance<FreeSpinAutoPlayModel>()->start(record ? record->totalFreeSpinsRemaining : 0);
}

OnFreeSpinStartedCommand::OnFreeSpinStartedCommand(platform::inject::Injector& in) : in_(in) {}

void OnFreeSpinStartedCommand::execute() {
    // EndFreeSpinCommand turns the tips on again and restores the default background, so a change
    // to either has to be made in both commands.
    in_.getInstance<model::info::InfoModel>()->setTipEnabled(false);
    if (auto reels = reelsOf(in_))
        reels->setFreeSpinBackground();
}

TestFreeSpinAutoPlayCommand::TestFreeSpinAutoPlayCommand(platform::inject::Injector& in)
    : in_(in) {}

void TestFreeSpinAutoPlayCommand::execute() {
    auto freeSpins = in_.getInstance<FreeSpinAutoPlayModel>();
    // While a bonus game runs nothing is scheduled here; the series then needs another start, such
    // as the delayed request in FreeSpinResumedCommand.
    if (freeSpins->active() && !in_.getInstance<model::bonus::BonusModel>()->bonusActive())
        freeSpins->delayRequestFreeSpin(kNextFreeSpinSeconds);
}

RequestFreeSpinCommand::RequestFreeSpinCommand(platform::inject::Injector& in)
    : in_(in), context_(in.getInstance<platform::inject::Context>()) {}

void RequestFreeSpinCommand::execute() {
    auto reels = reelsOf(in_);
    if (!reels)
        return;
    if (reels->reelState() == ReelState::IDLE) {
        request();
        return;
    }
    // Kept until the reels rest; the context lets it go with the game.
    context_->detain(shared_from_this());
    // The connection belongs to this command, so a shared pointer in the handler would make the
    // command keep itself alive. The weak one leaves the context's hold as the one that counts.
    std::weak_ptr<Command> weak = weak_from_this();
    waiting_ = reels->stateChanged().add([this, weak] {
        // Holds the command through the rest of the handler, because release() below may drop the
        // last other reference to it.
        auto self = weak.lock();
        if (!self)
            return;
        // Changes to states other than IDLE leave the wait in place. The reels are looked up
        // afresh, since the manager may be gone by now.
        auto current = reelsOf(context_->injector());
        if (!current || current->reelState() != ReelState::IDLE)
            return;
        // The wait ends before the spin begins: request() moves the reels, and their next IDLE
        // would otherwise send a second play action.
        waiting_.disconnect();
        context_->release(this);
        request();
    });
}

void RequestFreeSpinCommand::request() {
    // This can run long after execute(), so the injector is reached through the context that the
    // command itself holds.
    auto& in = context_->injector();
    auto reels = reelsOf(in);
    if (!reels || reels->reelState() != ReelState::IDLE)
        return;
    if (auto controller = controllerOf(in))
        controller->send_PlayGame();
    // The last spin's stops must go before the reels start, or they would still be there to stop
    // on.
    reels->clearStops();
    const auto& record = in.getInstance<model::ISlotsModel>()->freeSpin();
    in.getInstance<FreeSpinAutoPlayModel>()->play(record ? record->totalFreeSpinsRemaining : 0);
    reels->startSpinning();
}

OnWonWhileFreeSpinCommand::OnWonWhileFreeSpinCommand(platform::inject::Injector& in) : in_(in) {
    // The payload is read on construction and only its flag is kept; without a payload no lines
    // are shown.
    auto vo = in.getInstance<sig::freeSpin::WonWhileFreeSpinVO>();
    showLines_ = vo && vo->showLines();
}

void OnWonWhileFreeSpinCommand::execute() {
    auto credits = in_.getInstance<model::credits::CreditModel>();
    auto record = in_.getInstance<SpinResponseVO>();
    // The total comes from the reply's own win field, not from a sum of its lines. It is set first
    // because the big-win step at the end reads it back from the credit model.
    credits->setWonCredits(amount(record->text(SpinResponseVO::Field::tWin)));
    const auto& config = in_.getInstance<model::ISlotsModel>()->gameConfiguration();
    if (config && config->mobileVersion)
        dispatch<sig::credits::ShowWiningsWhileFreeSpins>(in_);
    // A resumed series passes false and stops here: its win is restored, but neither the line show
    // nor the held big win is touched.
    if (!showLines_)
        return;
    auto lines = std::make_shared<model::winLine::vo::WonLines>();
    lines->reserve(record->wonLines().size());
    for (const auto& line : record->wonLines())
        lines->emplace_back(line.l, line.p, amount(line.w), line.m, line.b.value_or(""),
                            line.fsRemaining);
    in_.getInstance<sig::winLine::ShowWinningLine>()->dispatch(lines);
    // A big win inside the series is held for its end.
    in_.getInstance<sig::winLine::UpdateMaxFreeSpinWinTypeForAnimationSignal>()->dispatch(
        credits->wonCredits());
}

EndFreeSpinCommand::EndFreeSpinCommand(platform::inject::Injector& in) : in_(in) {}

void EndFreeSpinCommand::execute() {
    if (auto reels = reelsOf(in_))
        reels->setDefaultBackground();
    auto slots = in_.getInstance<model::ISlotsModel>();
    slots->setFreeSpin(nullptr);
    slots->setFreeSpinActive(false);
    auto credits = in_.getInstance<model::credits::CreditModel>();
    // A copy, since the model's own record is cleared below after the show has been dispatched.
    const model::credits::BigWinningVO held = credits->maxFreeSpinBigWinningInfoVO();
    if (held.maxWinningRhythm == "big" || held.maxWinningRhythm == "huge") {
        dispatch<sig::sounds::PlayMuteSpinSound>(in_);
        // While this flag is up, ShowWinLineOnceCommand plays no line sounds over the big win.
        in_.getInstance<model::winLine::WinLinesModel>()->setWinningNotificationActive(true);
        in_.getInstance<sig::winLine::ShowWinningAnimationSignal>()->dispatch(
            std::make_shared<model::credits::BigWinningVO>(held));
        // The held amount is formatted text, so it is parsed back to a number to find the class
        // that gives the sound its rhythm and length.
        const double value = credits->creditFormatter().parseNumber(held.maxWinningLineAmount);
        if (auto c = credits->getWinningVOForValue(value, true))
            in_.getInstance<sig::sounds::PlayWinningLinesSound>()->dispatch(
                std::make_shared<kx7::tools::sound::api::VO::KorvaVO>(c->rhythm(),
                                                                      double(c->duration())));
    }
    // Cleared even when nothing was shown, so that the next series starts without a held win.
    credits->setMaxFreeSpinBigWinningInfoVO({});
    in_.getInstance<model::info::InfoModel>()->setTipEnabled(true);
}

FreeSpinResumedCommand::FreeSpinResumedCommand(platform::inject::Injector& in) : in_(in) {}

void FreeSpinResumedCommand::execute() {
    auto vo = in_.getInstance<sig::spin::freeSpin::FreeSpinResumedVO>();
    if (!vo)
        return;
    auto logger = in_.getInstance<platform::inject::Logger>();
    // The replay has to come before the record is tested, because reading the reply is what fills
    // it. Without an action nothing is replayed and the record already in the model is used.
    if (auto controller = controllerOf(in_); controller && vo->action())
        controller->manual_PlayGame(vo->action());
    auto slots = in_.getInstance<model::ISlotsModel>();
    if (!slots->freeSpin()) {
        // The replayed reply was refused or names no free spin: nothing to go on with.
        logger->error("the resumed reply holds no free spin; play goes on as normal");
        return;
    }
    // The flag goes up before the signals below, so their listeners already find the series
    // active.
    slots->setFreeSpinActive(true);
    dispatch<sig::freeSpin::ReadyToContinueFreeSpins>(in_);
    dispatch<sig::freeSpin::WonFreeSpin>(in_);
    in_.getInstance<sig::freeSpin::WonWhileFreeSpin>()->dispatch(
        std::make_shared<sig::freeSpin::WonWhileFreeSpinVO>(false));
    if (auto reels = reelsOf(in_))
        reels->setFreeSpinBackground();
    auto messages = in_.getInstance<model::message::MessagesModel>();
    // With 7 spins left the placeholder in the "freeSpin" text becomes 7; with 0 left a separate
    // text is used.
    if (vo->freeSpinsRemaining() != 0) {
        messages->setGameStateMessage(
            model::message::replaceFirst(messages->getMessageByID("freeSpin"), "${toPlayFreeSpins}",
                                         std::to_string(vo->freeSpinsRemaining())));
    } else {
        messages->setGameStateMessage(messages->getMessageByID("noFreeSpins"));
    }
    // A multiplier of 1 changes no win, so the message is left alone.
    if (vo->bonusMultiplier() > 1) {
        messages->setBonusMult(vo->bonusMultiplier());
        messages->startMultiplierManually();
    }
    in_.getInstance<FreeSpinAutoPlayModel>()->delayRequestFreeSpin(kFreeSpinResumeDelaySeconds);
}

}  // namespace vuvizodizav::slots::intern::command::spin::freeSpin
