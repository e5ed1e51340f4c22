#include "kx7/zorvek/lobbyCore/command/InitializeQuilloServicesCommand.hpp"

#include "platform/native/NativeServices.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::lobbyCore::command {

InitializeQuilloServicesCommand::InitializeQuilloServicesCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "InitializeQuilloServicesCommand"),
      mLoginService(in.getInstance<loginService::service::ILoginService>()),
      mService(in.getInstance<vuvizodizav::net::IService>()),
      mNetwork(in.getInstance<service::INetworkInfoService>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()),
      mKeepAlive(in.getInstance<service::IKeepAliveService>()),
      mUserData(in.getInstance<service::IUserDataManipulationService>()),
      mLobbyConfig(in.getInstance<service::IGetLobbyConfigService>()) {}

std::string InitializeQuilloServicesCommand::clientId() {
    auto store = platform::runtime::LocalStore::get(CLIENT_ID_STORE);
    const nlohmann::json stored = store->value(CLIENT_ID_STORE);
    if (stored.is_string() && !stored.get<std::string>().empty()) {
        return stored.get<std::string>();
    }
    auto device = platform::native::NativeServices::deviceInfo();
    std::string id = device ? device->uniqueId() : std::string();
    if (!id.empty()) {
        store->set(CLIENT_ID_STORE, id);
        store->flush();
    }
    return id;
}

void InitializeQuilloServicesCommand::run() {
    mLoginService->initialize();
    mService->setGUID(clientId());
    if (!mNetwork->isConnected()) {
        return;
    }
    mPlayerInfo->initialize();
    mKeepAlive->initialize();
    mUserData->initialize();
    mLobbyConfig->getLobbyConfigXML();
}

}  // namespace kx7::zorvek::lobbyCore::command
