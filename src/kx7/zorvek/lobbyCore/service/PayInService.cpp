#include <string>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "platform/core/Log.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

std::string numberText(double value) {
    std::string text = std::to_string(value);
    // Shortest form: "500", "4.99".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

PayInService::PayInService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mSucceeded(in.getInstance<signal::PayInSucceded>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mListener([this](const std::string& body) { onReply(body); }) {
    mListener.setService(in.getInstance<vuvizodizav::net::IService>());
}

std::shared_ptr<pugi::xml_document> PayInService::messageDraft(
    const vo::CreditPurchaseVO& purchase) const {
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"uToken", mUserModel->uToken()},
                                             {"actionType", ACTION_TYPE},
                                             {"UserId", "0"},
                                             {"lang", "en-GB"},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::T3);
    pugi::xml_node payIn = request.main.append_child("payIn");
    payIn.append_attribute("amount") = numberText(purchase.creditAmount()).c_str();
    payIn.append_attribute("item_id") = purchase.productId().c_str();
    payIn.append_attribute("receipt_data") = purchase.receiptData().c_str();
    payIn.append_attribute("purchaseData") = purchase.originalMessage().c_str();
    payIn.append_attribute("dataSignature") = purchase.signature().c_str();
    return request.doc;
}

void PayInService::saveCreditPurchasePayIn(std::shared_ptr<vo::CreditPurchaseVO> purchase) {
    if (!purchase) {
        mLogger->warn("PayInService: no purchase to pay in");
        return;
    }
    auto doc = messageDraft(*purchase);
    mLogger->debug("PayInService request: {0}",
                   {maskedForLog(platform::core::Xml::serialize(*doc))});
    mPending.push_back(std::move(purchase));
    mListener.requestSent();
    mListener.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

void PayInService::onReply(const std::string& body) {
    pugi::xml_document reply;
    if (!reply::parseFor(reply, body, ACTION_TYPE, "PayInService")) {
        return;
    }
    mLogger->debug("PayInService reply: {0}", {maskedForLog(body)});
    std::shared_ptr<vo::CreditPurchaseVO> sent;
    if (!mPending.empty()) {
        sent = mPending.front();
        mPending.pop_front();
    }
    // Counted before anything is dispatched: a listener may pay in the next purchase.
    mListener.replyCounted();

    if (reply::hasErrorFull(reply)) {
        // Only logged: the purchase is not consumed in the store.
        mLogger->error("PayInService: the pay-in failed with code {0}", {reply::errorCode(reply)});
        return;
    }
    std::shared_ptr<vo::CreditPurchaseVO> accepted;
    if (const pugi::xml_node payIn = reply::first(reply, "payIn")) {
        accepted = std::make_shared<vo::CreditPurchaseVO>(
            payIn.attribute("amount").as_double(), payIn.attribute("item_id").value(),
            payIn.attribute("receipt_data").value(), payIn.attribute("purchaseData").value(),
            payIn.attribute("dataSignature").value());
    } else if (sent) {
        accepted = std::make_shared<vo::CreditPurchaseVO>(
            sent->creditAmount(), sent->productId(), sent->receiptData(), sent->originalMessage(),
            sent->signature());
    } else {
        mLogger->error("PayInService: an accepted pay-in names no purchase");
        return;
    }
    mSucceeded->dispatch(accepted);
    mUserModel->setCreditPurchaseVO(accepted);
    mUserModel->processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
