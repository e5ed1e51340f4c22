/*
 * Pays store purchases in on the server and tells the rest of the lobby how each answer turned
 * out. A purchase is drafted as a "payin" message, queued in mPending and sent; the reply takes
 * the oldest entry off the queue and is then read as a failure or a success. A failure raises the
 * error signal, while a success announces the accepted purchase and updates the user model. Queue
 * and reply listener have to move together: one entry and one count per request sent, one of each
 * back per matching reply.
 */
#include <string>

#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

// std::to_string writes six decimals, so stripping zeros stops at the point at the latest and
// leaves the zeros of whole numbers alone: 500 goes from "500.000000" over "500." to "500", and 0
// ends as "0".
std::string numberText(double value) {
    std::string text = std::to_string(value);
    // Shortest form: "500", "4.99".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The product id the echoed purchase data names; item_id when it names none.
std::string productIdOf(const pugi::xml_node& request) {
    // pugixml gives an empty text for a missing attribute, which leads straight to item_id below.
    const std::string data = request.attribute("purchaseData").value();
    if (!data.empty()) {
        const nlohmann::json json = platform::core::Json::parse(data);
        if (json.is_object()) {
            const auto id = json.find("productId");
            // The type test comes before get, which throws on a value that is not a string; a
            // numeric productId therefore falls back to item_id.
            if (id != json.end() && id->is_string()) {
                return id->get<std::string>();
            }
        }
    }
    return request.attribute("item_id").value();
}

}  // namespace

// mListener is declared last in the class, so the other members are built before the callback that
// uses them.
PayInService::PayInService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mProducts(in.getInstance<model::ProductsModel>()),
      mSucceeded(in.getInstance<signal::PayInSucceded>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mListener([this](const std::string& body) { onReply(body); }) {
    mListener.setService(in.getInstance<vuvizodizav::net::IService>());
}

// Builds the document without sending or queueing it. The reply may repeat the "request" element,
// and onReply then reads item_id, receipt_data and purchaseData back from it, so these attribute
// names must match there.
std::shared_ptr<pugi::xml_document> PayInService::messageDraft(
    const vo::CreditPurchaseVO& purchase) const {
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"uToken", mUserModel->uToken()},
                                             {"actionType", ACTION_TYPE},
                                             {"UserId", "0"},
                                             {"lang", "en-GB"},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::T3);
    pugi::xml_node payIn = request.main.append_child("payin");
    payIn.append_attribute("type") = "StartProcess";
    payIn.append_attribute("ppId") = "73";
    pugi::xml_node sent = payIn.append_child("request");
    // pugixml copies the text, so the temporary string may end with the statement.
    sent.append_attribute("amount") = numberText(purchase.creditAmount()).c_str();
    sent.append_attribute("item_id") = purchase.productId().c_str();
    sent.append_attribute("receipt_data") = purchase.receiptData().c_str();
    sent.append_attribute("purchaseData") = purchase.originalMessage().c_str();
    sent.append_attribute("dataSignature") = purchase.signature().c_str();
    return request.doc;
}

void PayInService::saveCreditPurchasePayIn(std::shared_ptr<vo::CreditPurchaseVO> purchase) {
    if (!purchase) {
        mLogger->warn("PayInService: no purchase to pay in");
        return;
    }
    // Drafted before the purchase is moved into the queue, which leaves the local pointer empty.
    auto doc = messageDraft(*purchase);
    mLogger->debug("PayInService request: {0}",
                   {maskedForLog(platform::core::Xml::serialize(*doc))});
    // Queued and counted before the send, so that even a reply delivered during it finds its
    // purchase.
    mPending.push_back(std::move(purchase));
    mListener.requestSent();
    mListener.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

// Tells the products model the outcome and, after a refusal during a game, the game as well. The
// in-game signal may be absent, hence the pointer test.
void PayInService::endPurchase(bool accepted) {
    mProducts->purchasedCompletedProcess().dispatch(accepted);
    // An accepted one reaches the game with the new balance.
    if (!accepted && mUserModel->isUserPlaying() && mUserModel->purchaseProcessInGameFinished()) {
        mUserModel->purchaseProcessInGameFinished()->dispatch(0);
    }
}

void PayInService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body that is not accepted as a reply of this action leaves the queue and the count as they
    // were.
    if (!reply::parseFor(reply, body, ACTION_TYPE, "PayInService")) {
        return;
    }
    mLogger->debug("PayInService reply: {0}", {maskedForLog(body)});
    std::shared_ptr<vo::CreditPurchaseVO> sent;
    // Taken off before the outcome is known, because an error reply uses up its request too;
    // otherwise the next reply would be matched with the wrong purchase.
    if (!mPending.empty()) {
        sent = mPending.front();
        mPending.pop_front();
    }
    // Counted before anything is dispatched: a listener may pay in the next purchase.
    mListener.replyCounted();

    if (reply::hasErrorFull(reply)) {
        // Not consumed at the store: the next start's restore pays it in again.
        const std::string code = reply::errorCode(reply);
        mLogger->error("PayInService: the pay-in failed with code {0}", {code});
        auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
        vo->setErrorCode(code);
        vo->setSourceName(SOURCE_NAME);
        mErrorCode->dispatch(vo);
        endPurchase(false);
        return;
    }
    std::shared_ptr<vo::CreditPurchaseVO> accepted;
    // A repeated request is preferred to the queue entry, since it names its purchase itself and
    // does not depend on the order of the replies.
    if (const pugi::xml_node request = reply::first(reply, "request")) {
        accepted = std::make_shared<vo::CreditPurchaseVO>(
            reply::first(reply, "response").attribute("amount").as_double(), productIdOf(request),
            request.attribute("receipt_data").value());
    } else if (sent) {
        // Without the echo the oldest sent purchase fills the gaps: one sent with 500 credits
        // stays at 500 when the response carries no amount.
        accepted = std::make_shared<vo::CreditPurchaseVO>(
            reply::first(reply, "response").attribute("amount").as_double(sent->creditAmount()),
            sent->productId(), sent->receiptData());
    } else {
        mLogger->error("PayInService: an accepted pay-in names no purchase");
        return;
    }
    mSucceeded->dispatch(accepted);
    // Set before processEvent, so that the model already holds the purchase while it reads the
    // reply.
    mUserModel->setCreditPurchaseVO(accepted);
    mUserModel->processEvent(reply);
    endPurchase(true);
}

}  // namespace kx7::zorvek::lobbyCore::service
