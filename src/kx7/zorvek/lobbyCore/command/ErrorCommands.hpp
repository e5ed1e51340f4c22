#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

namespace vuvizodizav::net {
class IService;
}
namespace vuvizodizav::slots::intern::signal {
class MessageFailedInsideGame;
}

// Commands of the lobby's failure path: server error codes, failed spins, lost connections and
// unanswered messages while a game runs.
namespace kx7::zorvek::lobbyCore {

namespace model {
class HandleErrorModel;
class UserModel;
}  // namespace model
namespace signal::vo {
class HandleErrorCodeVO;
}

namespace command {

// Hands a failed reply of a lobby service to the error routing.
class ServicesHandleErrorCommand : public LobbyCommand {
  public:
    explicit ServicesHandleErrorCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::HandleErrorCodeVO> mReport;
    std::shared_ptr<model::HandleErrorModel> mHandleErrorModel;
};

// A spin reply refused the session: the user model logs in again with the reply's code.
class ReLoginAfterSpinFailureCommand : public LobbyCommand {
  public:
    explicit ReLoginAfterSpinFailureCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::string mErrorCode;
    std::shared_ptr<model::UserModel> mUserModel;
};

// Has the lobby's transport resend its pending messages.
class RestartServiceMessagesAfterNetworkLostCommand : public LobbyCommand {
  public:
    explicit RestartServiceMessagesAfterNetworkLostCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<vuvizodizav::net::IService> mService;
};

// While a game runs, tells it 3 s later that a lobby message is being resent. The call is not
// cancelled when the game ends first: the notice then reaches nobody.
class ServiceRetryAttemptInsideGameCommand : public LobbyCommand {
  public:
    static constexpr std::int64_t kNoticeDelayMs = 3000;

    explicit ServiceRetryAttemptInsideGameCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::string mMessageId;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<vuvizodizav::slots::intern::signal::MessageFailedInsideGame> mMessageFailed;
};

}  // namespace command
}  // namespace kx7::zorvek::lobbyCore
