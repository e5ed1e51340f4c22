#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::model {

// The credit-pack catalogue, an object whose member "products" lists the packs in the shop's
// order, and the store's readiness. Packs are also found by their store product id; an id a
// later catalogue lacks keeps its last entry, so a purchase of it can still be credited.
class ProductsModel {
  public:
    static constexpr const char* PRODUCT_STEM = "com.revirerozovoza.consumable.";

    ProductsModel();

    // The nine packs the shop offers before the server's catalogue arrives.
    static nlohmann::json builtInCatalogue();

    const nlohmann::json& products() const { return mProducts; }
    void setProducts(nlohmann::json products);
    // The entry under that id; null when there is none.
    nlohmann::json getProductById(const std::string& id) const;

    // The store answered: ready (true) or not.
    platform::signals::Signal<bool>& serviceLoaded() { return mServiceLoaded; }
    // A store purchase ended, successfully (true) or not.
    platform::signals::Signal<bool>& purchasedCompletedProcess() { return mPurchasedCompleted; }
    bool connectedToStore() const { return mConnectedToStore; }
    void setConnectedToStore(bool on) { mConnectedToStore = on; }

  private:
    nlohmann::json mProducts;
    std::map<std::string, nlohmann::json> mById;
    platform::signals::Signal<bool> mServiceLoaded;
    platform::signals::Signal<bool> mPurchasedCompleted;
    bool mConnectedToStore = false;
};

}  // namespace kx7::zorvek::lobbyCore::model
