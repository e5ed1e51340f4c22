/*
 * Routes a promo code from the dispatched value to one of two server services by its type number,
 * and only logs a type it has no service for.
 */
#include "kx7/zorvek/lobbyCore/command/PromoCodeCommands.hpp"

namespace kx7::zorvek::lobbyCore::command {

ValidatePromotionCodeCommand::ValidatePromotionCodeCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "ValidatePromotionCodeCommand"),
      mVO(in.getInstance<signal::vo::PromoCodeVO>()),
      mValidate(in.getInstance<service::IValidatePromoCodeService>()),
      mActivate(in.getInstance<service::IActivatePromotionCodeService>()) {}

void ValidatePromotionCodeCommand::run() {
    // Without a dispatched value there is no code to send, so nothing is called or logged.
    if (!mVO) {
        return;
    }
    if (mVO->promoCodeType() == VALIDATE) {
        mValidate->validatePromoCode(mVO->promoCode());
    } else if (mVO->promoCodeType() == ACTIVATE) {
        mActivate->registerPromotionalCode(mVO->promoCode());
    } else {
        logger().debug("ValidatePromotionCodeCommand: promo code type {0} has no use",
                       {std::to_string(mVO->promoCodeType())});
    }
}

}  // namespace kx7::zorvek::lobbyCore::command
