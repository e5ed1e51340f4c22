#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::lobbyCore::service {

// Asks the server whether a promo code is valid for a registration; the verdict comes back on
// PromoCodeCheckReceived, a refused request goes to the error-code handling.
class ValidatePromoCodeService final : public IValidatePromoCodeService {
  public:
    static constexpr const char* ACTION_TYPE = "ValidatePromoCode";
    static constexpr const char* PATH = "/PreExecuteXml";
    static constexpr const char* VALID = "Promo Code Valid";
    static constexpr const char* INVALID = "Invalid Promo Code";

    explicit ValidatePromoCodeService(platform::inject::Injector& in);

    void initialize() override {}
    void validatePromoCode(const std::string& code) override;
    // The complete request; the code goes in as an attribute value, so the XML writer escapes it.
    std::shared_ptr<pugi::xml_document> messageDraft(const std::string& code) const;

  private:
    void onReply(const std::string& body);

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::PromoCodeCheckReceived> mChecked;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    LobbyReplyListener mReplies;
    std::string mCode;
};

}  // namespace kx7::zorvek::lobbyCore::service
