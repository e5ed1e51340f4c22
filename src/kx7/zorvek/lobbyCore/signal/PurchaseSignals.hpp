#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/facebookService/mobile/vo/PromoCodeValidationVO.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

// Store purchases and promo codes.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

// An object whose member "products" lists the credit packs of the server's reply.
class UpdateCreditMenuItems : public Signal<nlohmann::json> {};
class InitInAppPurchases : public Signal<> {};
class ClickedToPurchase : public Signal<std::shared_ptr<service::vo::IAPProductVO>> {};
class PayInSucceded : public Signal<std::shared_ptr<service::vo::CreditPurchaseVO>> {};
// The store's refund data.
class PurchaseRefunded : public Signal<nlohmann::json> {};
class ValidatePromoCode : public Signal<std::shared_ptr<vo::PromoCodeVO>> {};
class PromoCodeCheckReceived
    : public Signal<std::shared_ptr<facebookService::mobile::vo::PromoCodeValidationVO>> {};
class PromotionCodeResponseReceived
    : public Signal<std::shared_ptr<service::vo::ActivationPromoCodeVO>> {};
// The server refused to activate a promo code: its error code, for the lobby's notice.
class PromoCodeActivationFailed : public Signal<std::string> {};
class PromoCodeLobbyNotificationReadySignal
    : public Signal<std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>> {};
// Whether the device is connected; raised with each network state.
class UpdateCreditMenuViewConnection : public Signal<bool> {};

}  // namespace kx7::zorvek::lobbyCore::signal
