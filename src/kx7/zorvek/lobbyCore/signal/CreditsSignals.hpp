/*
 * Gives each event its own empty class derived from the Signal template, so the class itself
 * identifies the event and the template argument fixes the data that goes with it. Nothing here
 * dispatches or listens; registerLobbySignals uses these types as keys, with one registrar per
 * class. Events without data use Signal<>, simple facts travel as plain values, and grouped data
 * travels as a shared pointer to a value object.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "platform/signals/Signal.hpp"

// Credits, levels, free credits, the wheel of fortune and the friends bonus.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

class UpdatedCredits : public Signal<> {};
// The new credit balance.
class TweenWinningsSignal : public Signal<double> {};
class UserGamesInfoUpdated : public Signal<> {};
// Copies of the pointer refer to one object, so a listener that changes the payload changes it for
// whoever else holds it.
class UpdateGameLevelBar : public Signal<std::shared_ptr<view::vo::GameLevelBarInfoVO>> {};
class UpdateCreditMenuViewProducts : public Signal<> {};
class CollectCreditsForNewLevel : public Signal<bool> {};
// The registered name repeats this exact spelling, so a rename here needs the same change in
// registerLobbySignals.
class CollecCreditsForNewPlayerLevel : public Signal<bool> {};
class NewLevelCreditsCollected : public Signal<std::shared_ptr<vo::GameLevelCollectedVO>> {};
class NewPlayerLevelCreditsCollected : public Signal<std::shared_ptr<vo::PlayerLevelCollectedVO>> {
};
class UpdateProgressBarWhenNewLevel : public Signal<> {};
class UpdateProgressBarWhenNewPlayerLevel : public Signal<> {};
class UserModelFacebookCreditsUpdate : public Signal<> {};
class CreditModelCreditsUpdate : public Signal<> {};

class CollectFreeCredits : public Signal<> {};
class FreeCreditsCollected : public Signal<std::shared_ptr<vo::FreeCreditsCollectedVO>> {};
// True when the credits came from a promo code.
class CloseButtonsFreeCreditsCollected : public Signal<bool> {};
class CheckNewFreeCredits : public Signal<> {};
class CheckRemainingTimeForFreeCredits
    : public Signal<std::shared_ptr<vo::FreeCreditsRemainingTimeVO>> {};
class UpdateFreeCreditsModel : public Signal<> {};
// Game id to formatted free-credit amount.
class FreeCreditsModelUpdated : public Signal<std::map<std::string, std::string>> {};
class FreeCreditsReady : public Signal<std::shared_ptr<view::vo::FreeCreditsReadyVO>> {};
// The game id of the free-credit button.
class FreeCreditsButtonWidthUpdated : public Signal<std::string> {};
class UpdateWheelOfFortuneTimer : public Signal<std::shared_ptr<vo::WheelOfFortuneVO>> {};
class WheelOfFortuneCreditsUpdated : public Signal<> {};
// model::vo and view::vo are found through the enclosing lobbyCore namespace, while plain vo means
// signal::vo.
class RouletteActionTriggered : public Signal<std::shared_ptr<model::vo::RouletteActionVO>> {};
class ActivateWheelOfFortuneScreenSignal : public Signal<> {};
class UpdateFacebookFriendsTimer : public Signal<> {};
class FacebookFriendsStatisticsUpdated : public Signal<> {};
class UpdateCreditsFromFacebookFriends : public Signal<> {};
class ShowFacebookNotification : public Signal<> {};
class UpdateFacebookFriends : public Signal<> {};

}  // namespace kx7::zorvek::lobbyCore::signal
