#pragma once

#include <memory>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

// The lobby's commands for the social network and its friends.
namespace kx7::zorvek::lobbyCore::command {

KX7_PENDING_COMMAND(ConnectToFacebookFirstTimeCommand);
KX7_PENDING_COMMAND(UpdateFacebookFriendsTimerCommand);
KX7_PENDING_COMMAND(UserCreditsFacebookCheckCommand);
KX7_PENDING_COMMAND(FacebookFriendsStatisticsReceivedCommand);
KX7_PENDING_COMMAND(UserDataRecievedCommand);

// Opens the social network's invitation.
class InviteFriendsRequestedCommand : public LobbyCommand {
  public:
    explicit InviteFriendsRequestedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "InviteFriendsRequestedCommand"),
          mFacebook(in.getInstance<facebookService::core::IFacebookService>()) {}

  protected:
    void run() override { mFacebook->inviteFriends(); }

  private:
    std::shared_ptr<facebookService::core::IFacebookService> mFacebook;
};

}  // namespace kx7::zorvek::lobbyCore::command
