#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/FacebookFriendsBonusVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::core {
class Timer;
}

// The lobby's economy models: credits, promotions, free credits, bonus countdowns; the store
// catalogue has its own header.
namespace kx7::zorvek::lobbyCore::model {

class LobbyScreenModel;
class UserModel;

// Credits from outside: a finite number of 0 or more.
bool validCredits(double value);
// A server's credit text read as a whole number ("12.7" gives 12, "" gives 0); none when it is
// not a finite number of 0 or more.
std::optional<double> creditsFrom(std::string_view text);
// Whole credits as plain digits: 36000 gives "36000".
std::string wholeText(double value);
// Credits rounded to the nearest whole one and grouped by ".": 1200000 gives "1.200.000".
std::string groupedCredits(double value);

class CreditsModel {
  public:
    explicit CreditsModel(platform::inject::Injector& in)
        : mCreditModelCreditsUpdate(in.getInstance<signal::CreditModelCreditsUpdate>()) {}

    // 0 while no number is held.
    double credits() const { return std::isnan(mCredits) ? 0 : mCredits; }
    // Announced on updatedCreditsSignal at every set; the model counts as loaded from then on.
    void setCredits(double credits) {
        mCredits = credits;
        mLoaded = true;
        mUpdatedCredits->dispatch();
    }
    bool loaded() const { return mLoaded; }
    bool isLoaded() const { return mLoaded; }
    // The nearest whole credit, grouped by ".": 1.200.000; "0" before a balance.
    std::string creditsFormatted() const { return groupedCredits(credits()); }
    const std::shared_ptr<signal::UpdatedCredits>& updatedCreditsSignal() const {
        return mUpdatedCredits;
    }

  private:
    std::shared_ptr<signal::CreditModelCreditsUpdate> mCreditModelCreditsUpdate;
    std::shared_ptr<signal::UpdatedCredits> mUpdatedCredits =
        std::make_shared<signal::UpdatedCredits>();
    double mCredits = std::numeric_limits<double>::quiet_NaN();
    bool mLoaded = false;
};

class PromotionsModel {
  public:
    explicit PromotionsModel(platform::inject::Injector& in)
        : mLoadAssetsFromNetwork(in.getInstance<signal::LoadAssetsFromNetwork>()) {}

    // The device's size class the promotion pictures were loaded for.
    const std::string& screenSize() const { return mScreenSize; }
    void setScreenSize(std::string size) { mScreenSize = std::move(size); }

    const std::shared_ptr<platform::display::AssetManager>& promotionsAssetManager() const {
        return mAssets;
    }
    // The promotions are initialised from here on; announced on assetLoaded.
    void setPromotionsAssetManager(std::shared_ptr<platform::display::AssetManager> assets) {
        mAssets = std::move(assets);
        mInitialized = true;
        mAssetLoaded.dispatch();
    }
    bool initialized() const { return mInitialized; }
    platform::signals::Signal<>& assetLoaded() { return mAssetLoaded; }

    // The credit store slider's pictures: the first numObjects entries are slider images.
    const std::shared_ptr<service::vo::NetworkInformationVO>& sliderImagesVO() const {
        return mSliderImagesVO;
    }
    void setSliderImagesVO(std::shared_ptr<service::vo::NetworkInformationVO> value) {
        mSliderImagesVO = std::move(value);
    }
    // Every promotion file to fetch.
    const std::shared_ptr<service::vo::NetworkInformationVO>& networkInformationVO() const {
        return mNetworkInformationVO;
    }
    void setNetworkInformationVO(std::shared_ptr<service::vo::NetworkInformationVO> value) {
        mNetworkInformationVO = std::move(value);
    }
    // Asks the loader for the promotion files; nothing while none are known.
    void loadPromotionImages() {
        if (mNetworkInformationVO) {
            mLoadAssetsFromNetwork->dispatch(mNetworkInformationVO);
        }
    }

  private:
    std::shared_ptr<signal::LoadAssetsFromNetwork> mLoadAssetsFromNetwork;
    std::shared_ptr<service::vo::NetworkInformationVO> mSliderImagesVO;
    std::shared_ptr<service::vo::NetworkInformationVO> mNetworkInformationVO;
    std::string mScreenSize;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    bool mInitialized = false;
    platform::signals::Signal<> mAssetLoaded;
};

// The free credits: the countdown to the next ones on a 1000 ms timer, the per-game amounts,
// and whether they wait to be collected. The countdown's end asks the server for the free
// credits again; once ready, every amounts update and every new content area hears it.
class FreeCreditsModel {
  public:
    static constexpr std::int64_t kTickMs = 1000;

    explicit FreeCreditsModel(platform::inject::Injector& in);
    ~FreeCreditsModel();
    FreeCreditsModel(const FreeCreditsModel&) = delete;
    FreeCreditsModel& operator=(const FreeCreditsModel&) = delete;

    // Starts the countdown again from seconds; the first tick comes 1000 ms later.
    void setRemainingTime(std::int32_t seconds);
    // A collection told no next time: out of the ready state, no countdown until one comes.
    void awaitRemainingTime();

    // The "game" elements (id, amt) of the last free credits allowed.
    const std::vector<std::shared_ptr<vo::XmlElement>>& freeCreditsList() const {
        return mFreeCreditsList;
    }
    void setFreeCreditsList(std::vector<std::shared_ptr<vo::XmlElement>> list) {
        mFreeCreditsList = std::move(list);
    }
    // Announced on FreeCreditsModelUpdated, then the readiness.
    void setFreeCreditsDict(std::map<std::string, std::string> dict);
    // The last amounts again, for tiles built after they came.
    void refreshValues();

