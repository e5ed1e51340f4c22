#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/AssetManager.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Feeds the content area (the lobby atlas, screen requests, the network and server state, the
// culture) and turns its taps into the lobby's requests.
class MainContentContainerMediator : public ViewMediator<MainContentContainer> {
  public:
    explicit MainContentContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onGameSelected(const std::shared_ptr<GameIcon>& tile);

    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::BrokenGameModel> mBrokenGame;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<signal::TextureAtlasCreated> mAtlasCreated;
    std::shared_ptr<signal::CheckVisualContextIntialized> mCheckVisualContext;
    std::shared_ptr<signal::MainContentContainerInitialized> mContainerInitialized;
    std::shared_ptr<signal::CheckNetwork> mCheckNetwork;
    std::shared_ptr<signal::MenuButtonClicked> mMenuButtonClicked;
    std::shared_ptr<signal::MenuCategorySelected> mCategorySelected;
    std::shared_ptr<signal::ActivateTouchAfterSwipeSignal> mSliding;
    std::shared_ptr<signal::NetworkStatus> mNetworkStatus;
    std::shared_ptr<signal::UpdateIconsState> mIconsState;
    std::shared_ptr<signal::KeepAliveResponseNotReceived> mKeepAliveMissing;
    std::shared_ptr<signal::UpdateGameIconText> mComingSoonText;
    std::shared_ptr<signal::UpdateGameIconDownloadText> mDownloadText;
    std::shared_ptr<signal::InitializeQuilloServices> mInitializeQuilloServices;
    platform::signals::ScopedConnection mAtlasListener;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
