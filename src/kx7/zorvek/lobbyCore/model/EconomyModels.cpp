/*
 * Reads and formats credit amounts and runs the free-credits and bonus countdowns. Both countdowns
 * count 1000 ms ticks instead of reading a clock, so the time left is the given value minus the
 * ticks since. FreeCreditsModel makes a new timer for each value and at zero asks for new free
 * credits; BonusTimeModel lets one timer run on and remembers the tick at which each wait began.
 * The timer callbacks capture the model's plain pointer, so each model owns its timers.
 */
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"

#include <climits>
#include <cmath>
#include <cstdio>

#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Scheduler.hpp"

namespace kx7::zorvek::lobbyCore::model {

bool validCredits(double value) {
    return std::isfinite(value) && value >= 0;
}

std::optional<double> creditsFrom(std::string_view text) {
    // Empty or blank text counts as a balance of 0, which callers can tell from the empty result
    // for unreadable text.
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        return 0.0;
    }
    const auto value = platform::core::wholeNumber(text);
    if (!value || !validCredits(*value)) {
        return std::nullopt;
    }
    return std::trunc(*value);
}

std::string wholeText(double value) {
    char text[40];
    // Truncated first because "%.0f" rounds: 36000.9 would otherwise give "36001".
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value));
    return text;
}

std::string groupedCredits(double value) {
    static const platform::core::NumberFormatter format = [] {
        platform::core::NumberFormatter f("de_DE");
        f.setFractionalDigits(0);
        return f;
    }();
    // NaN and infinities show as "0"; 1234.5 rounds to 1235 and shows as "1.235".
    return format.formatNumber(std::isfinite(value) ? std::round(value) : 0);
}

FreeCreditsModel::FreeCreditsModel(platform::inject::Injector& in)
    : mUserModel(in.getInstance<UserModel>()),
      mModelUpdated(in.getInstance<signal::FreeCreditsModelUpdated>()),
      mReady(in.getInstance<signal::FreeCreditsReady>()),
      mCheckNew(in.getInstance<signal::CheckNewFreeCredits>()),
      mContentReady(in.getInstance<signal::MainContentContainerInitialized>()) {}

// Defined here, not in the header, because the header only forward-declares Timer and deleting the
// unique_ptr's timer needs the full type. The same goes for BonusTimeModel.
FreeCreditsModel::~FreeCreditsModel() = default;

bool FreeCreditsModel::counting() const {
    return mTimer && mTimer->running();
}

// A value of 0 or less is accepted and runs out on the first tick, not within this call.
void FreeCreditsModel::setRemainingTime(std::int32_t seconds) {
    mRemainingTime = seconds;
    mTicks = 0;
    // Made anew, so it runs on the clock installed by then.
    mTimer =
        std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(), kTickMs, 0);
    mTimer->onTick = [this] { onTick(); };
    mTimer->start();
}

void FreeCreditsModel::awaitRemainingTime() {
    mTimer.reset();
    mIsReady = false;
}

void FreeCreditsModel::onTick() {
    ++mTicks;
    // Subtracted in 64 bits and clamped below, so a very negative value cannot overflow. From 3
    // seconds, the first two ticks show 00:00:02 and 00:00:01, and the third ends the countdown.
    const std::int64_t left = std::int64_t(mRemainingTime) - mTicks;
    mLastRemainingSeconds = std::int32_t(std::max<std::int64_t>(left, INT32_MIN));
    if (left > 0) {
        mTextTime = timeText(left);
        mTextTimeUpdated.dispatch();
        mIsReady = false;
        return;
    }
    // Stopped before the signals go out: a listener may call setRemainingTime, and stopping
    // afterwards would halt the new countdown.
    mTimer->stop();
    setHasModelBeenUpdatedFirstTime(true);
    mIsReady = true;
    mTextTime = "00:00:00";
    mTextTimeUpdated.dispatch();
    mCheckNew->dispatch();
}

// Pads to at least two digits: 3661 gives "01:01:01" and 360000 gives "100:00:00".
std::string FreeCreditsModel::timeText(std::int64_t seconds) {
    const auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 3600) + ":" + two(seconds % 3600 / 60) + ":" + two(seconds % 60);
}

