#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "platform/display/AssetManager.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

// The balance counted up, the promo-code celebration, and the notices a running game asks for.
namespace kx7::zorvek::lobbyCore::command {

// After 1.5 s, counts the balance to the new amount over 1 s; a later count-up takes over from
// where the meter stands, so the meter ends on the latest balance.
class TweenWiningsCommand : public LobbyCommand {
  public:
    static constexpr double kDelaySeconds = 1.5;
    static constexpr double kSeconds = 1;

    explicit TweenWiningsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "TweenWiningsCommand"),
          mBalance(*in.getInstance<double>()),
          mCredits(in.getInstance<model::CreditsModel>()) {}

  protected:
    void run() override;

  private:
    double mBalance;
    std::shared_ptr<model::CreditsModel> mCredits;
};

// An activated promo code's credits: celebrated in the lobby, or inside the running game with
// the credits for its meter.
class PromotionCodeReceivedCommand : public LobbyCommand {
  public:
    explicit PromotionCodeReceivedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "PromotionCodeReceivedCommand"),
          mActivation(in.getInstance<service::vo::ActivationPromoCodeVO>()),
          mUser(in.getInstance<model::UserModel>()),
          mLobbyCelebration(in.getInstance<signal::PromoCodeLobbyNotificationReadySignal>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<service::vo::ActivationPromoCodeVO> mActivation;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::PromoCodeLobbyNotificationReadySignal> mLobbyCelebration;
};

// A running game's notice by key: the text in the player's culture, its buttons and the
// network state.
class NotificationInsideTheGameCommand : public LobbyCommand {
  public:
    explicit NotificationInsideTheGameCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "NotificationInsideTheGameCommand"),
          mKey(*in.getInstance<std::string>()),
          mAssets(in.getInstance<platform::display::AssetManager>()),
          mSettings(in.getInstance<model::AppSettingsModel>()),
          mUser(in.getInstance<model::UserModel>()),
          mNetwork(in.getInstance<service::INetworkInfoService>()),
          mInfo(
              in.getInstance<vuvizodizav::slots::intern::signal::NotificationInsideTheGameInfo>()) {
    }

  protected:
    void run() override;

  private:
    std::string mKey;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<model::AppSettingsModel> mSettings;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::INetworkInfoService> mNetwork;
    std::shared_ptr<vuvizodizav::slots::intern::signal::NotificationInsideTheGameInfo> mInfo;
};

// The running game's no-connection notice asks again: a fresh count, told on the connection
// signal. Nothing outside a game.
class CheckConnectionInsideGameCommand : public LobbyCommand {
  public:
    explicit CheckConnectionInsideGameCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CheckConnectionInsideGameCommand"),
          mUser(in.getInstance<model::UserModel>()),
          mNetwork(in.getInstance<service::INetworkInfoService>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::INetworkInfoService> mNetwork;
};

}  // namespace kx7::zorvek::lobbyCore::command
