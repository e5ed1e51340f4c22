/*
 * Keeps balance, win, bet and denomination, and dispatches a signal after storing a change so that
 * listeners read the new value. Stake checks convert bet units through the selected denomination
 * into whole balance units before comparing. Unset amounts are NaN and flow through the
 * arithmetic, so the comparisons are written with that in mind. Denominations and win classes are
 * searched in the order they were added.
 */
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace vuvizodizav::slots::intern::model::credits {

namespace {
std::string numberText(double v) {
    // to_string writes six decimals, so 0.05 arrives as "0.050000" and leaves as "0.05", while 5
    // shrinks to "5." and then "5".
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}
}  // namespace

std::int32_t CreditModel::toInt32(double value) {
    if (std::isnan(value))
        return 0;
    double cut = std::trunc(value);
    // Both bounds are tested before the cast, because casting a double outside the 32-bit range is
    // undefined. Infinities end up here too.
    if (cut >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (cut <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cut);
}

void CreditModel::setActualDenominationIndex(std::int32_t index) {
    // The index is stored unchecked; denomination() answers NaN for one outside the list.
    actualDenominationIndex_ = index;
    updatedCreditValue_.dispatch();
}

void CreditModel::setCredits(double v) {
    credits_ = v;
    updatedCredit_.dispatch();
}

void CreditModel::setWonCredits(double v) {
    wonCredits_ = v;
    updatedWon_.dispatch();
}

void CreditModel::setBetCredits(double v) {
    // NaN never equals itself, so without the second test storing NaN over NaN would announce a
    // change each time.
    if (v == betCredits_ || (std::isnan(v) && std::isnan(betCredits_)))
        return;
    betCredits_ = v;
    updatedBetCredits_.dispatch();
}

void CreditModel::setBet(double v) {
    std::int32_t bet = toInt32(v);
    // A saved or stepped bet never leaves the level's bounds.
    if (maxBet_ != 0 && bet > maxBet_)
        bet = maxBet_;
    // Runs after the upper bound, so the minimum wins if the two ever cross.
    if (bet < minBet_)
        bet = minBet_;
    bet_ = bet;
    // Reaching the maximum only raises the flag; a later lower bet does not clear it here,
    // decreaseBetPerLine() does.
    if (maxBet_ != 0 && bet_ == maxBet_)
        betMaxed_ = true;
    updatedBetPerLine_.dispatch();
}

void CreditModel::setMaxBet(double v) {
    std::int32_t max = toInt32(v);
    // Anything that cuts to 0, such as 0.9 or NaN, is ignored too. The current bet is not clamped
    // again until the next setBet().
    if (max != 0)
        maxBet_ = max;
}

void CreditModel::addDenomination(double value) {
    if (std::find(denominations_.begin(), denominations_.end(), value) != denominations_.end()) {
        platform::core::trace("The value added (value:\"" + numberText(value) +
                              "\") to the denominations Collection is already saved");
        return;
    }
    // The minimum starts as NaN, and no value is less than NaN, so the first one needs the empty
    // test.
    if (denominations_.empty() || value < minDenomination_)
        minDenomination_ = value;
    denominations_.push_back(value);
}

double CreditModel::setDenominationByValue(double value) {
    // Matches by exact equality, so the value must be the very double that was added.
    auto it = std::find(denominations_.begin(), denominations_.end(), value);
    if (it == denominations_.end()) {
        platform::core::trace("on setDenominationByValue() method the value:" + numberText(value) +
                              " is not in the collection.");
        return 0;
    }
    setActualDenominationIndex(std::int32_t(it - denominations_.begin()));
    return value;
}

double CreditModel::increaseDenomination() {
    std::int32_t last = std::int32_t(denominations_.size()) - 1;
    setActualDenominationIndex(std::min(actualDenominationIndex_ + 1, std::max(last, 0)));
    // A step the balance cannot pay for is taken back, so listeners then hear two index changes.
    if (insufficientBalance())
        return decreaseDenomination();
    return denomination();
}

double CreditModel::decreaseDenomination() {
    setActualDenominationIndex(std::max(actualDenominationIndex_ - 1, 0));
    return denomination();
}

double CreditModel::denomination() const {
    if (actualDenominationIndex_ < 0 ||
        std::size_t(actualDenominationIndex_) >= denominations_.size())
        return NaN;
    return denominations_[std::size_t(actualDenominationIndex_)];
}

double CreditModel::creditsMultiplier() const {
    double multiplier = currency_ ? currency_->creditsMultiplier() : 100;
    // A multiplier missing from the lobby's currency, or below 1, would blow the balance up.
    if (!(multiplier >= 1))
        multiplier = 1;
    return multiplier;
}

double CreditModel::creditsWithDenomination() const {
    // Balance units to bet units: 1000 at denomination 0.05 and multiplier 100 gives 200.
    return credits_ / denomination() / creditsMultiplier();
}

int CreditModel::compareBalanceWith(double betUnits) const {
    const double balance = balanceUnits(credits_);
    const double stake = stakeUnits(betUnits * denomination() * creditsMultiplier());
    // The negated test sends NaN on either side to -1.
    if (!(balance >= stake))
        return -1;
    return balance > stake ? 1 : 0;
}

namespace {
// What arithmetic on binary fractions leaves beside a whole number.
double noise(double amount) {
    // The relative part takes over above a million, where the error of a double outgrows the fixed
    // 1e-6.
    return std::max(1e-6, std::fabs(amount) * 1e-12);
}
}  // namespace

double CreditModel::balanceUnits(double amount) {
    // The noise is added before the floor, so 14.9999999 counts as 15 while 14.9 stays 14.
    return std::isfinite(amount) ? std::floor(amount + noise(amount)) : amount;
}

double CreditModel::stakeUnits(double amount) {
    // The mirror case: 15.0000001 costs 15, but 15.2 costs 16.
    return std::isfinite(amount) ? std::ceil(amount - noise(amount)) : amount;
}

double CreditModel::betCreditsWithDenomination() const {
    // A denomination such as 0.05 has no exact binary value: the bet is a whole number of
    // balance units, as the server counts it.
    return stakeUnits(betCredits_ * denomination() * 100);
}

bool CreditModel::insufficientBalance() const {
    // False while an amount is still NaN, since the comparison then fails.
    return betCreditsWithDenomination() > balanceUnits(credits_ + wonCredits_);
}

void CreditModel::decreaseBetPerLine(const std::string& gameType) {
    if (bet_ > minBet_) {
        if (gameType == SlotGameType::BET_PER_LINE) {
            // The line count is recovered from the total before setBet() changes bet_. With bet
            // 10, total 200, minimum 1 and 100 credits, there are 20 lines and 5 is affordable per
            // line, so the bet drops to 5 and the total to 100. With 190 credits 9.5 is
            // affordable, the gap is within the minimum, and the bet just steps to 9.
            double lines = std::max(0.0, std::trunc(betCredits_ / bet_));
            double affordable = credits_ / lines;
            if (bet_ - affordable > minBet_) {
                if (credits_ > minBet_)
                    setBet(affordable);
                else
                    setBet(minBet_);
            } else {
                setBet(bet_ - 1);
            }
            setBetCredits(bet_ * lines);
        } else if (gameType == SlotGameType::TOTAL_BET) {
            // The bet is the whole stake here. With bet 50 and minimum 10, 30 credits lower it to
            // 30, while 45 credits leave a gap of only 5 and it drops by the minimum to 40.
            double next = bet_ - credits_ > minBet_ ? (credits_ > minBet_ ? credits_ : minBet_)
                                                    : double(bet_ - minBet_);
            setBet(next);
            setBetCredits(bet_);
        }
    }
    // Cleared last, because setBet() above may raise it again, and also when the bet was already
    // at its minimum.
    betMaxed_ = false;
}

void CreditModel::finishCountUp() {
    platform::tween::finishTweensOf(this);
}

void CreditModel::addWinnings(WinningVO vo) {
    // The list exists only from the first class on; until then both lookups return nothing without
    // a trace or a throw.
    if (!winnings_)
        winnings_.emplace();
    winnings_->push_back(std::move(vo));
}

std::optional<WinningVO> CreditModel::getWinningVOForValue(double amount, bool onlyTotalWin) const {
    if (!winnings_)
        return std::nullopt;
    // A win of 500 on a bet of 100 is 500 percent. A bet of 0 gives infinity or NaN, which no
    // class contains.
    double pct = amount / betCredits_ * 100;
    for (const WinningVO& w : *winnings_) {
        if (onlyTotalWin && w.type() != WinningVO::WIN_TYPE_TOTAL_WIN)
            continue;
        // Both ends count, so a percentage shared by two classes goes to the one added first.
        if (w.min() <= pct && pct <= w.max())
            return w;
    }
    platform::core::trace(
        "winning amount doesn't belong to any of winning. Check xml for parameters");
    return std::nullopt;
}

std::optional<WinningVO> CreditModel::getWinningVoByRhythm(const std::string& rhythm) const {
    if (!winnings_)
        return std::nullopt;
    for (const WinningVO& w : *winnings_)
        if (w.rhythm() == rhythm)
            return w;
    throw platform::core::Error("winning is missing for : " + rhythm);
}

std::string CreditModel::formatNumberAddSimbol(const std::string& plain) const {
    const double n = std::strtod(plain.c_str(), nullptr);
    auto shortened = [&](double unit, const char* symbol) {
        // Rounds to two decimals: 1234567 in millions becomes 1.23. The unit is chosen before
        // rounding, so 999999 shows as 1000 with "K".
        const double v = std::floor(n / unit * 100 + 0.5) / 100;
        return creditFormatter_.formatNumber(v) + symbol;
    };
    if (n < 1e5)
        return creditFormatter_.formatNumber(n);
    if (n < 1e6)
        return shortened(1e3, "K");
    if (n < 1e9)
        return shortened(1e6, "M");
    if (n < 1e12)
        return shortened(1e9, "B");
    return {};
}

std::string CreditModel::formatNumberRemoveSimbol(const std::string& shortForm) const {
    double n = creditFormatter_.parseNumber(shortForm);
    if (shortForm.find('B') != std::string::npos)
        n *= 1e9;
    else if (shortForm.find('M') != std::string::npos)
        n *= 1e6;
    else if (shortForm.find('K') != std::string::npos)
        n *= 1e3;
    // The digits dropped by shortening stay lost: 1.23 with "M" returns "1230000", not 1234567.
    // Rounding to hundredths removes what the multiplication left behind.
    return numberText(std::round(n * 100) / 100);
}

}  // namespace vuvizodizav::slots::intern::model::credits
