/*
 * Declares the state and handlers with which one object answers the lobby stage's signals. Models
 * and signals are held by shared pointer, while the object's own listeners sit in scoped
 * connections that can be dropped or replaced one by one. The inbox handlers share one setup type
 * for arrival, picture load and display, and a game asset check is followed with a flag and a
 * string for an answer that comes early. Teardown has two layers: destroy() cuts three connections
 * by hand, and the lifetime object and the other members end with the instance.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/AssetManager.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Starts the lobby's session and side menu, completes the stage once the lobby atlas is ready,
// raises the lobby's popups on the stage's queue and handles their closing, and opens the
// credit shop and lends it to each game.
class MobileLobbyStageMediator : public ViewMediator<MobileLobbyStage> {
  public:
    explicit MobileLobbyStageMediator(platform::inject::Injector& in);
    void initialize() override;
    // Cuts the atlas, shop-close and shop-asset-check connections at teardown rather than at
    // destruction, since a shared owner may keep the object alive for longer. Without this, a late
    // signal on one of them could still run a handler for a stage that is being taken down. The
    // three calls do not depend on each other's order.
    void destroy() override {
        mAtlasListener.disconnect();
        mShopClose.disconnect();
        mShopAssetCheck.disconnect();
    }

    // An empty setup of one kind.
    static std::shared_ptr<signal::vo::NotificationSetupVO> setupOf(const std::string& kind);

  private:
    void onAtlas(const std::shared_ptr<platform::display::TextureAtlas>& atlas);
    void onMenuButton(const std::string& id);
    void onRetryAttempt(const std::string& id);
    void onRetryFail(const std::string& id);
    void onMessageReceived(const std::string& id);
    void onEmergency(const std::string& code);
    void onPopupOnScreen(const std::string& kind);
    void closeSmallPopup();
    bool smallPopupOnScreen(const std::string& kind) const;
    void setContentTouchable(bool on);
    void openRegistration(const std::string& screen);
    void closeRegistration();
    void onRegistrationCompleted();
    void onCelebration(const std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>& vo);
    void onCelebrationClosed();
    void onFriendsNotice();
    using SetupPtr = std::shared_ptr<signal::vo::NotificationSetupVO>;
    // The inbox handlers take the setup by shared pointer, so a copy kept for a later step holds
    // it alive after the signal that brought it has returned.
    void onInboxArrival(const SetupPtr& setup, bool replayed);
    // A picture load can outlast this mediator, so whatever runs at its end must be tied to mLife
    // before it touches a member.
    void loadInboxPicture(const SetupPtr& setup);
    void showInbox(const SetupPtr& setup, bool fromBuffer);
    void onCheckGameAssets(const std::string& id);
    void openShop();
    void onShopClosed();
    void listenToShopClose();
    // Belongs to the case where a first download passes kSlowDownloadMs: 10000 ms, which is ten
    // seconds.
    void onDownloadSlow();
    void onAssetsChecked(const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& checked);

    // Shared ownership keeps these models and signals alive at least as long as the mediator, even
    // if their other owners let go first.
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::LobbySoundModel> mSounds;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<signal::TextureAtlasCreated> mAtlasCreated;
    std::shared_ptr<signal::InitializeQuilloServices> mInitializeQuilloServices;
    std::shared_ptr<signal::ConfigureMenu> mConfigureMenu;
    std::shared_ptr<signal::MenuButtonClicked> mMenuButtonClicked;
    std::shared_ptr<signal::GameChosen> mGameChosen;
    std::shared_ptr<signal::GameExited> mGameExited;
    std::shared_ptr<signal::ServiceRetryAttempt> mRetryAttempt;
    std::shared_ptr<signal::ServiceRetryFail> mRetryFail;
    std::shared_ptr<service::signal::MessageReceivedWithId> mMessageReceived;
    std::shared_ptr<signal::RestartServiceMessagesAfterNetworkLost> mRestartMessages;
    std::shared_ptr<signal::TestForInboxNotification> mTestForInbox;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    std::shared_ptr<model::CreditsModel> mCredits;
    std::shared_ptr<signal::vo::CloseRegistrationWindowOnFlySignal> mCloseRegistrationOnFly;
    std::shared_ptr<signal::ValidatePromoCode> mValidatePromoCode;
    std::shared_ptr<signal::PromoCodeLobbyNotificationReadySignal> mCelebration;
    std::shared_ptr<signal::PromoCodeActivationFailed> mActivationFailed;
    std::shared_ptr<signal::AppSettingsChanged> mAppSettingsChanged;
    std::shared_ptr<signal::FreeCreditsCollected> mFreeCreditsCollected;
    std::shared_ptr<signal::CheckGameAssets> mCheckGameAssets;
    std::shared_ptr<signal::OnGameAssetsChecked> mAssetsChecked;
    std::shared_ptr<signal::UpdateDownloadProgressSignal> mDownloadProgress;
    std::shared_ptr<signal::DisableMenuCategory> mDisableCategory;
    std::shared_ptr<signal::EnableMenuCategory> mEnableCategory;
    std::shared_ptr<signal::LoginActionComplete> mLoginComplete;
    std::shared_ptr<signal::LoginAction> mLoginAction;
    std::shared_ptr<model::BonusTimeModel> mBonusTime;
    std::shared_ptr<signal::ShowFacebookNotification> mShowFriendsNotice;
    std::shared_ptr<signal::UpdateFacebookFriendsTimer> mUpdateFriendsTimer;
    std::shared_ptr<facebookService::core::IFacebookService> mFacebook;
    std::shared_ptr<signal::NotificationInformationReceived> mInboxReceived;
    std::shared_ptr<signal::TestForInterruptionOfLoadedInboxNotificationSignal> mInboxLoaded;
    std::shared_ptr<signal::ShowInboxNotificationAllTestsPassedSignal> mInboxPassed;
    std::shared_ptr<signal::InboxNotificationButtonTrigger> mInboxButton;
    std::shared_ptr<signal::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>
        mInboxClose;
    std::shared_ptr<signal::AfterCloseNotificationTestNextOneSignal> mInboxNext;
    std::shared_ptr<platform::tween::Tween> mInboxRetry;
    // Ends with the mediator, for the picture loads it leaves behind.
    platform::core::Lifetime mLife;
    // Members are destroyed in reverse order of declaration, so the connections from here down end
    // before the signals declared above are released. A new connection belongs below the signal it
    // listens to.
    platform::signals::ScopedConnection mSocialButton;
    platform::signals::ScopedConnection mSignUpButton;
    // While this is set the atlas stays in memory, whoever else has released it.
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    // A first game download that takes this long gets its popup.
    static constexpr std::int64_t kSlowDownloadMs = 10000;
    // Sole owner of the timer: resetting or replacing the pointer destroys the earlier one, so two
    // slow-download timers are not held here at once.
    std::unique_ptr<platform::core::Timer> mDownloadTimer;
    // A check is watched from its dispatch to its answer; an answer heard before the watch
    // began (within the check's own dispatch) names its game here.
    bool mWatching = false;
    // Example: if the check for game A is answered while its dispatch is still running, mWatching
    // is still false and A is noted here; an answer that comes after the watch began needs no
    // note.
    std::string mEarlyAnswer;
    platform::signals::ScopedConnection mProgressListener;
    platform::signals::ScopedConnection mRegistrationRequests;
    platform::signals::ScopedConnection mFirstCall;
    platform::signals::ScopedConnection mClosedOnFly;
    // This connection and the two after it are the ones destroy() disconnects by name. Another
    // listener that must fall silent at teardown needs its own line there.
    platform::signals::ScopedConnection mAtlasListener;
    platform::signals::ScopedConnection mShopClose;
    platform::signals::ScopedConnection mShopAssetCheck;
    std::shared_ptr<model::ProductsModel> mProducts;
    std::shared_ptr<signal::UpdateCreditMenuItems> mCreditMenuItems;
    platform::signals::ScopedConnection mPopupListener;
    platform::signals::ScopedConnection mRetryListener;
    // A vector keeps ids in the order they were added and does not refuse repeats, so code that
    // wants an id once has to look for it before adding.
    std::vector<std::string> mMessageIdFail;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