void FreeCreditsModel::setHasModelBeenUpdatedFirstTime(bool value) {
    // The connection check keeps a later reset to false from adding a second listener, which would
    // announce everything twice.
    if (!mHasModelBeenUpdatedFirstTime && !mContentListener.connected()) {
        // A content area built after the first run-out hears that the credits are ready.
        mContentListener = mContentReady->add([this] { announceReady(); });
    }
    mHasModelBeenUpdatedFirstTime = value;
}

void FreeCreditsModel::setFreeCreditsDict(std::map<std::string, std::string> dict) {
    mDict = std::move(dict);
    mModelUpdated->dispatch(*mDict);
    announceReady();
}

void FreeCreditsModel::refreshValues() {
    if (mDict) {
        mModelUpdated->dispatch(*mDict);
    }
}

void FreeCreditsModel::announceReady() {
    // Uses the value of the last tick, which is 0 before the first one, so amounts arriving before
    // any countdown are announced as ready too.
    if (mLastRemainingSeconds > 0) {
        return;
    }
    // One announcement for the header, then one for each listed game under its id.
    mReady->dispatch(std::make_shared<view::vo::FreeCreditsReadyVO>("header"));
    for (const auto& row : mFreeCreditsList) {
        mReady->dispatch(
            std::make_shared<view::vo::FreeCreditsReadyVO>(row->node().attribute("id").value()));
    }
}

std::int32_t FreeCreditsModel::playerLevel() const {
    return mUserModel->playerLevel();
}

BonusTimeModel::BonusTimeModel(platform::inject::Injector& in)
    : mLobbyScreenModel(in.getInstance<LobbyScreenModel>()),
      mUserModel(in.getInstance<UserModel>()),
      mActivateWheel(in.getInstance<signal::ActivateWheelOfFortuneScreenSignal>()) {}

BonusTimeModel::~BonusTimeModel() = default;

void BonusTimeModel::setWOFRemainingTime(std::int32_t seconds) {
    mWOFRemainingTime = seconds;
    mLobbyScreenModel->setDailySpinUsed(seconds > 0);
    // Remembers the start instead of resetting mTicks, which the friends wait also measures
    // against. A wait of 30 set at tick 100 has 30 - (112 - 100) = 18 seconds left at tick 112.
    mWheelSetAt = mTicks;
    mWheelCounting = true;
    startCountdown();
}

void BonusTimeModel::setFacebookFriendsBonusRemainingTime(std::int32_t seconds) {
    mFacebookFriendsBonusRemainingTime = seconds;
    mFriendsSetAt = mTicks;
    mFriendsCounting = true;
    startCountdown();
}

bool BonusTimeModel::countdownRunning() const {
    return mCountdown && mCountdown->running();
}

void BonusTimeModel::startCountdown() {
    // A running timer is kept, as a new one would shift the tick phase of the other wait.
    if (countdownRunning()) {
        return;
    }
    // Made on first use, so it runs on the clock installed by then.
    mCountdown =
        std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(), kTickMs, 0);
    mCountdown->onTick = [this] { onTick(); };
    mCountdown->start();
}

void BonusTimeModel::onTick() {
    ++mTicks;
    if (mWheelCounting) {
        if (WOFRemainingTime() > 0) {
            mLobbyScreenModel->setDailySpinUsed(true);
        } else {
            mLobbyScreenModel->setDailySpinUsed(false);
            // Lets the end of the wait be handled once; the timer itself runs on until the model
            // goes.
            mWheelCounting = false;
            // During a game the wheel waits: leaving the game asks for the time again.
            if (!mUserModel->isUserPlaying() && mLobbyScreenModel->contextInitialized()) {
                // Held as a member because the one-shot timer has to outlive this call.
                mOpenWheel = std::make_unique<platform::core::Timer>(
                    platform::core::Timebase::scheduler(), kOpenWheelDelayMs, 1);
                // A game chosen or started meanwhile keeps the wheel shut.
                mOpenWheel->onTick = [this] {
                    if (!mUserModel->isUserPlaying() &&
                        !mLobbyScreenModel->blockNotificationIfGameChosen()) {
                        mActivateWheel->dispatch();
                    }
                };
                mOpenWheel->start();
            }
        }
    }
    if (mFriendsCounting) {
        const bool reached = facebookFriendsBonusRemainingTime() <= 0;
        // False on each counted tick until the wait ends, then true until the first tick after a
        // new value.
        mFacebookFriendsToUpdate = reached;
        mFriendsCounting = !reached;
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
