/*
 * Runs the store connection as a chain of events and turns purchases into signals for the shops
 * and the pay-in. The first initializeService call sets the store up; onEvent then asks for the
 * products, restores earlier purchases and, once the restore succeeds, reports the shop ready.
 * Bought and restored purchases share one path, which looks up the pack's credits and dispatches
 * them with the receipt. The flags mRestoreNeeded and mStalled remember where the chain broke and
 * decide what a repeated initializeService does.
 */
#include "kx7/zorvek/mobileLobby/service/InAppPurchaseServiceFP.hpp"

#include <vector>

#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::mobileLobby::service {

namespace native = platform::native;
using native::StoreEventType;

// Falls back to the sandbox key unless the stored value is a non-empty string, so a missing entry
// or one of another type, such as a number, does not throw on conversion.
std::string StoreSettings::publicKey() {
    const nlohmann::json stored =
        platform::runtime::LocalStore::get("storeSettings")->value("publicKey");
    return stored.is_string() && !stored.get<std::string>().empty() ? stored.get<std::string>()
                                                                    : kSandboxPublicKey;
}

InAppPurchaseServiceFP::InAppPurchaseServiceFP(platform::inject::Injector& in)
    : mProducts(in.getInstance<lobbyCore::model::ProductsModel>()),
      mUserModel(in.getInstance<lobbyCore::model::UserModel>()),
      mPurchaseRefunded(in.getInstance<lobbyCore::signal::PurchaseRefunded>()),
      mLogger(in.getInstance<platform::inject::Logger>()) {}

InAppPurchaseServiceFP::~InAppPurchaseServiceFP() = default;

bool InAppPurchaseServiceFP::isInAppPurchaseSupported() const {
    return native::NativeServices::storeBilling()->isSupported();
}

void InAppPurchaseServiceFP::initializeService() {
    if (!isInAppPurchaseSupported()) {
        mLogger->info("InAppPurchaseServiceFP: the store is not supported on this device");
        // Told, so that no shop waits for an answer that never comes.
        reportLoaded(false);
        return;
    }
    if (!mStore) {
        mStore = native::NativeServices::storeBilling();
        // The listener is connected before setUp, so that an event raised during that call is not
        // lost. mStore is assigned earlier still, because the handler calls it.
        mEvents = mStore->onEvent.add([this](const native::StoreEvent& event) { onEvent(event); });
        mStore->selectBackend(BACKEND);
        mStore->setUp(StoreSettings::publicKey());
        return;
    }
    // A failed restore is retried alone, since set-up and the product query had succeeded by then;
    // its own event reports the outcome. A stalled store is not set up again.
    if (mRestoreNeeded) {
        mStore->restorePurchases();
    } else if (mStalled) {
        reportLoaded(false);
    }
}

void InAppPurchaseServiceFP::makePurchase(const std::string& suffix) {
    const std::string id = std::string(PRODUCT_PREFIX) + suffix;
    // With no store yet, asked is false just as when the store declines, so both cases end in the
    // failure below.
    const bool asked = mStore && mStore->purchase(id);
    mLogger->debug("InAppPurchaseServiceFP: purchase of {0} asked: {1}",
                   {id, asked ? "true" : "false"});
    if (!asked) {
        // No event will end it: end it here, so that no shop waits for good.
        onPurchaseFailed({StoreEventType::PurchaseFailed, {}, {}, "the store took no request"});
    }
}

void InAppPurchaseServiceFP::consumePurchase(const std::string& productId) {
    if (mStore) {
        mStore->consumePurchase(productId);
    }
}

// Passes true only after a successful restore; each other caller passes false.
void InAppPurchaseServiceFP::reportLoaded(bool ready) {
    mProducts->serviceLoaded().dispatch(ready);
}

