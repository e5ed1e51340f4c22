#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/SlotList.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::mobileLobby::config {

// Binds the lobby's service interfaces to their device implementations, gives the lobby its one
// transport to the game server and maps the commands of the device-bound features. The third
// of the lobby's four configurations: it relies on the maps of the lobby core's.
class MobileLobbyConfig {
  public:
    explicit MobileLobbyConfig(platform::inject::Injector& in);
    void configure();

    // The stored override when it is an http or https URL, else the built-in root.
    static std::string chooseServerRoot(const nlohmann::json& stored, const std::string& builtIn);
    const std::string& serverRootURL() const { return mServerRootURL; }

  private:
    void afterInitializing();

    // Weak: the context keeps its configurations.
    std::weak_ptr<platform::inject::Context> mContext;
    platform::inject::Injector& mInjector;
    std::shared_ptr<platform::inject::SignalCommandMap> mCommandMap;
    std::string mServerRootURL;
    // Held so that its signal outlives the connection.
    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
    platform::core::ScopedConnection mStoreAtLogin;
};

}  // namespace kx7::zorvek::mobileLobby::config
