#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"

// The lobby's economy models: credits, promotions, free credits, bonus countdowns and the
// store catalogue. Only the credit balance is kept so far; the countdowns and catalogues are
// not built yet.
namespace kx7::zorvek::lobbyCore::model {

class CreditsModel {
  public:
    explicit CreditsModel(platform::inject::Injector& in)
        : mCreditModelCreditsUpdate(in.getInstance<signal::CreditModelCreditsUpdate>()) {}

    double credits() const { return mCredits; }
    // Announced on updatedCreditsSignal at every set.
    void setCredits(double credits) {
        mCredits = credits;
        mUpdatedCredits->dispatch();
    }
    const std::shared_ptr<signal::UpdatedCredits>& updatedCreditsSignal() const {
        return mUpdatedCredits;
    }

  private:
    std::shared_ptr<signal::CreditModelCreditsUpdate> mCreditModelCreditsUpdate;
    std::shared_ptr<signal::UpdatedCredits> mUpdatedCredits =
        std::make_shared<signal::UpdatedCredits>();
    double mCredits = 0;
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

  private:
    std::shared_ptr<signal::LoadAssetsFromNetwork> mLoadAssetsFromNetwork;
    std::string mScreenSize;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    bool mInitialized = false;
    platform::signals::Signal<> mAssetLoaded;
};

class FreeCreditsModel {};

class BonusTimeModel {};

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
