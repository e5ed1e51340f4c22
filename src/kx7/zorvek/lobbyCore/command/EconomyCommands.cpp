#include "kx7/zorvek/lobbyCore/command/EconomyCommands.hpp"

#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"

#include <map>

namespace kx7::zorvek::lobbyCore::command {

void CheckNetworkCommand::run() {
    // A social session kept from an earlier run logs in by itself, until the first player info
    // of this run has come; the state tested is the one stored before the count below.
    if (!mUser->firstCallReceived() && mNetwork->isConnected() && mFacebook &&
        mFacebook->userAlreadyAuthenticated()) {
        mLoginAction->dispatch(std::make_shared<loginService::vo::LoggedInVO>(
            loginService::enum_::LoginType::FACEBOOK));
    }
    // A fresh count without announcing it: the answer is the device's state now, even where the
    // platform has not reported its last change yet.
    mNetwork->updateInfo();
    auto status = std::make_shared<signal::NetworkStatusVO>();
    status->setIsConnected(mNetwork->isConnected() || mNetwork->isConnectedWifi());
    mNetworkStatus->dispatch(status);
}

std::string MenuCategorySelectedCommand::screenFor(const std::string& category) {
    static const std::map<std::string, std::string> screens = {
        {"subCat4", "Game Settings"}, {"cat1", "Lobby"},
        {"cat3", "Wheel Of Fortune"}, {"cat2", "login"},
        {"subCat5", "App Settings"},  {"subCat6", "About Us"}};
    const auto it = screens.find(category);
    return it == screens.end() ? category : it->second;
}

std::optional<std::string> CategorySelectedCommand::screenFor(const std::string& category) {
    static const std::map<std::string, std::string> screens = {{"cat1", "Lobby"},
                                                               {"cat2", "login"},
                                                               {"cat3", "Wheel Of Fortune"},
                                                               {"subCat4", "Game Settings"}};
    const auto it = screens.find(category);
    if (it == screens.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace kx7::zorvek::lobbyCore::command
