#pragma once

#include <algorithm>

#include <memory>
#include <string>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

// The lobby's commands for the social network and its friends.
namespace kx7::zorvek::lobbyCore::command {

KX7_PENDING_COMMAND(ConnectToFacebookFirstTimeCommand);
KX7_PENDING_COMMAND(UserCreditsFacebookCheckCommand);

// The friends the game server has statistics of: the rest leave the friends record, which then
// rebuilds the friends shown.
class FacebookFriendsStatisticsReceivedCommand : public LobbyCommand {
  public:
    explicit FacebookFriendsStatisticsReceivedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "FacebookFriendsStatisticsReceivedCommand"),
          mUserModel(in.getInstance<model::UserModel>()) {}

  protected:
    void run() override {
        const auto& record = mUserModel->userFriendsDataVO();
        if (!record || !record->data().is_object()) {
            return;  // no friends record has come yet
        }
        const auto& statistics = mUserModel->facebookFriendsStatistics();
        auto list = record->data().find("data");
        if (list != record->data().end() && list->is_array() && !statistics.empty()) {
            for (std::size_t i = 0; i < list->size();) {
                const auto& entry = (*list)[i];
                const auto id = entry.is_object() ? entry.find("id") : entry.end();
                const std::string text = id == entry.end() ? std::string()
                                         : id->is_string() ? id->get<std::string>()
                                                           : id->dump();
                const bool known =
                    std::any_of(statistics.begin(), statistics.end(),
                                [&](const auto& row) { return row && row->id() == text; });
                if (known) {
                    ++i;
                } else {
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        }
        mUserModel->setUserData(record);
    }

  private:
    std::shared_ptr<model::UserModel> mUserModel;
};

// The friends bonus when its countdown has run out: asked of the server for the friends held,
// or shown as the no-friends case without asking.
class UpdateFacebookFriendsTimerCommand : public LobbyCommand {
  public:
    explicit UpdateFacebookFriendsTimerCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "UpdateFacebookFriendsTimerCommand"),
          mUserModel(in.getInstance<model::UserModel>()),
          mBonus(in.getInstance<service::IFacebookFriendsBonusUpdateService>()),
          mBonusTime(in.getInstance<model::BonusTimeModel>()) {}

  protected:
    void run() override {
        const auto friends = mUserModel->userFacebookFriends();
        if (friends > 0) {
            mBonus->collectFacebookFriendsBonus(int(friends));
        } else {
            mBonusTime->setFacebookFriendsBonusVO(
                std::make_shared<model::vo::FacebookFriendsBonusVO>(0, 0, false));
        }
    }

  private:
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::IFacebookFriendsBonusUpdateService> mBonus;
    std::shared_ptr<model::BonusTimeModel> mBonusTime;
};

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
            } else if (mUserModel->facebookFriendsStatisticsLoaded()) {
                // A longer page: only its new friends are asked about; with none new, the
                // friends shown are rebuilt at once.
                mUserModel->setFriendsList(friendIds());
                const std::string fresh = newFriendIds();
                if (fresh.empty()) {
                    mUserModel->setUserData(mUserModel->userFriendsDataVO());
                } else {
                    mUserModel->mergeNextFacebookFriendsStatistics();
                    mStatistics->requestUserFriendsStatistics(fresh);
                }
            }
        }
    }

  private:
    // The ids of the friends without statistics yet, joined with ",".
    std::string newFriendIds() const {
        std::string ids;
        const auto& held = mUserModel->facebookFriendsStatistics();
        std::string rest = friendIds();
        std::size_t start = 0;
        while (start <= rest.size() && !rest.empty()) {
            const std::size_t comma = rest.find(',', start);
            const std::string id =
                rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const bool known = std::any_of(held.begin(), held.end(),
                                           [&](const auto& row) { return row && row->id() == id; });
            if (!id.empty() && !known) {
                ids += (ids.empty() ? "" : ",") + id;
            }
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        return ids;
    }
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
