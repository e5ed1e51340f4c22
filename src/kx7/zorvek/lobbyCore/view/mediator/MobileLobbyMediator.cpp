#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyMediator.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

MobileLobbyMediator::MobileLobbyMediator(platform::inject::Injector& in)
    : mView(in.getInstance<ILobbyCore>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mConnectionWords(
          in.getInstance<vuvizodizav::slots::intern::signal::ShowNotificationInsideTheGame>()),
      mGameExited(in.getInstance<signal::GameExited>()),
      mValidatePromoCode(in.getInstance<signal::ValidatePromoCode>()),
      mInitializeQuilloServices(in.getInstance<signal::InitializeQuilloServices>()),
      mVisualContextIntialized(in.getInstance<signal::VisualContextIntialized>()),
      mDownloadingAssetsStatus(in.getInstance<signal::DownloadingAssetsStatus>()),
      mDownloadingAssetsProgress(in.getInstance<signal::DownloadingAssetsProgressSignal>()),
      mAddTimeOut(in.getInstance<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal>()),
      mStartGameAnimation(in.getInstance<signal::StartGameAnimationSignal>()),
      mAnimateIconsAfterExitApp(in.getInstance<signal::AnimateIconsAfterExitApp>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mSounds(in.getInstance<model::LobbySoundModel>()),
      mUserModel(in.getInstance<model::UserModel>()) {}

void MobileLobbyMediator::initialize() {
    addListener(mView->scaleFactorReady(), [this] {
        mUserModel->setScaleFactor(mView->scaleFactor());
        mUserModel->setInitObject(mView->initObject());
    });
    mStatusListener =
        mConnectionWords->add([this](const std::string& word) { onStatusWord(word); });
    addListener(*mDownloadingAssetsStatus,
                [this](const std::string& word) { onDownloadStatus(word); });
    addListener(*mDownloadingAssetsProgress,
                [this](std::int32_t percent) { mView->updateAssetsProgressTextField(percent); });
    addListener(*mAddTimeOut, [this] { mView->addGameAssetsTimeOut(); });
    addListener(*mVisualContextIntialized, [this] { onVisualContextInitialized(); });
    addListener(mView->onAnimationFinished(), [this] {
        mScreens->showScreen(mScreens->initialScreen());
        mScreens->setFirstTimeLobby(true);
    });
    addListener(*mGameExited, [this] { mView->initBackgroundModeHandlers(); });
    addListener(mView->onBackFromOutside(), [this] { mAnimateIconsAfterExitApp->dispatch(); });
}

void MobileLobbyMediator::onStatusWord(const std::string& word) {
    if (word != kConnected && word != kDisconnected) {
        return;
    }
    ++mStatusWords;
    const bool reconnected = mStatusWords > 1 && word == kConnected && mLastStatus != kConnected;
    mLastStatus = word;
    mView->setStatusInfoText(word);
    if (word == kDisconnected) {
        mView->tweenLoadingImageToHide();
    }
    if (reconnected) {
        mInitializeQuilloServices->dispatch();
    }
}

void MobileLobbyMediator::onDownloadStatus(const std::string& word) {
    if (mLastStatus != kConnected) {
        return;
    }
    auto fail = [this](const char* text) {
        mView->setAssetsStatusInfoText(text);
        mView->removeGameAssetsTimeOut();
        mView->tweenLoadingImageToHide();
    };
    if (word == "errorDownloadingAssets") {
        fail("Error while loading assets from network, please close the app and try again.");
    } else if (word == "errorDownloadingConfig") {
        fail("Error while loading config from network, please close the app and try again.");
    } else if (word == "errorLoadingApp") {
        fail("Error while loading app, please close the app and try again.");
    } else if (word == "errorDownloadingAssetsRetry") {
        mView->setAttempt(mView->attempt() + 1);
        mView->setAssetsStatusInfoText("Error while loading, attempting to load again (" +
                                       std::to_string(mView->attempt()) + ").");
    } else if (word == "errorDownloadingConfigRetry") {
        mView->setAssetsStatusInfoText("Error while loading config, attempting to load again...");
    } else if (word == "errorDownloadingCreditsAssets") {
        mLogger->error("MobileLobbyMediator: the promotion assets could not be loaded");
    }
}

void MobileLobbyMediator::onVisualContextInitialized() {
    if (mVisualContextReady) {
        return;
    }
    mVisualContextReady = true;
    mSounds->playOpenLobby();
    mView->removeSplash();
    mStatusListener.disconnect();
    mView->removeNetworkStatusInfo();
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
