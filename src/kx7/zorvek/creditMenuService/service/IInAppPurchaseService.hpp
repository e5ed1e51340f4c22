#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/creditMenuService/signal/StoreSignals.hpp"

namespace kx7::zorvek::creditMenuService::service {

// The store: set-up, purchase and consume of the credit packs.
class IInAppPurchaseService {
  public:
    // The prefix of every store product id; a shop row names its pack by what follows it.
    static constexpr const char* PRODUCT_PREFIX = "com.revirerozovoza.";

    virtual ~IInAppPurchaseService() = default;
    // Sets the store up, or restores again after a failed restore.
    virtual void initializeService() = 0;
    virtual bool isInAppPurchaseSupported() const = 0;
    // Buys the product PRODUCT_PREFIX + suffix.
    virtual void makePurchase(const std::string& suffix) = 0;
    // The full product id.
    virtual void consumePurchase(const std::string& productId) = 0;
    virtual bool connectedToStore() const = 0;
    // One dispatch per purchase the store reports bought or restored.
    virtual std::shared_ptr<signal::IOSinAppPurchaseSucceed> iOSinAppPurchaseSucceed() const = 0;
};

// The stem of the packs' suffixes: "consumable." followed by the pack number.
class IAP {
  public:
    static constexpr const char* SUFFIX = "consumable.";
};

}  // namespace kx7::zorvek::creditMenuService::service
