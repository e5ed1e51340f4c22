#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/command/SettingsCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/StoreCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"

// Commands of the lobby's economy: credits, levels, free credits, the wheel, settings, promo
// codes, inbox notifications and the network state.
namespace kx7::zorvek::lobbyCore::command {

// A refund changes nothing in the lobby.
KX7_PENDING_COMMAND(PurchaseRefundedCommand);

// Re-reads the network state and announces it on NetworkStatus. (The social re-login before
// the first player-info reply comes with the login feature.)
class CheckNetworkCommand : public LobbyCommand {
  public:
    explicit CheckNetworkCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CheckNetworkCommand"),
          mNetwork(in.getInstance<service::INetworkInfoService>()),
          mNetworkStatus(in.getInstance<signal::NetworkStatus>()),
          mUser(in.getInstance<model::UserModel>()),
          mFacebook(in.satisfies<facebookService::core::IFacebookService>()
                        ? in.getInstance<facebookService::core::IFacebookService>()
                        : nullptr),
          mLoginAction(in.getInstance<signal::LoginAction>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<service::INetworkInfoService> mNetwork;
    std::shared_ptr<signal::NetworkStatus> mNetworkStatus;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<facebookService::core::IFacebookService> mFacebook;
    std::shared_ptr<signal::LoginAction> mLoginAction;
};

// Shows the screen of a menu category.
class MenuCategorySelectedCommand : public LobbyCommand {
  public:
    explicit MenuCategorySelectedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "MenuCategorySelectedCommand"),
          mCategory(in.getInstance<mobileMenu::MenuCategoryVO>()),
          mScreens(in.getInstance<model::LobbyScreenModel>()) {}

    // "subCat4" "Game Settings", "cat1" "Lobby", "cat3" "Wheel Of Fortune", "cat2" "login",
    // "subCat5" "App Settings", "subCat6" "About Us"; any other id stays as it is.
    static std::string screenFor(const std::string& category);

  protected:
    void run() override { mScreens->showScreen(screenFor(mCategory->category())); }

  private:
    std::shared_ptr<mobileMenu::MenuCategoryVO> mCategory;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
};

// The side menu's own routing of a chosen entry: it shows the lobby, the profile, the wheel and
// the game settings; every other entry reaches its screen through MenuCategorySelectedCommand.
class CategorySelectedCommand : public LobbyCommand {
  public:
    explicit CategorySelectedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CategorySelectedCommand"),
          mCategory(*in.getInstance<std::string>()),
          mScreens(in.getInstance<model::LobbyScreenModel>()) {}

    // None for an entry this command leaves alone.
    static std::optional<std::string> screenFor(const std::string& category);

  protected:
    void run() override {
        if (const auto screen = screenFor(mCategory)) {
            mScreens->showScreen(*screen);
        }
    }

  private:
    std::string mCategory;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
};

}  // namespace kx7::zorvek::lobbyCore::command
