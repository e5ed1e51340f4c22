/*
 * Holds the shop's credit packs twice: as the catalogue in its given order, and as a map from
 * product id to entry. The constructor feeds the built-in catalogue through setProducts, so
 * lookups by id work from the start and a later catalogue takes the same path.
 */
#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"

#include <utility>

namespace kx7::zorvek::lobbyCore::model {

nlohmann::json ProductsModel::builtInCatalogue() {
    struct Pack {
        int credits;
        const char* label;
        const char* name;
        const char* price;
        int off;
    };
    static const Pack packs[] = {
        {5000, "5,000", "Duzider", "\u20ac 1,99", 0},
        {12500, "12,500", "Digotto", "\u20ac 4,99", 0},
        {31250, "31,250", "Jubilee", "\u20ac 9,99", 25},
        {62500, "62,500", "Binspo", "\u20ac 19,99", 25},
        {187500, "187,500", "Horansi", "\u20ac 49,99", 50},
        {387500, "387,500", "Dueling", "\u20ac 99,99", 50},
        {1093750, "1,093,750", "Pazaak", "\u20ac 249,99", 75},
        {2187500, "2,187,500", "Zinbiddle", "\u20ac 499,99", 75},
        {5000000, "5,000,000", "Sabacc", "\u20ac 999,99", 100},
    };
    nlohmann::json list = nlohmann::json::array();
    int n = 0;
    for (const Pack& pack : packs) {
        // The counter is raised before use, so the ids run from PRODUCT_STEM plus 1 for the 5,000
        // pack to PRODUCT_STEM plus 9 for the 5,000,000 pack. Reordering the table would therefore
        // give packs other ids.
        list.push_back({{"id", std::string(PRODUCT_STEM) + std::to_string(++n)},
                        {"funCredits", pack.credits},
                        {"funCreditsLabel", pack.label},
                        {"description", pack.name},
                        {"price", pack.price},
                        {"off", pack.off},
                        {"style", "0"}});
    }
    return {{"products", std::move(list)}};
}

ProductsModel::ProductsModel() {
    setProducts(builtInCatalogue());
}

void ProductsModel::setProducts(nlohmann::json products) {
    mProducts = std::move(products);
    const auto list = mProducts.find("products");
    // Without a products array the new catalogue still replaces the old one, but the id map stays
    // as it was.
    if (list == mProducts.end() || !list->is_array()) {
        return;
    }
    for (const nlohmann::json& entry : *list) {
        // An entry without a text id stays in products() but cannot be looked up; of two entries
        // with the same id the later one wins.
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) {
            mById[entry["id"].get<std::string>()] = entry;
        }
    }
}

nlohmann::json ProductsModel::getProductById(const std::string& id) const {
    const auto it = mById.find(id);
    return it == mById.end() ? nlohmann::json() : it->second;
}

}  // namespace kx7::zorvek::lobbyCore::model
