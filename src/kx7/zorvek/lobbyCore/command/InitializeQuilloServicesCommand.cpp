/*
 * Brings up the lobby's server side in a fixed order: login, client id, then the online services
 * and the configuration request. The client id is read from the local store, or taken from the
 * device and written back so that later runs find the same one.
 */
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

std::string InitializeQuilloServicesCommand::clientId(platform::inject::Logger* logger) {
    // One constant serves as both the store's name and the key inside it.
    auto store = platform::runtime::LocalStore::get(CLIENT_ID_STORE);
    const nlohmann::json stored = store->value(CLIENT_ID_STORE);
    if (stored.is_string() && !stored.get<std::string>().empty()) {
        return stored.get<std::string>();
    }
    auto device = platform::native::NativeServices::deviceInfo();
    std::string id = device ? device->uniqueId() : std::string();
    // An empty device id is returned but not stored, so the next call asks the device again.
    if (!id.empty()) {
        store->set(CLIENT_ID_STORE, id);
        store->flush();
        if (logger) {
            logger->info("Client ID set");
        }
    }
    return id;
}

void InitializeQuilloServicesCommand::run() {
    // Runs the stored-registration check first, so a stored e-mail login goes out without a cId.
    mLoginService->initialize();
    mService->setGUID(clientId(&logger()));
    // The login and client id steps above are repeated on every run, online or not; only what
    // follows waits for a connection.
    if (!mNetwork->isConnected()) {
        return;
    }
    mPlayerInfo->initialize();
    mKeepAlive->initialize();
    mUserData->initialize();
    mLobbyConfig->getLobbyConfigXML();
}

}  // namespace kx7::zorvek::lobbyCore::command
