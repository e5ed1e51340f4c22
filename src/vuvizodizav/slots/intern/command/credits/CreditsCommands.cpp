/*
 * Changes the shared credit and win-line models on the player's requests and moves a win into the
 * balance shown. The bet commands take their models from the injector when they are built and read
 * the game's bet kind anew on each run, since a bet counts per line in one kind and as the whole
 * stake in the other. Where a bet may no longer fit the balance, the max-bet, collect and count-up
 * commands dispatch CheckCredits instead of shrinking the bet themselves. After a collect the
 * shown credits count up first, and the count's completion goes on with autoplay and the next
 * spin.
 */
#include "vuvizodizav/slots/intern/command/credits/CreditsCommands.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/command/credits/vo/RequestMaxBetVO.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::command {

using model::credits::CreditModel;
using model::credits::SlotGameType;

bool reelsIdle(platform::inject::Injector& in) {
    using slotreels::api::impl::ReelsManager;
    if (!in.satisfies<ReelsManager>())
        return true;
    auto reels = in.getInstance<ReelsManager>();
    // A null facade counts as idle too, so a caller waiting for the reels is not held up by their
    // absence.
    return !reels || reels->reelState() == "IDLE";
}

BetCommandBase::BetCommandBase(platform::inject::Injector& in)
    : in_(in),
      credits_(in.getInstance<CreditModel>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      winLines_(in.getInstance<model::winLine::WinLinesModel>()) {}

std::string BetCommandBase::slotGameType() const {
    auto c = model_ ? model_->gameConfiguration() : nullptr;
    return c ? c->slotGameType : std::string();
}

// Raises the bet by one step if the balance comparison for the new stake is positive; at zero or
// below the bet stays. A bet kind other than the two named here changes nothing.
void IncreaseBetCommand::execute() {
    auto& c = *credits_;
    if (c.bet() >= c.maxBet())
        return;
    const std::string type = slotGameType();
    if (type == SlotGameType::BET_PER_LINE) {
        // Worked out in double so that neither the + 1 nor the product can overflow an int. With
        // 10 lines and a bet of 2, the stake tested is 10 * 3 = 30.
        const std::int32_t total =
            CreditModel::toInt32(double(winLines_->selectedCount()) * (double(c.bet()) + 1));
        if (c.compareBalanceWith(total) > 0) {
            c.setBet(c.bet() + 1);
            c.setBetCredits(total);
        }
    } else if (type == SlotGameType::TOTAL_BET) {
        // A total bet climbs in steps of the smallest bet: from 20 with a minimum of 10, the stake
        // tested is 30.
        const double next = double(c.bet()) + c.minBet();
        if (c.compareBalanceWith(next) > 0) {
            c.setBet(next);
            // The model keeps the bet within its bounds; the total follows what it kept.
            c.setBetCredits(c.bet());
        }
    }
}

void DecreaseBetCommand::execute() {
    credits_->decreaseBetPerLine(slotGameType());
}

void IncreaseCreditValueCommand::execute() {
    credits_->increaseDenomination();
}

void DecreaseCreditValueCommand::execute() {
    credits_->decreaseDenomination();
}

RequestMaxBetCommand::RequestMaxBetCommand(platform::inject::Injector& in)
    : BetCommandBase(in), request_(in.getInstance<credits::vo::RequestMaxBetVO>()) {}

// max is looked at before min, and spin comes last so that the spin goes out with the bet just
// chosen. With all three flags false nothing happens.
void RequestMaxBetCommand::execute() {
    if (!request_)
        return;
    auto& c = *credits_;
    const bool totalBet = slotGameType() == SlotGameType::TOTAL_BET;
    const std::int32_t lines = std::int32_t(winLines_->length());
    const double balance = c.creditsWithDenomination();
    // Without lines the shares per line below would divide by zero, so such a request can only be
    // served as a min-bet one.
    if (request_->max && lines > 0) {
        // A total bet is the whole stake already; a bet per line is multiplied. A maximum of 5 on
        // 20 lines costs 5 in the first kind and 100 in the second.
        const double stake = totalBet ? double(c.maxBet()) : double(c.maxBet()) * lines;
        if (stake > balance) {
            // Both searches stop at their smallest value: one line, one step above nothing.
            std::int32_t n = lines;
            // Lines give way first, until the balance covers one credit on each: a balance of 12
            // with 20 lines leaves 12.
            while (n > 1 && balance < n)
                --n;
            // Now the bet per line gives way. Total bet, maximum 100, minimum 20, 20 lines,
            // balance 50: perLine starts at 5 with a step of 1 and falls past 80 and 60 to 2,
            // where 20 * 2 = 40 fits, so the bet becomes 40 on 20 lines.
            double perLine = totalBet ? double(c.maxBet()) / lines : double(c.maxBet());
            const double step = totalBet ? double(c.minBet()) / lines : 1.0;
            const double floor = totalBet ? step : std::max(1.0, double(c.minBet()));
            // A minimum bet of 0 makes the step 0, and perLine would then never fall and the loop
            // never end.
            if (step > 0)
                while (perLine - step >= floor && balance < std::trunc(n * perLine))
                    perLine -= step;
            if (balance < std::trunc(n * perLine)) {
                // Not even the smallest bet: select it and let the balance check say so.
                c.setBet(c.minBet());
                winLines_->setWinLineById(totalBet ? std::to_string(lines) : "1");
                if (totalBet)
                    c.setBetCredits(c.bet());
                in_.getInstance<signal::credits::CheckCredits>()->dispatch();
            } else {
                c.setBet(totalBet ? std::trunc(n * perLine) : std::trunc(perLine));
                winLines_->setWinLineById(std::to_string(n));
            }
        } else {
            c.setBet(c.maxBet());
            winLines_->setWinLineById(std::to_string(lines));
        }
    } else if (request_->min) {
        c.setBet(c.minBet());
        if (totalBet)
            c.setBetCredits(c.bet());
        else
            winLines_->setWinLineById("1");
    }
    if (request_->spin)
        in_.getInstance<signal::spin::RequestSpin>()->dispatch();
}

// Makes the stake fit the balance in a fixed order: denomination, then bet, then number of lines,
// each loop ending as soon as the balance suffices. NoMoreCredits goes out only if the stake is
// still too high after all three.
void CheckCreditsCommand::execute() {
    auto& c = *credits_;
    if (!c.insufficientBalance())
        return;
    model_->setIsAutoSet(true);
    while (c.insufficientBalance() && c.denomination() > c.minDenomination() &&
           c.actualDenominationIndex() > 0)
        c.decreaseDenomination();
    const std::string type = slotGameType();
    while (c.insufficientBalance() && c.bet() > c.minBet()) {
        // The model may leave the bet where it was; without this comparison the loop would then
        // run forever.
        const std::int32_t before = c.bet();
        c.decreaseBetPerLine(type);
        if (c.bet() >= before)
            break;
    }
    while (c.insufficientBalance() && winLines_->selectedCount() > 1)
        winLines_->setPreviousWinLine(false);
    if (c.insufficientBalance()) {
        in_.getInstance<signal::credits::NoMoreCredits>()->dispatch();
        platform::core::trace("[CheckCreditsCommand] noMoreCredits");
    }
}

// The length is that of the shortest text for the number, a decimal point included: 250 has 3
// characters and takes 1 second, 1500 and 12.5 have 4 and take 2. A win that is not finite counts
// as 3 characters.
double CollectCreditsCommand::countUpSeconds(double wonCredits) {
    char text[64];
    std::size_t length = 3;  // "NaN"
    if (std::isfinite(wonCredits)) {
        auto [end, ec] = std::to_chars(text, text + sizeof text, wonCredits);
        length = ec == std::errc() ? std::size_t(end - text) : 1;
    }
    return double((length >> 2) + 1);
}

void CollectCreditsCommand::execute() {
    auto& c = *credits_;
    // The last good reply's balance; before any reply carried one the balance shown stays.
    double target = c.credits();
    if (in_.satisfies<model::spin::SpinResponseVO>())
        if (const std::string& balance = in_.getInstance<model::spin::SpinResponseVO>()->text(
                model::spin::SpinResponseVO::Field::credits);
            !balance.empty())
            target = std::atof(balance.c_str());
    // The next spin is offered right after the count-up starts, not when it ends. During a
    // free-spin series neither signal is sent.
    c.startTweenCredits(countUpSeconds(c.wonCredits()), target);
    if (!model_->freeSpinActive()) {
        in_.getInstance<signal::spin::ReadyToSpin>()->dispatch();
        in_.getInstance<signal::credits::CheckCredits>()->dispatch();
    }
}

// The balance is checked before autoplay is tested and again after the ready signal. ReadyToSpin
// is held back while the reels turn, and the free-spin series is ended from here only when a
// configuration exists and is not the mobile one.
void TweenCreditsCompleteCommand::execute() {
    auto checkCredits = in_.getInstance<signal::credits::CheckCredits>();
    checkCredits->dispatch();
    in_.getInstance<signal::autoPlay::TestAutoPlay>()->dispatch();
    if (reelsIdle(in_))
        in_.getInstance<signal::spin::ReadyToSpin>()->dispatch();
    checkCredits->dispatch();
    in_.getInstance<signal::sounds::PlayCollectSound>()->dispatch();
    auto config = model_->gameConfiguration();
    if (config && !config->mobileVersion && model_->freeSpinActive())
        in_.getInstance<signal::spin::freeSpin::EndFreeSpin>()->dispatch();
}

}  // namespace vuvizodizav::slots::intern::command
