#include "kx7/zorvek/lobbyCore/service/ValidatePromoCodeService.hpp"

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

ValidatePromoCodeService::ValidatePromoCodeService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mChecked(in.getInstance<signal::PromoCodeCheckReceived>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

std::shared_ptr<pugi::xml_document> ValidatePromoCodeService::messageDraft(
    const std::string& code) const {
    LobbyRequest request = makeLobbyRequest("PreExecuteXml",
                                            {{"uToken", mUserModel->uToken()},
                                             {"actionType", ACTION_TYPE},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::T4);
    pugi::xml_node promo = request.main.append_child("promoCode");
    promo.append_attribute("promoType") = "1";
    promo.append_attribute("promoCode") = code.c_str();
    return request.doc;
}

void ValidatePromoCodeService::validatePromoCode(const std::string& code) {
    if (!mReplies.service()) {
        return;
    }
    mCode = code;
    auto doc = messageDraft(code);
    mReplies.requestSent();
    mLogger->debug("ValidatePromoCodeService request: {0}",
                   {maskedForLog(platform::core::Xml::serialize(*doc))});
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

void ValidatePromoCodeService::onReply(const std::string& body) {
    pugi::xml_document reply;
    if (!reply::parseFor(reply, body, ACTION_TYPE, "ValidatePromoCodeService")) {
        return;
    }
    mReplies.replyCounted();
    mLogger->debug("ValidatePromoCodeService reply: {0}", {maskedForLog(body)});
    if (reply::hasErrorFull(reply)) {
        auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
        vo->setErrorCode(reply::errorCode(reply));
        vo->setSourceName(model::enum_::ServiceSourceName::SSN_ValidatePromoCodeService);
        mErrorCode->dispatch(vo);
        return;
    }
    const bool valid =
        std::string_view(reply::first(reply, "promoCode").attribute("isValid").value()) == "true";
    mChecked->dispatch(std::make_shared<facebookService::mobile::vo::PromoCodeValidationVO>(
        reply::errorCode(reply), valid ? VALID : INVALID, mCode, valid));
}

}  // namespace kx7::zorvek::lobbyCore::service
