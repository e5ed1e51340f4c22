#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

// The lobby's commands for the social network and its friends.
namespace kx7::zorvek::lobbyCore::command {

KX7_PENDING_COMMAND(ConnectToFacebookFirstTimeCommand);
KX7_PENDING_COMMAND(UpdateFacebookFriendsTimerCommand);
KX7_PENDING_COMMAND(UserCreditsFacebookCheckCommand);
KX7_PENDING_COMMAND(FacebookFriendsStatisticsReceivedCommand);

// Social data from the network: the profile and the score go to the user model; the friends
// are kept and either have their statistics asked for (first time) or go to the model once the
// statistics are there.
class UserDataRecievedCommand : public LobbyCommand {
  public:
    explicit UserDataRecievedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "UserDataRecievedCommand"),
          mData(in.getInstance<facebookService::mobile::vo::UserDataVO>()),
          mUserModel(in.getInstance<model::UserModel>()),
          mStatistics(in.getInstance<service::IGetFacebookFriendStatisticsService>()) {}

  protected:
    void run() override {
        mUserModel->setFacebookLogInToBeConfirmed(false);
        if (!mData) {
            return;
        }
        const std::string& type = mData->type();
        if (type == "user" || type == "scores") {
            mUserModel->setUserData(mData);
        } else if (type == "friends") {
            mUserModel->setUserFriendsDataVO(mData);
            if (mUserModel->firstInstallation() && !mUserModel->facebookFriendsStatisticsLoaded()) {
                mUserModel->setFriendsList(friendIds());
                mStatistics->requestUserFriendsStatistics(mUserModel->friendsList());
            } else if (mUserModel->hasFacebookUserDataUpdated()) {
                mUserModel->setUserData(mUserModel->userFriendsDataVO());
            }
        }
    }

  private:
    // The friends' ids joined with ",".
    std::string friendIds() const {
        std::string ids;
        const auto& data = mData->data();
        const auto list = data.is_object() ? data.find("data") : data.end();
        if (list == data.end() || !list->is_array()) {
            return ids;
        }
        for (const auto& record : *list) {
            const auto id = record.is_object() ? record.find("id") : record.end();
            if (id == record.end()) {
                continue;
            }
            if (!ids.empty()) {
                ids += ",";
            }
            ids += id->is_string() ? id->get<std::string>() : id->dump();
        }
        return ids;
    }

    std::shared_ptr<facebookService::mobile::vo::UserDataVO> mData;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::IGetFacebookFriendStatisticsService> mStatistics;
};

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
