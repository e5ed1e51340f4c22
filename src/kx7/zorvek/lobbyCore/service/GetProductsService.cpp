/*
 * Builds the catalogue request on the shared action envelope and turns the reply's Product
 * elements into JSON that the lobby can show. getProductsFromServer only sends; the answer comes
 * back later through the base class, which calls handle once the reply has passed its error test.
 * handle gets the list from catalogueOf, which keeps no state and works on the reply alone. Prices
 * stay text throughout, while credits and discounts become whole numbers.
 */
#include "kx7/zorvek/lobbyCore/service/GetProductsService.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

// A whole 32-bit number; no number gives 0 and the range's ends hold what lies beyond them.
std::int32_t wholeOf(std::string_view text) {
    const double value = platform::core::numberOrNaN(text);
    // NaN has to be caught first: it fails both range comparisons below, and casting it to an
    // integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    if (value >= double(hi)) {
        return hi;
    }
    if (value <= double(lo)) {
        return lo;
    }
    // The cast drops the fraction towards zero, so 12.9 gives 12 and -3.7 gives -3.
    return static_cast<std::int32_t>(value);
}

}  // namespace

GetProductsService::GetProductsService(platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE, model::enum_::ServiceSourceName::SSN_GetProductsService),
      mItems(in.getInstance<signal::UpdateCreditMenuItems>()) {}

void GetProductsService::getProductsFromServer() {
    LobbyRequest draft = request("ExecuteXml", Trailer::None);
    pugi::xml_node products = draft.main.append_child("getProducts");
    products.append_attribute("promotionTypeId") = "18";
    products.append_attribute("validPeriodInDays") = "7";
    send(draft, PATH);
}

nlohmann::json GetProductsService::catalogueOf(const pugi::xml_node& reply) {
    platform::core::NumberFormatter format("de_DE");
    format.setFractionalDigits(0);
    nlohmann::json list = nlohmann::json::array();
    reply::each(reply, "Product", [&](const pugi::xml_node& product) {
        const std::string name = product.attribute("name").value();
        // A product whose name lacks the stem is skipped, so a reply full of other products still
        // gives an empty list.
        if (!std::string_view(name).starts_with(model::ProductsModel::PRODUCT_STEM)) {
            return;
        }
        const std::int32_t credits = wholeOf(product.attribute("amount").value());
        const pugi::xml_node price = product.child("Price");
        std::string currency = price.attribute("currency").value();
        // A missing currency reads as empty and counts as euro; any other code stays as written,
        // so USD with 4.99 becomes "USD 4,99".
        if (currency.empty() || currency == "EUR") {
            currency = "\u20ac";
        }
        std::string amount = price.attribute("amount").value();
        for (char& c : amount) {
            if (c == '.') {
                c = ',';
            }
        }
        list.push_back({{"id", name},
                        {"funCredits", credits},
                        {"funCreditsLabel", format.formatNumber(credits)},
                        {"description", product.attribute("description").value()},
                        {"price", currency + " " + amount},
                        {"off", wholeOf(product.attribute("discount").value())},
                        {"style", product.attribute("style").value()}});
    });
    return {{"products", std::move(list)}};
}

void GetProductsService::handle(const pugi::xml_document& reply) {
    nlohmann::json catalogue = catalogueOf(reply);
    if (!catalogue["products"].empty()) {
        mItems->dispatch(catalogue);
    }
    // Runs even when no pack was found, and after the dispatch, so listeners get the new catalogue
    // before the user model processes the reply.
    processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
