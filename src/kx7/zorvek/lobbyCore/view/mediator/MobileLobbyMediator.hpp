#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// The application root's mediator: the network status and the download errors on the splash
// until the lobby is shown, then the lobby's first screen and the returns from the background.
class MobileLobbyMediator : public platform::inject::Mediator {
  public:
    static constexpr const char* kConnected = "internetConnectionOk";
    // The scheme of the lobby's own deep links.
    static constexpr const char* kLinkScheme = "brenvolt";

    // Longer links and codes are not the lobby's: they are ignored.
    static constexpr std::size_t kMaxLinkLength = 2048;
    static constexpr std::size_t kMaxCodeLength = 64;
    // The percent-decoded "code" query parameter of the first argument that is a lobby deep
    // link; "" when none, or when it is malformed or too long.
    static std::string promoCodeOf(const std::vector<std::string>& arguments);
    static constexpr const char* kDisconnected = "noInternetConnection";

    explicit MobileLobbyMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onStatusWord(const std::string& word);
    void onDownloadStatus(const std::string& word);
    void onVisualContextInitialized();
    void onAppInvoked(const std::vector<std::string>& arguments);

    std::shared_ptr<ILobbyCore> mView;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<vuvizodizav::slots::intern::signal::ShowNotificationInsideTheGame>
        mConnectionWords;
    std::shared_ptr<signal::GameExited> mGameExited;
    std::shared_ptr<signal::ValidatePromoCode> mValidatePromoCode;
    std::shared_ptr<signal::InitializeQuilloServices> mInitializeQuilloServices;
    std::shared_ptr<signal::VisualContextIntialized> mVisualContextIntialized;
    std::shared_ptr<signal::DownloadingAssetsStatus> mDownloadingAssetsStatus;
    std::shared_ptr<signal::DownloadingAssetsProgressSignal> mDownloadingAssetsProgress;
    std::shared_ptr<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal> mAddTimeOut;
    std::shared_ptr<signal::StartGameAnimationSignal> mStartGameAnimation;
    std::shared_ptr<signal::AnimateIconsAfterExitApp> mAnimateIconsAfterExitApp;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::LobbySoundModel> mSounds;
    std::shared_ptr<model::UserModel> mUserModel;

    platform::signals::ScopedConnection mStatusListener;
    std::string mLastStatus;
    int mStatusWords = 0;
    bool mVisualContextReady = false;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
