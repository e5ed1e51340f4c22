#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"

#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "platform/core/Scheduler.hpp"

namespace kx7::zorvek::lobbyCore::model {

BonusTimeModel::BonusTimeModel(platform::inject::Injector& in)
    : mLobbyScreenModel(in.getInstance<LobbyScreenModel>()) {}

BonusTimeModel::~BonusTimeModel() = default;

void BonusTimeModel::setWOFRemainingTime(std::int32_t seconds) {
    mWOFRemainingTime = seconds;
    mLobbyScreenModel->setDailySpinUsed(seconds > 0);
    startCountdown();
}

void BonusTimeModel::setFacebookFriendsBonusRemainingTime(std::int32_t seconds) {
    mFacebookFriendsBonusRemainingTime = seconds;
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
    if (mWOFRemainingTime > 0) {
        --mWOFRemainingTime;
    }
    if (mFacebookFriendsBonusRemainingTime > 0) {
        --mFacebookFriendsBonusRemainingTime;
    }
    if (mFriendsCounting) {
        // Reached stays reached until the server sends the next wait.
        mFacebookFriendsToUpdate = mFacebookFriendsBonusRemainingTime <= 0;
        mFriendsCounting = !mFacebookFriendsToUpdate;
    }
    if (mWOFRemainingTime <= 0 && mFacebookFriendsBonusRemainingTime <= 0) {
        mCountdown->stop();
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