    // True once the free-credits countdown has reached zero; until the next login.
    bool hasModelBeenUpdatedFirstTime() const { return mHasModelBeenUpdatedFirstTime; }
    void setHasModelBeenUpdatedFirstTime(bool value);
    bool isReady() const { return mIsReady; }
    // HH:MM:SS, the hours not capped.
    const std::string& textTime() const { return mTextTime; }
    platform::signals::Signal<>& textTimeUpdated() { return mTextTimeUpdated; }
    std::int32_t lastRemainingSeconds() const { return mLastRemainingSeconds; }
    bool counting() const;

    // The coin game's three multipliers at the player's level.
    std::vector<int> jubileeMultiplier() const { return jubileeMultiplier(playerLevel()); }
    static std::string timeText(std::int64_t seconds);
    // The coin multipliers of a player level, a new list each time: [2, 2, 3] for levels 0 to
    // 9, else [1, 2, 3] raised by one step per five levels, the steps going to entries 0, 1, 2
    // in turn (so [1, 2, 3] before the level is known).
    static std::vector<int> jubileeMultiplier(int playerLevel) {
        if (playerLevel >= 0 && playerLevel < 10) {
            return {2, 2, 3};
        }
        std::vector<int> list = {1, 2, 3};
        for (int step = 0; step < playerLevel / 5; ++step) {
            ++list[std::size_t(step % 3)];
        }
        return list;
    }

  private:
    std::int32_t playerLevel() const;
    void onTick();
    void announceReady();

    std::shared_ptr<UserModel> mUserModel;
    std::shared_ptr<signal::FreeCreditsModelUpdated> mModelUpdated;
    std::shared_ptr<signal::FreeCreditsReady> mReady;
    std::shared_ptr<signal::CheckNewFreeCredits> mCheckNew;
    std::shared_ptr<signal::MainContentContainerInitialized> mContentReady;
    std::unique_ptr<platform::core::Timer> mTimer;
    platform::core::ScopedConnection mContentListener;
    std::vector<std::shared_ptr<vo::XmlElement>> mFreeCreditsList;
    std::optional<std::map<std::string, std::string>> mDict;
    std::int32_t mRemainingTime = 0;
    std::int32_t mLastRemainingSeconds = 0;
    std::int64_t mTicks = 0;
    bool mHasModelBeenUpdatedFirstTime = false;
    bool mIsReady = false;
    std::string mTextTime;
    platform::signals::Signal<> mTextTimeUpdated;
};

// The wheel-of-fortune and friends-bonus waits, each counted in whole seconds from the moment
// its value arrived, on one 1000 ms timer that runs from the first value on. The wheel's end
// frees the daily spin and, in the lobby, opens the wheel screen 1.5 s later.
class BonusTimeModel {
  public:
    static constexpr std::int64_t kTickMs = 1000;
    static constexpr std::int64_t kOpenWheelDelayMs = 1500;

    explicit BonusTimeModel(platform::inject::Injector& in);
    ~BonusTimeModel();
    BonusTimeModel(const BonusTimeModel&) = delete;
    BonusTimeModel& operator=(const BonusTimeModel&) = delete;

    double wheelOfFortuneDeltaInfo() const { return mWheelOfFortuneDeltaInfo; }
    void setWheelOfFortuneDeltaInfo(double value) { mWheelOfFortuneDeltaInfo = value; }

    // Seconds until the next daily spin; a wait above 0 marks the daily spin as used.
    void setWOFRemainingTime(std::int32_t seconds);
    // What is left of the wait, in whole seconds.
    std::int32_t WOFRemainingTime() const { return remaining(mWOFRemainingTime, mWheelSetAt); }
    // Seconds until the next friends bonus.
    void setFacebookFriendsBonusRemainingTime(std::int32_t seconds);
    std::int32_t facebookFriendsBonusRemainingTime() const {
        return remaining(mFacebookFriendsBonusRemainingTime, mFriendsSetAt);
    }
    // The friends countdown has ended since its value was last set.
    bool facebookFriendsToUpdate() const { return mFacebookFriendsToUpdate; }
    bool countdownRunning() const;

    const std::shared_ptr<vo::FacebookFriendsBonusVO>& facebookFriendsBonusVO() const {
        return mFacebookFriendsBonusVO;
    }
    void setFacebookFriendsBonusVO(std::shared_ptr<vo::FacebookFriendsBonusVO> value) {
        mFacebookFriendsBonusVO = std::move(value);
    }

  private:
    void startCountdown();
    void onTick();
    std::int32_t remaining(std::int32_t value, std::int64_t setAt) const {
        return std::int32_t(std::max<std::int64_t>(0, value - (mTicks - setAt)));
    }

    std::shared_ptr<LobbyScreenModel> mLobbyScreenModel;
    std::shared_ptr<UserModel> mUserModel;
    std::shared_ptr<signal::ActivateWheelOfFortuneScreenSignal> mActivateWheel;
    std::unique_ptr<platform::core::Timer> mCountdown;
    std::unique_ptr<platform::core::Timer> mOpenWheel;
    double mWheelOfFortuneDeltaInfo = 0;
    std::int32_t mWOFRemainingTime = 0;
    std::int32_t mFacebookFriendsBonusRemainingTime = 0;
    // Ticks since the timer started, and the tick at which each value arrived.
    std::int64_t mTicks = 0;
    std::int64_t mWheelSetAt = 0;
    std::int64_t mFriendsSetAt = 0;
    bool mWheelCounting = true;
    bool mFriendsCounting = true;
    bool mFacebookFriendsToUpdate = false;
    std::shared_ptr<vo::FacebookFriendsBonusVO> mFacebookFriendsBonusVO;
};

}  // namespace kx7::zorvek::lobbyCore::model
