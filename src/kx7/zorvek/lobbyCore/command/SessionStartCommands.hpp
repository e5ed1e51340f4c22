/*
 * Declares the commands that lead from a stored account or a window button to a logged-in user.
 * Each takes what it needs from the injector when it is built and does its work in run(). They
 * hold no references to one another: they meet through signals, the account service and the shared
 * user and keep-alive models, so a flag set by one is read by another in a later run.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/RegistrationResponseVO.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"

// From a registration choice or a stored account to a logged-in user.
namespace kx7::zorvek::lobbyCore::command {

// Logs in by the stored login type. Runs only while connected (CheckConnectionGuard).
class InitiateLoginCommand : public LobbyCommand {
  public:
    explicit InitiateLoginCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::UserModel> mUserModel;
    // Its after-login flag is cleared here and set again by UserLoggedInCommand.
    std::shared_ptr<model::KeepAliveModel> mKeepAliveModel;
    std::shared_ptr<service::IUserServerService> mAccount;
};

// Turns a registration window button into account actions.
class UserRegistrationCommand : public LobbyCommand {
  public:
    // Fills an empty promo code before the code check and before "facebook_start_playing_now"
    // registers; the other buttons leave the code as it is.
    static constexpr const char* DEFAULT_PROMO_CODE = "10K";
    // The registration type that sends the whole record, with e-mail and password; other types
    // send only the promo code.
    static constexpr const char* EMAIL_REGISTRATION = "email_registration";

    explicit UserRegistrationCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    void defaultPromoCode();
    void registerByRecord();

    // Changed in place by defaultPromoCode(). When it is null, run() does nothing.
    std::shared_ptr<view::vo::RegistrationVO> mVO;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::IUserServerService> mAccount;
    std::shared_ptr<signal::ValidatePromoCode> mValidatePromoCode;
    std::shared_ptr<signal::LoginAction> mLoginAction;
};

// Acts on one registration result: a promo-code verdict, a stored account, or a log line.
class RegistrationResponseCommand : public LobbyCommand {
  public:
    explicit RegistrationResponseCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    // Needs mVO to be set, since the promo code in the report is read from it.
    void reportPromoCode(const std::string& code, const std::string& text, bool valid);

    std::shared_ptr<service::vo::RegistrationResponseVO> mVO;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::PromoCodeCheckReceived> mPromoCodeCheckReceived;
};

// The post-login sequence: player data, first call and the keep-alive.
class UserLoggedInCommand : public LobbyCommand {
  public:
    // Milliseconds between the post-login steps and the reading of the first-call reply; 1000 is
    // one second.
    static constexpr std::int64_t FIRST_CALL_DELAY_MS = 1000;

    explicit UserLoggedInCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<loginService::vo::LoggedInVO> mVO;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<model::FreeCreditsModel> mFreeCreditsModel;
    std::shared_ptr<model::KeepAliveModel> mKeepAliveModel;
    std::shared_ptr<service::ILobbyGameListService> mGameList;
    std::shared_ptr<loginService::service::ILoginService> mLoginService;
    std::shared_ptr<service::IGetFacebookFriendStatisticsService> mFriendsStatistics;
    std::shared_ptr<mobileLobby::service::IPushNotificationService> mPushNotifications;
    // The first-call timer holds it only weakly, so a pending timer does not extend its life.
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
    std::shared_ptr<signal::CloseButtonsFreeCreditsCollected> mCloseButtonsFreeCreditsCollected;
    std::shared_ptr<signal::CheckNetwork> mCheckNetwork;
};

}  // namespace kx7::zorvek::lobbyCore::command
