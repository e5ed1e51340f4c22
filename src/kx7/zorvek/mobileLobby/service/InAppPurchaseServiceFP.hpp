#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/creditMenuService/service/IInAppPurchaseService.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "platform/core/SlotList.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/native/StoreBilling.hpp"

namespace kx7::zorvek::lobbyCore::model {
class ProductsModel;
class UserModel;
}  // namespace kx7::zorvek::lobbyCore::model

namespace kx7::zorvek::mobileLobby::service {

// Where the store's public key comes from: a setting of the deployment, kept in the local store
// "storeSettings" under "publicKey"; the default is the sandbox's.
class StoreSettings {
  public:
    static constexpr const char* kSandboxPublicKey = "desktop-store-sandbox-public-key";
    static std::string publicKey();
};

// The store over the device's store-billing extension. A bought or restored purchase is
// finished and handed on for its pay-in; it is consumed only once the server accepted it, so
// that one paid for and not credited comes back at the next restore.
class InAppPurchaseServiceFP final : public creditMenuService::service::IInAppPurchaseService {
  public:
    static constexpr const char* BACKEND = "google_play_inapp_billing";
    static constexpr int PACKS = 9;

    explicit InAppPurchaseServiceFP(platform::inject::Injector& in);
    ~InAppPurchaseServiceFP() override;
    InAppPurchaseServiceFP(const InAppPurchaseServiceFP&) = delete;
    InAppPurchaseServiceFP& operator=(const InAppPurchaseServiceFP&) = delete;

    void initializeService() override;
    bool isInAppPurchaseSupported() const override;
    void makePurchase(const std::string& suffix) override;
    void consumePurchase(const std::string& productId) override;
    bool connectedToStore() const override { return mConnected; }
    std::shared_ptr<creditMenuService::signal::IOSinAppPurchaseSucceed> iOSinAppPurchaseSucceed()
        const override {
        return mSucceed;
    }

  private:
    void onEvent(const platform::native::StoreEvent& event);
    void onBought(const platform::native::StoreEvent& event);
    void onPurchaseFailed(const platform::native::StoreEvent& event);
    void reportLoaded(bool ready);

    std::shared_ptr<lobbyCore::model::ProductsModel> mProducts;
    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
    std::shared_ptr<lobbyCore::signal::PurchaseRefunded> mPurchaseRefunded;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<creditMenuService::signal::IOSinAppPurchaseSucceed> mSucceed =
        std::make_shared<creditMenuService::signal::IOSinAppPurchaseSucceed>();
    std::shared_ptr<platform::native::IStoreBilling> mStore;
    platform::core::ScopedConnection mEvents;
    bool mConnected = false;
    bool mRestoreNeeded = false;
    // A failed set-up or product query: later asks are answered "not ready" at once.
    bool mStalled = false;
};

}  // namespace kx7::zorvek::mobileLobby::service
