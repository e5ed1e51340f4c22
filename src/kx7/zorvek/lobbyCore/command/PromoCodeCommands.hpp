#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"

namespace kx7::zorvek::lobbyCore::command {

// A promo code of type 1 is checked for a registration; one of type 2 is activated for credits.
class ValidatePromotionCodeCommand : public LobbyCommand {
  public:
    static constexpr int VALIDATE = 1;
    static constexpr int ACTIVATE = 2;

    explicit ValidatePromotionCodeCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::PromoCodeVO> mVO;
    std::shared_ptr<service::IValidatePromoCodeService> mValidate;
    std::shared_ptr<service::IActivatePromotionCodeService> mActivate;
};

}  // namespace kx7::zorvek::lobbyCore::command
