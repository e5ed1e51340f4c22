#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace kx7::zorvek::lobbyCore::command {

// Starts the lobby's server services: the login service and the client id always, the rest and
// the configuration request only with a network (the root's mediator runs this again when the
// network returns).
class InitializeQuilloServicesCommand : public LobbyCommand {
  public:
    static constexpr const char* CLIENT_ID_STORE = "clientIdGUID";

    explicit InitializeQuilloServicesCommand(platform::inject::Injector& in);

    // The stored client id, else the device's unique id, stored at once when there is one
    // (logged on the logger given). An empty stored text counts as none.
    static std::string clientId(platform::inject::Logger* logger = nullptr);

  protected:
    void run() override;

  private:
    std::shared_ptr<loginService::service::ILoginService> mLoginService;
    std::shared_ptr<vuvizodizav::net::IService> mService;
    std::shared_ptr<service::INetworkInfoService> mNetwork;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
    std::shared_ptr<service::IKeepAliveService> mKeepAlive;
    std::shared_ptr<service::IUserDataManipulationService> mUserData;
    std::shared_ptr<service::IGetLobbyConfigService> mLobbyConfig;
};

}  // namespace kx7::zorvek::lobbyCore::command
