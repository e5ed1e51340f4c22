#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NumberFormatter.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"

namespace vuvizodizav::slots::intern::model::credits {

// The game's two bet kinds, as the configuration's gameType names them.
struct SlotGameType {
    static constexpr const char* TOTAL_BET = "totalBet";
    static constexpr const char* BET_PER_LINE = "betPerLine";
};

// The game's currency: balance units per currency unit and the culture to format it in.
class CurrencyVO {
  public:
    CurrencyVO(std::string sign, std::string code, std::string string, double creditsMultiplier,
               std::string culture)
        : sign_(std::move(sign)),
          code_(std::move(code)),
          string_(std::move(string)),
          creditsMultiplier_(creditsMultiplier),
          culture_(std::move(culture)) {}
    const std::string& sign() const { return sign_; }
    const std::string& code() const { return code_; }
    const std::string& string() const { return string_; }
    double creditsMultiplier() const { return creditsMultiplier_; }
    const std::string& culture() const { return culture_; }

  private:
    std::string sign_, code_, string_;
    double creditsMultiplier_;
    std::string culture_;
};

// One win class: wins from min to max percent of the total bet, both ends included.
class WinningVO {
  public:
    static constexpr const char* WIN_TYPE_WINLINE = "winline";
    static constexpr const char* WIN_TYPE_TOTAL_WIN = "totalWin";

    WinningVO(std::int32_t min, std::int32_t max, std::string rhythm, std::int32_t duration,
              std::int32_t duration1 = 0, std::string type = WIN_TYPE_WINLINE)
        : max_(max),
          min_(min),
          rhythm_(std::move(rhythm)),
          duration_(duration),
          duration1_(duration1 != 0 ? duration1 : duration),
          type_(std::move(type)) {}
    std::int32_t max() const { return max_; }
    std::int32_t min() const { return min_; }
    const std::string& rhythm() const { return rhythm_; }
    std::int32_t duration() const { return duration_; }
    std::int32_t duration1() const { return duration1_; }
    const std::string& type() const { return type_; }
    bool operator==(const WinningVO&) const = default;

  private:
    std::int32_t max_, min_;
    std::string rhythm_;
    std::int32_t duration_, duration1_;
    std::string type_;
};

// The money side of one running slot game: balance, win, bet, denominations, bet bounds and
// win classes. Every change the screen follows is announced on one of its signals.
class CreditModel {
  public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // A real as a whole 32-bit value: cut toward zero, saturated, 0 for not-a-number.
    static std::int32_t toInt32(double value);

    std::int32_t actualDenominationIndex() const { return actualDenominationIndex_; }
    void setActualDenominationIndex(std::int32_t index);

    double credits() const { return credits_; }
    void setCredits(double v);
    double currentCredits() const { return currentCredits_; }
    void setCurrentCredits(double v) { currentCredits_ = v; }
    double wonCredits() const { return wonCredits_; }
    void setWonCredits(double v);
    // The bet of the last sent spin in balance units.
    double lastBetWithDenomination() const { return lastBetWithDenomination_; }
    void setLastBetWithDenomination(double v) { lastBetWithDenomination_ = v; }
    // The bets with denomination placed since the game started.
    double totalBetWithDenominationPerSession() const { return totalBetPerSession_; }
    void setTotalBetWithDenominationPerSession(double v) { totalBetPerSession_ = v; }
    double betCredits() const { return betCredits_; }
    void setBetCredits(double v);

    std::int32_t bet() const { return bet_; }
    // Clamped to minBet and, when one is set, maxBet.
    void setBet(double v);
    std::int32_t maxBet() const { return maxBet_; }
    // 0 means no maximum and leaves the current one.
    void setMaxBet(double v);
    std::int32_t minBet() const { return minBet_; }
    void setMinBet(double v) { minBet_ = toInt32(v); }
    std::int32_t maxVisibleBet() const { return maxVisibleBet_; }
    void setMaxVisibleBet(double v) { maxVisibleBet_ = toInt32(v); }
    bool betMaxed() const { return betMaxed_; }
    void setBetMaxed(bool v) { betMaxed_ = v; }

