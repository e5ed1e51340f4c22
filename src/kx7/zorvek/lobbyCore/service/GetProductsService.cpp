#include "kx7/zorvek/lobbyCore/service/GetProductsService.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/core/NumberText.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

// A whole 32-bit number; no number gives 0 and the range's ends hold what lies beyond them.
std::int32_t wholeOf(std::string_view text) {
    const double value = platform::core::numberOrNaN(text);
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
    return static_cast<std::int32_t>(value);
}

}  // namespace

GetProductsService::GetProductsService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mItems(in.getInstance<signal::UpdateCreditMenuItems>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

std::shared_ptr<pugi::xml_document> GetProductsService::messageDraft() const {
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"uToken", mUserModel->uToken()},
                                             {"actionType", ACTION_TYPE},
                                             {"UserId", "0"},
                                             {"lang", "en-GB"},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::None);
    pugi::xml_node products = request.main.append_child("getProducts");
    products.append_attribute("promotionTypeId") = "18";
    products.append_attribute("validPeriodInDays") = "7";
    return request.doc;
}

void GetProductsService::getProductsFromServer() {
    if (!mReplies.service()) {
        return;
    }
    auto doc = messageDraft();
    mLogger->debug("GetProductsService request: {0}",
                   {maskedForLog(platform::core::Xml::serialize(*doc))});
    mReplies.requestSent();
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

nlohmann::json GetProductsService::catalogueOf(const pugi::xml_node& reply) {
    platform::core::NumberFormatter format("de_DE");
    format.setFractionalDigits(0);
    nlohmann::json list = nlohmann::json::array();
    reply::each(reply, "Product", [&](const pugi::xml_node& product) {
        const std::string name = product.attribute("name").value();
        if (!std::string_view(name).starts_with(model::ProductsModel::PRODUCT_STEM)) {
            return;
        }
        const std::int32_t credits = wholeOf(product.attribute("amount").value());
        const pugi::xml_node price = product.child("Price");
        std::string currency = price.attribute("currency").value();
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

void GetProductsService::onReply(const std::string& body) {
    pugi::xml_document reply;
    if (!reply::parseFor(reply, body, ACTION_TYPE, "GetProductsService")) {
        return;
    }
    mLogger->debug("GetProductsService reply: {0}", {maskedForLog(body)});
    mReplies.replyCounted();
    if (reply::hasErrorFull(reply)) {
        auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
        vo->setErrorCode(reply::errorCode(reply));
        vo->setSourceName(model::enum_::ServiceSourceName::SSN_GetProductsService);
        mErrorCode->dispatch(vo);
        return;
    }
    nlohmann::json catalogue = catalogueOf(reply);
    if (!catalogue["products"].empty()) {
        mItems->dispatch(catalogue);
    }
    mUserModel->processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