void InAppPurchaseServiceFP::onEvent(const native::StoreEvent& event) {
    mLogger->debug("InAppPurchaseServiceFP: {0} {1}", {native::toString(event.type), event.error});
    switch (event.type) {
        case StoreEventType::SetupSucceeded: {
            std::vector<std::string> ids;
            // Counts from 1 up to and including PACKS, so with 9 packs the ids end in 1 to 9.
            for (int n = 1; n <= PACKS; ++n) {
                ids.push_back(std::string(lobbyCore::model::ProductsModel::PRODUCT_STEM) +
                              std::to_string(n));
            }
            mStore->queryProducts(ids);
            break;
        }
        case StoreEventType::ProductsLoaded:
            for (const std::string& id : event.productIds) {
                mLogger->debug("InAppPurchaseServiceFP: product {0}", {id});
            }
            // The shops are not told yet: readiness waits for the restore, so that unconsumed
            // purchases are brought back first.
            mStore->restorePurchases();
            break;
        case StoreEventType::ProductsFailed:
            mStalled = true;
            reportLoaded(false);
            break;
        case StoreEventType::RestoreSucceeded:
            // The model is marked connected before the report, so that a listener reading it
            // during the dispatch already sees the store as connected.
            mProducts->setConnectedToStore(true);
            mConnected = true;
            mRestoreNeeded = false;
            reportLoaded(true);
            break;
        case StoreEventType::RestoreFailed:
            mRestoreNeeded = true;
            reportLoaded(false);
            break;
        case StoreEventType::PurchaseSucceeded:
        case StoreEventType::PurchaseRestored:
            onBought(event);
            break;
        case StoreEventType::PurchaseFailed:
        case StoreEventType::PurchaseCancelled:
            onPurchaseFailed(event);
            break;
        case StoreEventType::PurchaseRefunded: {
            // Starts as an array, so that an event without purchases dispatches an empty list and
            // not null.
            nlohmann::json data = nlohmann::json::array();
            for (const native::StorePurchase& p : event.purchases) {
                data.push_back({{"productId", p.productId}, {"state", p.state}});
            }
            mPurchaseRefunded->dispatch(data);
            break;
        }
        case StoreEventType::SetupFailed:
            // The store stays stalled for the run; the shops are told it is not there.
            mStalled = true;
            reportLoaded(false);
            break;
        // Other event types leave no trace but the debug line above.
        default:
            break;
    }
}

// Handles each purchase by itself: of two purchases where one has no pack, that one reports
// failure and the other still goes on to its pay-in.
void InAppPurchaseServiceFP::onBought(const native::StoreEvent& event) {
    for (const native::StorePurchase& purchase : event.purchases) {
        const nlohmann::json pack = mProducts->getProductById(purchase.productId);
        // The iterator points into the local pack, which must outlive it. The object test comes
        // first in the condition below, so that credits is dereferenced only when the entry
        // exists.
        const auto credits = pack.is_object() ? pack.find("funCredits") : pack.end();
        if (!pack.is_object() || credits == pack.end() || !credits->is_number()) {
            // Left unfinished and unconsumed: the next restore brings it back.
            mLogger->error("InAppPurchaseServiceFP: no pack {0} in the catalogue",
                           {purchase.productId});
            mProducts->purchasedCompletedProcess().dispatch(false);
            if (mUserModel->isUserPlaying() && mUserModel->purchaseProcessInGameFinished()) {
                mUserModel->purchaseProcessInGameFinished()->dispatch(0);
            }
            continue;
        }
        auto vo = std::make_shared<lobbyCore::service::vo::CreditPurchaseVO>(
            credits->get<double>(), purchase.productId, purchase.transactionReceipt,
            purchase.purchaseMessage, purchase.signature);
        // Finishing is not consuming: the purchase stays unconsumed until consumePurchase is
        // called for it.
        mStore->finishPurchase(purchase);
        // Its success is told once the server has paid it in.
        mSucceed->dispatch(vo);
    }
}

// Also called by makePurchase with an event that holds no purchases, possibly before a store
// exists; hence the check on mStore. The shops are told in either case, and a running game gets 0
// as its result.
void InAppPurchaseServiceFP::onPurchaseFailed(const native::StoreEvent& event) {
    if (mStore) {
        for (const native::StorePurchase& purchase : event.purchases) {
            mStore->finishPurchase(purchase);
        }
    }
    mProducts->purchasedCompletedProcess().dispatch(false);
    if (mUserModel->isUserPlaying() && mUserModel->purchaseProcessInGameFinished()) {
        mUserModel->purchaseProcessInGameFinished()->dispatch(0);
    }
}

}  // namespace kx7::zorvek::mobileLobby::service
