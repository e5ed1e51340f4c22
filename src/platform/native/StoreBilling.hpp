#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.hpp"
#include "platform/runtime/CallbackList.hpp"

namespace platform::native {

// One purchase as the store reports it.
struct StorePurchase {
    std::string productId;
    std::string transactionReceipt;
    // The store's purchase data, a JSON text.
    std::string purchaseMessage;
    std::string signature;
    std::string state;
    std::string error;
};

enum class StoreEventType {
    SetupSucceeded,
    SetupFailed,
    ProductsLoaded,
    ProductsFailed,
    ProductInvalid,
    PurchaseSucceeded,
    PurchaseFailed,
    PurchaseCancelled,
    PurchaseInProgress,
    PurchaseRestored,
    PurchaseRefunded,
    RestoreSucceeded,
    RestoreFailed,
    ConsumeSucceeded,
    ConsumeFailed,
    ReceiptRefreshed,
    ReceiptRefreshFailed,
};

const char* toString(StoreEventType type);

struct StoreEvent {
    StoreEventType type;
    std::vector<StorePurchase> purchases;
    // The products loaded, or the product that is invalid.
    std::vector<std::string> productIds;
    // Why it failed, for the log.
    std::string error;
};

// The device's store-billing extension: one store object whose answers all come as events, on
// the main loop, after the call that asked for them.
class IStoreBilling {
  public:
    virtual ~IStoreBilling() = default;
    virtual bool isSupported() const = 0;
    virtual void selectBackend(const std::string& backend) = 0;
    virtual void setUp(const std::string& publicKey) = 0;
    virtual void queryProducts(const std::vector<std::string>& productIds) = 0;
    // One restored event with every purchase not consumed yet, then the restore's own outcome.
    virtual void restorePurchases() = 0;
    // False when the request could not be made at all.
    virtual bool purchase(const std::string& productId) = 0;
    virtual void finishPurchase(const StorePurchase& purchase) = 0;
    virtual void consumePurchase(const std::string& productId) = 0;

    runtime::CallbackList<const StoreEvent&> onEvent;
};

// The desktop's store: a sandbox that sells every product it is asked about, signs each
// purchase's data with its signing key and keeps the purchases not consumed yet in the local
// store "storeBillingSandbox", so that a purchase survives a restart until it is consumed.
// The same store's "cancelNext", a count, makes the sandbox cancel that many purchases as a
// player who backs out of the store's sheet would; each cancelled purchase counts it down.
class DesktopStoreBilling final : public IStoreBilling {
  public:
    static constexpr const char* kStoreName = "storeBillingSandbox";
    static constexpr const char* kCancelNextKey = "cancelNext";
    // Writes the count the next purchases are cancelled by.
    static void cancelNextPurchases(int count);
    // The key the sandbox signs with and the loopback server checks with; not a secret, it
    // signs nothing but sandbox purchases.
    static constexpr const char* kDefaultSigningKey = "desktop-store-sandbox";

    explicit DesktopStoreBilling(std::string signingKey = kDefaultSigningKey);

    bool isSupported() const override { return true; }
    void selectBackend(const std::string& backend) override { mBackend = backend; }
    void setUp(const std::string& publicKey) override;
    void queryProducts(const std::vector<std::string>& productIds) override;
    void restorePurchases() override;
    bool purchase(const std::string& productId) override;
    void finishPurchase(const StorePurchase&) override {}
    void consumePurchase(const std::string& productId) override;

    // The signature the sandbox gives a purchase's data: HMAC-SHA256, hex.
    static std::string sign(const std::string& key, const std::string& purchaseData);

  private:
    void post(StoreEvent event);
    std::vector<StorePurchase> unconsumed() const;
    void keep(const std::vector<StorePurchase>& purchases);

    std::string mSigningKey;
    std::string mBackend;
    bool mSetUp = false;
    core::Lifetime mLife;
};

// A store the test drives: it records what it is asked and sends the events the test hands it.
class FakeStoreBilling final : public IStoreBilling {
  public:
    bool isSupported() const override { return supported; }
    void selectBackend(const std::string& backend) override { backends.push_back(backend); }
    void setUp(const std::string& publicKey) override { setUps.push_back(publicKey); }
    void queryProducts(const std::vector<std::string>& productIds) override {
        queries.push_back(productIds);
    }
    void restorePurchases() override { ++restores; }
    bool purchase(const std::string& productId) override {
        purchases.push_back(productId);
        return true;
    }
    void finishPurchase(const StorePurchase& purchase) override {
        finished.push_back(purchase.productId);
    }
    void consumePurchase(const std::string& productId) override { consumed.push_back(productId); }

    void send(StoreEvent event) { onEvent.fire(event); }
    void send(StoreEventType type, std::vector<StorePurchase> list = {}) {
        send(StoreEvent{type, std::move(list), {}, {}});
    }

    bool supported = true;
    std::vector<std::string> backends;
    std::vector<std::string> setUps;
    std::vector<std::vector<std::string>> queries;
    int restores = 0;
    std::vector<std::string> purchases;
    std::vector<std::string> finished;
    std::vector<std::string> consumed;
};

}  // namespace platform::native
