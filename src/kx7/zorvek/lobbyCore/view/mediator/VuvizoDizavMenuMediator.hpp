#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"
#include "platform/display/Stage.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/SignalCommandMap.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// The side menu's host in the lobby: mounts the menu in the stage's menu layer, sends the
// entries chosen out as MenuCategorySelected, and keeps the menu's marks, enabled entries,
// labels and culture in step with the lobby.
class VuvizoDizavMenuMediator : public ViewMediator<mobileMenu::VuvizoDizavMenu> {
  public:
    explicit VuvizoDizavMenuMediator(platform::inject::Injector& in);
    void initialize() override;

    // The entry of a screen shown: none when the menu leaves its marks as they are.
    static std::optional<std::string> entryForScreen(const std::string& screen);

  private:
    void mount();
    void onMenuInitialized();

    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    std::shared_ptr<signal::NetworkStatus> mNetworkStatus;
    std::shared_ptr<signal::SetTextByCategory> mSetTextByCategory;
    std::shared_ptr<signal::MenuButtonClicked> mMenuButtonClicked;
    std::shared_ptr<signal::MenuCategorySelected> mMenuCategorySelected;
    std::shared_ptr<signal::EnableMenuCategory> mEnableMenuCategory;
    std::shared_ptr<signal::DisableMenuCategory> mDisableMenuCategory;
    std::shared_ptr<signal::ScreenChangeComplete> mScreenChangeComplete;
    std::shared_ptr<platform::display::Stage> mStage;
    std::shared_ptr<platform::inject::SignalCommandMap> mCommands;
    std::shared_ptr<platform::inject::Logger> mLogger;
    // The last text given per entry, with the culture shown when it came.
    std::map<std::string, std::pair<std::string, std::string>> mTexts;
    bool mBound = false;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
