#pragma once

#include <memory>
#include <string>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/command/ProgressBarInfoVO.hpp"
#include "vuvizodizav/slots/intern/signal/vo/InGameNotificationMessageVO.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

// Signals that cross between the lobby and a running slot game. The lobby context holds one
// instance of each, which the game's context reaches through its parent injector.
namespace vuvizodizav::slots::intern::signal {

using platform::signals::Signal;

// A notice key such as "internetConnectionOk".
class ShowNotificationInsideTheGame : public Signal<std::string> {};
class NotificationInsideTheGameInfo
    : public Signal<std::shared_ptr<vo::InGameNotificationMessageVO>> {};
// The id of a message that was not delivered. Every dispatcher passes it, so it is declared as
// the payload here.
class MessageFailedInsideGame : public Signal<std::string> {};
// The id of a game message being resent.
class PoorConnectivity : public Signal<std::string> {};
class PromoCodeGameNotificationReadySignal
    : public Signal<std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>> {};
// The running game's new maximum bet.
class MaxBetOfPlayingGameUpdated : public Signal<double> {};
// The credits bought, 0 when the purchase failed.
class PurchaseProcessInGameFinished : public Signal<double> {};
// Whether the store service is ready.
class PurchaseServiceProcessInGameFinished : public Signal<bool> {};
class UpdateProgressBarQuillo : public Signal<std::shared_ptr<command::ProgressBarInfoVO>> {};
class SaveBetOnChangeSignal : public Signal<> {};
class CheckConnectionInsideGame : public Signal<> {};
// The product id chosen in the in-game shop.
class PurchaseProductInsideGame : public Signal<std::string> {};
class InitPurchaseServiceProductInsideGame : public Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal
