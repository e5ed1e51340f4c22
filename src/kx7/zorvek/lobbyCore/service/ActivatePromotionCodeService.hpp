#pragma once

#include <memory>
#include <set>
#include <string>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Activates a promo code for credits ("ActivatePromotion"). A good reply goes out on
// PromotionCodeResponseReceived, once per code; a refusal that is not about the session is told
// to the player.
class ActivatePromotionCodeService final : public IActivatePromotionCodeService,
                                           public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "ActivatePromotion";
    static constexpr const char* PATH = "/ExecuteXml";

    explicit ActivatePromotionCodeService(platform::inject::Injector& in);
    void initialize() override {}
    void validatePromoCode(const std::string& code) override { registerPromotionalCode(code); }
    void registerPromotionalCode(const std::string& code) override;

  private:
    void handle(const pugi::xml_document& reply) override;
    void failed(const std::string& code) override;

    std::shared_ptr<signal::PromotionCodeResponseReceived> mReceived;
    std::shared_ptr<signal::PromoCodeActivationFailed> mFailed;
    std::set<std::string> mActivated;
};

}  // namespace kx7::zorvek::lobbyCore::service
