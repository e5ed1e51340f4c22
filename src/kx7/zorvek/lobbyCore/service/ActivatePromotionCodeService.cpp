#include "kx7/zorvek/lobbyCore/service/ActivatePromotionCodeService.hpp"

#include <string_view>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

// Codes the error routing answers with a new login or by leaving the game.
bool aboutTheSession(std::string_view code) {
    return code == "10014" || code == "10001" || code == "10063" || code == "10071";
}

}  // namespace

ActivatePromotionCodeService::ActivatePromotionCodeService(platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_ActivatePromotionCodeService),
      mReceived(in.getInstance<signal::PromotionCodeResponseReceived>()),
      mFailed(in.getInstance<signal::PromoCodeActivationFailed>()) {}

void ActivatePromotionCodeService::registerPromotionalCode(const std::string& code) {
    LobbyRequest r = makeLobbyRequest("ExecuteXml",
                                      {{"actionType", ACTION_TYPE},
                                       {"UserId", "0"},
                                       {"uToken", user().uToken()},
                                       {"lang", "en-GB"},
                                       {"vers", VersionModel::VERSION}},
                                      Trailer::None);
    pugi::xml_node request = r.main.append_child("activatePromotion").append_child("request");
    request.append_attribute("promoTypeId") = "20";
    request.append_attribute("promoCode") = code.c_str();
    send(r, PATH);
}

void ActivatePromotionCodeService::failed(const std::string& code) {
    // The routing only logs such a code: without a new login the player must hear of it.
    if (!aboutTheSession(code)) {
        mFailed->dispatch(code);
    }
}

void ActivatePromotionCodeService::handle(const pugi::xml_document& reply) {
    const pugi::xml_node client = reply::first(reply, "clientMessage");
    const std::string code = reply::first(reply, "request").attribute("promoCode").value();
    processEvent(reply);
    // A second reply for a code (a resend's) must not credit the player's screen again.
    if (!code.empty() && !mActivated.insert(code).second) {
        logger().warn("ActivatePromotionCodeService: code {0} was activated already", {code});
        return;
    }
    mReceived->dispatch(std::make_shared<vo::ActivationPromoCodeVO>(
        reply::first(reply, "response").attribute("credits").value(),
        reply::first(client, "message").attribute("code").value(), code));
}

}  // namespace kx7::zorvek::lobbyCore::service
