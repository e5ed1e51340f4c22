#include "platform/native/StoreBilling.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Scheduler.hpp"
#include "platform/native/Sha256.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace platform::native {

const char* toString(StoreEventType type) {
    switch (type) {
        case StoreEventType::SetupSucceeded:
            return "setup succeeded";
        case StoreEventType::SetupFailed:
            return "setup failed";
        case StoreEventType::ProductsLoaded:
            return "products loaded";
        case StoreEventType::ProductsFailed:
            return "products failed";
        case StoreEventType::ProductInvalid:
            return "product invalid";
        case StoreEventType::PurchaseSucceeded:
            return "purchase succeeded";
        case StoreEventType::PurchaseFailed:
            return "purchase failed";
        case StoreEventType::PurchaseCancelled:
            return "purchase cancelled";
        case StoreEventType::PurchaseInProgress:
            return "purchase in progress";
        case StoreEventType::PurchaseRestored:
            return "purchase restored";
        case StoreEventType::PurchaseRefunded:
            return "purchase refunded";
        case StoreEventType::RestoreSucceeded:
            return "restore succeeded";
        case StoreEventType::RestoreFailed:
            return "restore failed";
        case StoreEventType::ConsumeSucceeded:
            return "consume succeeded";
        case StoreEventType::ConsumeFailed:
            return "consume failed";
        case StoreEventType::ReceiptRefreshed:
            return "receipt refreshed";
        case StoreEventType::ReceiptRefreshFailed:
            return "receipt refresh failed";
    }
    return "unknown";
}

namespace {

constexpr const char* kPurchasesKey = "purchases";

nlohmann::json toJson(const StorePurchase& p) {
    return {{"productId", p.productId},
            {"transactionReceipt", p.transactionReceipt},
            {"purchaseMessage", p.purchaseMessage},
            {"signature", p.signature}};
}

std::string textAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

DesktopStoreBilling::DesktopStoreBilling(std::string signingKey)
    : mSigningKey(std::move(signingKey)) {}

std::string DesktopStoreBilling::sign(const std::string& key, const std::string& purchaseData) {
    const Sha256Digest digest = hmacSha256(key, purchaseData);
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", byte);
        hex += pair;
    }
    return hex;
}

void DesktopStoreBilling::post(StoreEvent event) {
    core::Timebase::scheduler().setTimeout(0,
                                           [this, alive = mLife.watch(), event = std::move(event)] {
                                               if (alive) {
                                                   onEvent.fire(event);
                                               }
                                           });
}

std::vector<StorePurchase> DesktopStoreBilling::unconsumed() const {
    std::vector<StorePurchase> list;
    const nlohmann::json stored = runtime::LocalStore::get(kStoreName)->value(kPurchasesKey);
    if (!stored.is_array()) {
        return list;
    }
    for (const nlohmann::json& entry : stored) {
        if (!entry.is_object() || textAt(entry, "productId").empty()) {
            continue;
        }
        list.push_back({textAt(entry, "productId"), textAt(entry, "transactionReceipt"),
                        textAt(entry, "purchaseMessage"), textAt(entry, "signature"), "purchased",
                        ""});
    }
    return list;
}

void DesktopStoreBilling::keep(const std::vector<StorePurchase>& purchases) {
    nlohmann::json list = nlohmann::json::array();
    for (const StorePurchase& p : purchases) {
        list.push_back(toJson(p));
    }
    auto store = runtime::LocalStore::get(kStoreName);
    store->set(kPurchasesKey, std::move(list));
    store->flush();
}

void DesktopStoreBilling::setUp(const std::string& publicKey) {
    if (publicKey.empty()) {
        post({StoreEventType::SetupFailed, {}, {}, "no public key"});
        return;
    }
    mSetUp = true;
    post({StoreEventType::SetupSucceeded, {}, {}, ""});
}

void DesktopStoreBilling::queryProducts(const std::vector<std::string>& productIds) {
    if (!mSetUp) {
        post({StoreEventType::ProductsFailed, {}, {}, "the store is not set up"});
        return;
    }
    post({StoreEventType::ProductsLoaded, {}, productIds, ""});
}

void DesktopStoreBilling::restorePurchases() {
    if (!mSetUp) {
        post({StoreEventType::RestoreFailed, {}, {}, "the store is not set up"});
        return;
    }
    if (auto list = unconsumed(); !list.empty()) {
        for (StorePurchase& p : list) {
            p.state = "restored";
        }
        post({StoreEventType::PurchaseRestored, std::move(list), {}, ""});
    }
    post({StoreEventType::RestoreSucceeded, {}, {}, ""});
}

void DesktopStoreBilling::cancelNextPurchases(int count) {
    auto store = runtime::LocalStore::get(kStoreName);
    store->set(kCancelNextKey, std::max(count, 0));
    store->flush();
}

bool DesktopStoreBilling::purchase(const std::string& productId) {
    if (!mSetUp || productId.empty()) {
        return false;
    }
    auto list = unconsumed();
    const bool owned = std::any_of(
        list.begin(), list.end(), [&](const StorePurchase& p) { return p.productId == productId; });
    if (owned) {
        // As a real store: a consumable is bought again only once it was consumed.
        StorePurchase refused{productId, "", "", "", "failed", "item already owned"};
        post({StoreEventType::PurchaseFailed, {refused}, {}, refused.error});
        return true;
    }
    auto store = runtime::LocalStore::get(kStoreName);
    const nlohmann::json cancels = store->value(kCancelNextKey);
    if (cancels.is_number_integer() && cancels.get<long long>() > 0) {
        store->set(kCancelNextKey, cancels.get<long long>() - 1);
        store->flush();
        StorePurchase cancelled{productId, "", "", "", "cancelled", "cancelled by the player"};
        post({StoreEventType::PurchaseCancelled, {cancelled}, {}, cancelled.error});
        return true;
    }
    const nlohmann::json counted = store->value("orders");
    const long long next = (counted.is_number_integer() ? counted.get<long long>() : 0) + 1;
    store->set("orders", next);
    const std::string order = "SANDBOX." + std::to_string(next);
    const std::string data =
        nlohmann::json{{"orderId", order}, {"productId", productId}, {"purchaseState", 0}}.dump();
    StorePurchase bought{productId, order, data, sign(mSigningKey, data), "purchased", ""};
    list.push_back(bought);
    keep(list);
    post({StoreEventType::PurchaseSucceeded, {std::move(bought)}, {}, ""});
    return true;
}

void DesktopStoreBilling::consumePurchase(const std::string& productId) {
    auto list = unconsumed();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const StorePurchase& p) { return p.productId == productId; });
    if (it == list.end()) {
        post({StoreEventType::ConsumeFailed, {}, {productId}, "nothing to consume"});
        return;
    }
    StorePurchase consumed = *it;
    list.erase(it);
    keep(list);
    post({StoreEventType::ConsumeSucceeded, {std::move(consumed)}, {}, ""});
}

}  // namespace platform::native