    const std::optional<CurrencyVO>& currency() const { return currency_; }
    void setCurrency(CurrencyVO v) { currency_ = std::move(v); }

    double minDenomination() const { return minDenomination_; }
    const std::vector<double>& denominationsCollection() const { return denominations_; }
    void addDenomination(double value);
    // The selected value, or 0 when it is not a configured one (the selection stays).
    double setDenominationByValue(double value);
    double increaseDenomination();
    double decreaseDenomination();
    double denomination() const;

    double creditsWithDenomination() const;
    double betCreditsWithDenomination() const;
    // Amounts in the whole balance units the server counts in, whatever binary fractions
    // left: a balance pays the whole units it holds, a stake costs each unit it touches.
    static double balanceUnits(double amount);
    static double stakeUnits(double amount);
    // The balance against an amount of bet units, both in whole balance units: -1 below it, 0
    // equal, 1 above; what is not a number counts as below.
    int compareBalanceWith(double betUnits) const;
    bool insufficientBalance() const;

    void decreaseBetPerLine(const std::string& gameType);

    const std::optional<std::vector<WinningVO>>& winnings() const { return winnings_; }
    void addWinnings(WinningVO vo);
    std::optional<WinningVO> getWinningVOForValue(double amount, bool onlyTotalWin = false) const;
    // Throws when no class has the rhythm.
    std::optional<WinningVO> getWinningVoByRhythm(const std::string& rhythm) const;

    // Dispatches TweenCredits: the counters count credits up to the target and the win down.
    void startTweenCredits(double seconds, double responseCredits) {
        tweenCredits_->dispatch(seconds, responseCredits);
    }
    signal::credits::TweenCredits& tweenCredits() { return *tweenCredits_; }
    // A running count-up jumps to its end: its last update and its completion run.
    void finishCountUp();

    // The big win held while free spins or a bonus run.
    const BigWinningVO& maxFreeSpinBigWinningInfoVO() const { return heldBigWin_; }
    void setMaxFreeSpinBigWinningInfoVO(BigWinningVO v) { heldBigWin_ = std::move(v); }

    // "de_DE", shared with the credits counter, which sets it to whole numbers.
    platform::core::NumberFormatter& creditFormatter() { return creditFormatter_; }
    // The short form of a plain number ("125.000" -> "125K"); "" from 10^12 on.
    std::string formatNumberAddSimbol(const std::string& plain) const;
    // The plain number of a short form, as text.
    std::string formatNumberRemoveSimbol(const std::string& shortForm) const;

    platform::signals::Signal<>& updatedCreditValue() { return updatedCreditValue_; }
    platform::signals::Signal<>& updatedCredit() { return updatedCredit_; }
    platform::signals::Signal<>& updatedWon() { return updatedWon_; }
    platform::signals::Signal<>& updatedBetPerLine() { return updatedBetPerLine_; }
    platform::signals::Signal<>& updatedBetCredits() { return updatedBetCredits_; }

  private:
    double creditsMultiplier() const;
    std::int32_t actualDenominationIndex_ = 0;
    double credits_ = NaN, currentCredits_ = NaN, wonCredits_ = NaN, betCredits_ = NaN;
    double lastBetWithDenomination_ = 0;
    double totalBetPerSession_ = 0;
    std::int32_t bet_ = 0, maxBet_ = 0, minBet_ = 0, maxVisibleBet_ = 0;
    bool betMaxed_ = false;
    std::optional<CurrencyVO> currency_;
    double minDenomination_ = NaN;
    std::vector<double> denominations_;
    std::optional<std::vector<WinningVO>> winnings_;
    std::shared_ptr<signal::credits::TweenCredits> tweenCredits_ =
        std::make_shared<signal::credits::TweenCredits>();
    BigWinningVO heldBigWin_;
    platform::core::NumberFormatter creditFormatter_{"de_DE"};
    platform::signals::Signal<> updatedCreditValue_, updatedCredit_, updatedWon_,
        updatedBetPerLine_, updatedBetCredits_;
};

}  // namespace vuvizodizav::slots::intern::model::credits
