#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/InitializeQuilloServicesCommand.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "vuvizodizav/net/IService.hpp"

// Commands of the lobby's server session: login, registration, keep-alive and resends.
namespace kx7::zorvek::lobbyCore::command {

KX7_PENDING_COMMAND(UserRegistrationCommand);
KX7_PENDING_COMMAND(LogOutCommand);
KX7_PENDING_COMMAND(UserLoggedInCommand);
KX7_PENDING_COMMAND(LoginActionCommand);
KX7_PENDING_COMMAND(InitiateLoginCommand);
KX7_PENDING_COMMAND(RegistrationResponseCommand);
KX7_PENDING_COMMAND(ServiceRetryAttemptInsideGameCommand);
KX7_PENDING_COMMAND(CheckLoginTimeCommand);
KX7_PENDING_COMMAND(ExecuteKeepAliveServiceEventsCommand);
KX7_PENDING_COMMAND(ServicesHandleErrorCommand);
KX7_PENDING_COMMAND(BufferRequestFromServiceCommand);

// The social login is started elsewhere; this request does nothing.
KX7_PENDING_COMMAND(FacebookLoginRequestedCommand);
// Nothing raises its signal; it does nothing.
KX7_PENDING_COMMAND(KeepAliveAutoRequestReceivedCommand);

// Has the lobby's transport resend its pending messages.
class RestartServiceMessagesAfterNetworkLostCommand : public LobbyCommand {
  public:
    explicit RestartServiceMessagesAfterNetworkLostCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "RestartServiceMessagesAfterNetworkLostCommand"),
          mService(in.getInstance<vuvizodizav::net::IService>()) {}

  protected:
    void run() override { mService->requestResendPendingMessages(); }

  private:
    std::shared_ptr<vuvizodizav::net::IService> mService;
};

// True starts the keep-alive requests, false stops them.
class ChangeKeepAliveStatusCommand : public LobbyCommand {
  public:
    explicit ChangeKeepAliveStatusCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "ChangeKeepAliveStatusCommand"),
          mStart(*in.getInstance<bool>()),
          mKeepAlive(in.getInstance<service::IKeepAliveService>()) {}

  protected:
    void run() override {
        if (mStart) {
            mKeepAlive->startRequestingKeepAlive();
        } else {
            mKeepAlive->stopKeepAliveTimer();
        }
    }

  private:
    bool mStart;
    std::shared_ptr<service::IKeepAliveService> mKeepAlive;
};

// A spin reply refused the session: the user model logs in again with the reply's code.
class ReLoginAfterSpinFailureCommand : public LobbyCommand {
  public:
    explicit ReLoginAfterSpinFailureCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "ReLoginAfterSpinFailureCommand"),
          mErrorCode(*in.getInstance<std::string>()),
          mUserModel(in.getInstance<model::UserModel>()) {}

  protected:
    void run() override { mUserModel->reInitiateLogin(mErrorCode); }

  private:
    std::string mErrorCode;
    std::shared_ptr<model::UserModel> mUserModel;
};

}  // namespace kx7::zorvek::lobbyCore::command
