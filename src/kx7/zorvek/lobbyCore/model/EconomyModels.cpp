#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"

#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/core/Scheduler.hpp"

namespace kx7::zorvek::lobbyCore::model {

BonusTimeModel::BonusTimeModel(platform::inject::Injector& in)
    : mLobbyScreenModel(in.getInstance<LobbyScreenModel>()),
      mUserModel(in.getInstance<UserModel>()),
      mActivateWheel(in.getInstance<signal::ActivateWheelOfFortuneScreenSignal>()) {}

BonusTimeModel::~BonusTimeModel() = default;

void BonusTimeModel::setWOFRemainingTime(std::int32_t seconds) {
    mWOFRemainingTime = seconds;
    mLobbyScreenModel->setDailySpinUsed(seconds > 0);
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
            mWheelCounting = false;
            // During a game the wheel waits: leaving the game asks for the time again.
            if (!mUserModel->isUserPlaying() && mLobbyScreenModel->contextInitialized()) {
                mOpenWheel = std::make_unique<platform::core::Timer>(
                    platform::core::Timebase::scheduler(), kOpenWheelDelayMs, 1);
                mOpenWheel->onTick = [this] { mActivateWheel->dispatch(); };
                mOpenWheel->start();
            }
        }
    }
    if (mFriendsCounting) {
        const bool reached = facebookFriendsBonusRemainingTime() <= 0;
        mFacebookFriendsToUpdate = reached;
        mFriendsCounting = !reached;
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
