#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/vo/FacebookFriendsBonusVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::core {
class Timer;
}

// The lobby's economy models: credits, promotions, free credits, bonus countdowns and the
// store catalogue.
namespace kx7::zorvek::lobbyCore::model {

class LobbyScreenModel;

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

class FreeCreditsModel {
  public:
    // The "game" elements (id, amt) of the last free credits allowed.
    const std::vector<std::shared_ptr<vo::XmlElement>>& freeCreditsList() const {
        return mFreeCreditsList;
    }
    void setFreeCreditsList(std::vector<std::shared_ptr<vo::XmlElement>> list) {
        mFreeCreditsList = std::move(list);
    }
    // True once the free-credits countdown has reached zero.
    bool hasModelBeenUpdatedFirstTime() const { return mHasModelBeenUpdatedFirstTime; }
    void setHasModelBeenUpdatedFirstTime(bool value) { mHasModelBeenUpdatedFirstTime = value; }

  private:
    std::vector<std::shared_ptr<vo::XmlElement>> mFreeCreditsList;
    bool mHasModelBeenUpdatedFirstTime = false;
};

// The wheel-of-fortune and friends-bonus waits. Both remaining times count down on one
// 1000 ms timer, started by either setter when it is not running.
class BonusTimeModel {
  public:
    static constexpr std::int64_t kTickMs = 1000;

    explicit BonusTimeModel(platform::inject::Injector& in);
    ~BonusTimeModel();
    BonusTimeModel(const BonusTimeModel&) = delete;
    BonusTimeModel& operator=(const BonusTimeModel&) = delete;

    double wheelOfFortuneDeltaInfo() const { return mWheelOfFortuneDeltaInfo; }
    void setWheelOfFortuneDeltaInfo(double value) { mWheelOfFortuneDeltaInfo = value; }

    // Seconds until the next daily spin; a wait above 0 marks the daily spin as used.
    void setWOFRemainingTime(std::int32_t seconds);
    std::int32_t WOFRemainingTime() const { return mWOFRemainingTime; }
    // Seconds until the next friends bonus.
    void setFacebookFriendsBonusRemainingTime(std::int32_t seconds);
    std::int32_t facebookFriendsBonusRemainingTime() const {
        return mFacebookFriendsBonusRemainingTime;
    }
    bool countdownRunning() const;
    // The friends countdown has reached zero since its last value: the bonus may be collected.
    bool facebookFriendsToUpdate() const { return mFacebookFriendsToUpdate; }

    const std::shared_ptr<vo::FacebookFriendsBonusVO>& facebookFriendsBonusVO() const {
        return mFacebookFriendsBonusVO;
    }
    void setFacebookFriendsBonusVO(std::shared_ptr<vo::FacebookFriendsBonusVO> value) {
        mFacebookFriendsBonusVO = std::move(value);
    }

  private:
    void startCountdown();
    void onTick();

    std::shared_ptr<LobbyScreenModel> mLobbyScreenModel;
    std::unique_ptr<platform::core::Timer> mCountdown;
    double mWheelOfFortuneDeltaInfo = 0;
    std::int32_t mWOFRemainingTime = 0;
    std::int32_t mFacebookFriendsBonusRemainingTime = 0;
    bool mFriendsCounting = false;
    bool mFacebookFriendsToUpdate = false;
    std::shared_ptr<vo::FacebookFriendsBonusVO> mFacebookFriendsBonusVO;
};

// The credit-pack catalogue and the store connection state.
class ProductsModel {
  public:
    bool serviceLoaded() const { return mServiceLoaded; }
    bool connectedToStore() const { return mConnectedToStore; }

  private:
    bool mServiceLoaded = false;
    bool mConnectedToStore = false;
};

}  // namespace kx7::zorvek::lobbyCore::model
