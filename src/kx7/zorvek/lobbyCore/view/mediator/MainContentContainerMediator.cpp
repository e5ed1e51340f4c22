#include "kx7/zorvek/lobbyCore/view/mediator/MainContentContainerMediator.hpp"

#include "platform/core/Log.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

MainContentContainerMediator::MainContentContainerMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mBrokenGame(in.getInstance<model::BrokenGameModel>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()),
      mAssets(in.getInstance<platform::display::AssetManager>()),
      mAtlasCreated(in.getInstance<signal::TextureAtlasCreated>()),
      mCheckVisualContext(in.getInstance<signal::CheckVisualContextIntialized>()),
      mContainerInitialized(in.getInstance<signal::MainContentContainerInitialized>()),
      mCheckNetwork(in.getInstance<signal::CheckNetwork>()),
      mMenuButtonClicked(in.getInstance<signal::MenuButtonClicked>()),
      mCategorySelected(in.getInstance<signal::MenuCategorySelected>()),
      mSliding(in.getInstance<signal::ActivateTouchAfterSwipeSignal>()),
      mNetworkStatus(in.getInstance<signal::NetworkStatus>()),
      mIconsState(in.getInstance<signal::UpdateIconsState>()),
      mKeepAliveMissing(in.getInstance<signal::KeepAliveResponseNotReceived>()),
      mComingSoonText(in.getInstance<signal::UpdateGameIconText>()),
      mDownloadText(in.getInstance<signal::UpdateGameIconDownloadText>()),
      mInitializeQuilloServices(in.getInstance<signal::InitializeQuilloServices>()) {}

void MainContentContainerMediator::initialize() {
    const auto& area = view();
    area->setAssetManager(mAssets);
    area->setScaleFactor(mUser->scaleFactor());
    mAtlasListener = mAtlasCreated->addOnce(
        [this](const std::shared_ptr<platform::display::TextureAtlas>& atlas) {
            view()->initView(atlas, mAssets->getTextureAtlas("registration"));
        });
    addListener(area->initialised, [this] { mContainerInitialized->dispatch(); });
    addListener(area->viewInitialized, [this] {
        mBrokenGame->setIsContainerInitialized(true);
        mCheckVisualContext->dispatch(std::make_shared<signal::vo::VisualContextVO>(true));
        view()->setCulture(mAppSettings->culture());
    });
    addListener(mScreens->showScreenSignal(),
                [this](const std::shared_ptr<model::vo::ShowScreenVO>& screen) {
                    if (screen) {
                        view()->setScreen(*screen);
                    }
                });
    addListener(area->menuButtonClicked, [this](const std::string& name) {
        if (name == "logoButton") {
            mCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat1"));
            return;
        }
        if (name == "freeCreditsButton") {
            // The header's free-credits button stays hidden; the promotions bar collects them.
            return;
        }
        mCheckNetwork->dispatch();
        mMenuButtonClicked->dispatch(std::make_shared<signal::vo::MenuButtonClickedVO>(name));
    });
    addListener(area->gameSelectedCheck,
                [this](const std::shared_ptr<GameIcon>& tile) { onGameSelected(tile); });
    addListener(*mSliding, [this](bool sliding) { view()->setEnableTouch(sliding); });
    addListener(*mNetworkStatus, [this](const std::shared_ptr<signal::NetworkStatusVO>& status) {
        const bool connected = status && status->isConnected();
        view()->connectionStatus(connected);
        mIconsState->dispatch(connected);
    });
    addListener(*mKeepAliveMissing, [this](bool missing) { view()->serverStatus(missing); });
    addListener(area->reInitService, [this] { mInitializeQuilloServices->dispatch(); });
    addListener(area->gamesComingSoonValue,
                [this](const std::string& text) { mComingSoonText->dispatch(text); });
    addListener(area->gamesDownloadValue,
                [this](const std::string& text) { mDownloadText->dispatch(text); });
}

void MainContentContainerMediator::onGameSelected(const std::shared_ptr<GameIcon>& tile) {
    if (!tile) {
        return;
    }
    // A launch holds back inbox notices until the game is left.
    mScreens->setBlockNotificationIfGameChosen(true);
    platform::core::trace("MainContentContainerMediator: game " + tile->id() + " chosen");
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
