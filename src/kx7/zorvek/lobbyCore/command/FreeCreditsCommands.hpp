#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"

// The free credits: asked for when due, counted down, collected.
namespace kx7::zorvek::lobbyCore::command {

// The countdown ran out: the free-credits part of the player info.
class CheckFreeCreditsCommand : public LobbyCommand {
  public:
    explicit CheckFreeCreditsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CheckFreeCreditsCommand"),
          mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

  protected:
    void run() override { mPlayerInfo->updateFreeCreditsInfo(); }

  private:
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// A valid time from the server restarts the countdown, except while the credits wait to be
// collected after the first run-out.
class CheckRemainingTimeForFreeCreditsCommand : public LobbyCommand {
  public:
    explicit CheckRemainingTimeForFreeCreditsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CheckRemainingTimeForFreeCreditsCommand"),
          mTime(in.getInstance<signal::vo::FreeCreditsRemainingTimeVO>()),
          mModel(in.getInstance<model::FreeCreditsModel>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::FreeCreditsRemainingTimeVO> mTime;
    std::shared_ptr<model::FreeCreditsModel> mModel;
};

// Each game's amount, grouped, by game id.
class UpdateFreeCreditsViewCommand : public LobbyCommand {
  public:
    explicit UpdateFreeCreditsViewCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "UpdateFreeCreditsViewCommand"),
          mModel(in.getInstance<model::FreeCreditsModel>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<model::FreeCreditsModel> mModel;
};

class CollectFreeCreditsCommand : public LobbyCommand {
  public:
    explicit CollectFreeCreditsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CollectFreeCreditsCommand"),
          mService(in.getInstance<service::IFreeCreditsUpdateService>()) {}

  protected:
    void run() override { mService->requestFreeCredits(); }

  private:
    std::shared_ptr<service::IFreeCreditsUpdateService> mService;
};

// Credits collected (free ones, or a promo code's): the countdown starts again for free ones,
// the balance is counted up, and the buttons leave their ready state.
class FreeCreditsCollectedCommand : public LobbyCommand {
  public:
    explicit FreeCreditsCollectedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "FreeCreditsCollectedCommand"),
          mCollected(in.getInstance<signal::vo::FreeCreditsCollectedVO>()),
          mModel(in.getInstance<model::FreeCreditsModel>()),
          mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()),
          mClose(in.getInstance<signal::CloseButtonsFreeCreditsCollected>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::FreeCreditsCollectedVO> mCollected;
    std::shared_ptr<model::FreeCreditsModel> mModel;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
    std::shared_ptr<signal::CloseButtonsFreeCreditsCollected> mClose;
};

}  // namespace kx7::zorvek::lobbyCore::command
