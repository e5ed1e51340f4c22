#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookStatisticsVO.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FriendPictureLoader.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/IScrollContainerObjectInformation.hpp"
#include "kx7/zorvek/facebookService/mobile/vo/UserDataVO.hpp"
#include "kx7/zorvek/lobbyCore/model/ApplicationName.hpp"
#include "kx7/zorvek/lobbyCore/model/GameLevelBetSettingsVO.hpp"
#include "kx7/zorvek/lobbyCore/model/PlayerLevelBetSettingsVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/CurrentGameLevelVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/FilesVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/NewLevelBarVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/RegistrationResponseVO.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "kx7/zorvek/loginService/ILoginUserModel.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "kx7/zorvek/loginService/vo/UserStatusVO.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace platform::runtime {
class LocalStore;
}

namespace kx7::zorvek::lobbyCore::model {

namespace gs = vuvizodizav::slots::intern::signal;

// A writable signal property: name() reads it, setName() writes it.
#define KX7_SIGNAL_PROPERTY(Type, name, Name)     \
    const std::shared_ptr<Type>& name() const {   \
        return m##Name;                           \
    }                                             \
    void set##Name(std::shared_ptr<Type> value) { \
        m##Name = std::move(value);               \
    }                                             \
                                                  \
  private:                                        \
    std::shared_ptr<Type> m##Name;                \
                                                  \
  public:

// The lobby's one record of the player and the login session: identity and credentials, the
// login flags, levels and bets, game preferences, the social profile and friends, and the
// signals shared with a running game. What must survive a restart lives in the user store
// "QuilloFun"; the password digest and the login token in its protected twin.
class UserModel : public loginService::ILoginUserModel {
  public:
    using Friend = facebookFriendsMenuViews::Models::IScrollContainerObjectInformation;
    using FriendStatistics = facebookFriendsMenuViews::Models::FacebookStatisticsVO;
    using UserDataVO = facebookService::mobile::vo::UserDataVO;
    using XmlElementPtr = std::shared_ptr<vo::XmlElement>;

    static constexpr const char* kStoreName = ApplicationName::QUILLO_FUN;
    // Holds the password digest and the login token, readable by the owner only.
    static constexpr const char* kProtectedStoreName = "QuilloFunProtected";
    static constexpr std::int32_t kFriendsUpdatedDelayFrames = 5;

    explicit UserModel(platform::inject::Injector& in);
    ~UserModel() override;
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    // ---- login service view ----
    void setUserAccessToken(std::string token) override { mUserAccessToken = std::move(token); }
    const std::string& userAccessToken() const { return mUserAccessToken; }
    void logOutComplete() override;
    void reInitiateLogin(const std::string& errorCode = "0") override;
    // The held id, else the stored "DeviceId".
    std::string deviceID() const override;
    void startRegistrationProcess() override;
    std::string loginTypeAction() const override { return mLoginTypeAction; }

    // ---- identity ----
    void loadUserData();
    void setLoggedIn(std::shared_ptr<loginService::vo::LoggedInVO> vo);
    void registrationComplete(std::shared_ptr<service::vo::RegistrationResponseVO> vo);
    void registerUserWithEmailPassword(std::shared_ptr<view::vo::RegistrationVO> vo,
                                       bool isLoginIn = false);
    void resetDeviceId() { mDeviceID.clear(); }
    bool userEmailLoggedIn() const;
    bool userFacebookLoggedIn() const;

    const std::string& loginType() const { return mLoginType; }
    // Ignores a value equal to the held one.
    void setDeviceID(std::string id);
    const std::string& uToken() const { return mUToken; }
    // Stored in the protected store; a value equal to the held one writes nothing.
    void setUToken(std::string token);
    const std::string& serverUserId() const { return mServerUserId; }
    void setServerUserId(std::string value) { mServerUserId = std::move(value); }
    const std::string& userEmail() const { return mUserEmail; }
    void setUserEmail(std::string value) { mUserEmail = std::move(value); }
    const std::string& password() const { return mPassword; }
    void setPassword(std::string value) { mPassword = std::move(value); }
    const std::string& userName() const { return mUserName; }
    void setUserName(std::string value) { mUserName = std::move(value); }
    const std::string& nickName() const { return mNickName; }
    // Held and written; reaches the disk with the store's next commit.
    void updateNickName(const std::string& nickName);
    bool isDeviceRegistered() const { return mIsDeviceRegistered; }
    bool device() const { return mDevice; }
    void setDevice(bool value);
    // Day of the month of the last successful login; not-a-number when none is known.
    double todayDate() const { return mTodayDate; }
    void setTodayDate(double value);
    // The value the device-id login stores ("DeviceID").
    const std::string& loginActionType() const { return mLoginActionType; }
    void setLoginActionType(std::string value) { mLoginActionType = std::move(value); }
    const std::string& serviceURL() const { return mServiceURL; }

    void updateUserLastSession(const std::string& lastTimeSession,
                               const std::string& lastDateSession);
    // date + ", " + time; "" until both are known.
    std::string getLastSessionInfo() const;

    bool lobbySounds() const { return mLobbySounds; }
    void saveSounds(bool lobbySounds);

    // ---- server events and downloads ----
    void processEvent(const pugi::xml_node& response);
    const std::vector<std::string>& actionToProcess() const { return mActionToProcess; }
    // A non-empty list dispatches ExecuteKeepAliveServiceEvents.
    void setActionToProcess(std::vector<std::string> actions);

    bool isAssetDownloaded(const std::string& id) const;
    void addDownloadedAsset(const std::string& gameId);

    // Saved file key ("name.ext") to its saved version; none before the first save or when the
    // stored value is no dictionary.
    const std::optional<std::map<std::string, std::string>>& files() const { return mFiles; }
    // Stores "filesArray" and flushes at once.
    void setFiles(std::map<std::string, std::string> files);
    const std::optional<std::string>& filesVersion() const { return mFilesVersion; }
    // Stores "filesVersion" and flushes at once.
    void setFilesVersion(std::string version);
    // The versioned lobby configuration of this run (memory only).
    const nlohmann::json& config() const { return mConfig ? *mConfig : kNoConfig; }
    // Shared with the message that brought it, not copied.
    void setConfig(std::shared_ptr<const nlohmann::json> config) { mConfig = std::move(config); }
    std::vector<std::shared_ptr<vo::FilesVO>>& filesToDownload() { return mFilesToDownload; }
    void setFilesToDownload(std::vector<std::shared_ptr<vo::FilesVO>> files) {
        mFilesToDownload = std::move(files);
    }

    // ---- login flow flags ----
    bool firstInstallation() const { return mFirstInstallation; }
    void setFirstInstallation(bool value);
    bool facebookRegRequired() const { return mFacebookRegRequired; }
    void setFacebookRegRequired(bool value);
    bool facebookLogInToBeConfirmed() const { return mFacebookLogInToBeConfirmed; }
    void setFacebookLogInToBeConfirmed(bool value) { mFacebookLogInToBeConfirmed = value; }
    bool emailLoginRequest() const { return mEmailLoginRequest; }
    void setEmailLoginRequest(bool value) { mEmailLoginRequest = value; }
    bool reLogin() const { return mReLogin; }
    void setReLogin(bool value) { mReLogin = value; }
    const XmlElementPtr& firstCallResponse() const { return mFirstCallResponse; }
    void setFirstCallResponse(XmlElementPtr value) { mFirstCallResponse = std::move(value); }
    bool firstCallReceived() const { return mFirstCallReceived; }
    // True dispatches firsCallReceivedSignal.
    void setFirstCallReceived(bool value);
    bool firstCallError() const { return mFirstCallError; }
    void setFirstCallError(bool value) { mFirstCallError = value; }
    bool contextInitialized() const { return mContextInitialized; }
    void setContextInitialized(bool value) { mContextInitialized = value; }
    bool appVersionUpdateObligatory() const { return mAppVersionUpdateObligatory; }
    // True once the lobby's visuals exist dispatches exitGameEmergency with "60509".
    void setAppVersionUpdateObligatory(bool value);
    bool userRegisteredWithEmail() const { return mUserRegisteredWithEmail; }
    void setUserRegisteredWithEmail(bool value) { mUserRegisteredWithEmail = value; }
    bool serverResponseNotReceived() const { return mServerResponseNotReceived; }
    void setServerResponseNotReceived(bool value) { mServerResponseNotReceived = value; }
    // Always none: the menu reads that as a player who is not logged in.
    std::shared_ptr<loginService::vo::UserStatusVO> loggedIn() const { return nullptr; }
    const std::vector<std::string>& invokeArguments() const { return mInvokeArguments; }
    void setInvokeArguments(std::vector<std::string> value) { mInvokeArguments = std::move(value); }
    double scaleFactor() const { return mScaleFactor; }
    void setScaleFactor(double value) { mScaleFactor = value; }
    const nlohmann::json& initObject() const { return mInitObject; }
    void setInitObject(nlohmann::json value) { mInitObject = std::move(value); }
    double totalFreeCredits() const { return mTotalFreeCredits; }
    void setTotalFreeCredits(double value) { mTotalFreeCredits = value; }
    const std::string& activationPromoCodeAmountWon() const {
        return mActivationPromoCodeAmountWon;
    }
    void setActivationPromoCodeAmountWon(std::string value) {
        mActivationPromoCodeAmountWon = std::move(value);
    }
    const std::shared_ptr<service::vo::CreditPurchaseVO>& creditPurchaseVO() const {
        return mCreditPurchaseVO;
    }
    void setCreditPurchaseVO(std::shared_ptr<service::vo::CreditPurchaseVO> value) {
        mCreditPurchaseVO = std::move(value);
    }
    std::vector<std::string>& notificationListIds() { return mNotificationListIds; }
    const std::vector<std::string>& notificationListIds() const { return mNotificationListIds; }
    // A non-empty list dispatches TestForInboxNotification.
    void setNotificationListIds(std::vector<std::string> ids);
    const std::string& biggestWinYet() const { return mBiggestWinYet; }
    void setBiggestWinYet(std::string value) { mBiggestWinYet = std::move(value); }
    const std::string& biggestWinYetDate() const { return mBiggestWinYetDate; }
    void setBiggestWinYetDate(std::string value) { mBiggestWinYetDate = std::move(value); }
    const std::string& biggestWinYetGameId() const { return mBiggestWinYetGameId; }
    void setBiggestWinYetGameId(std::string value) { mBiggestWinYetGameId = std::move(value); }

    // ---- levels and bets ----
    void setGameLevelBetSettingsByGame(const std::string& gameId, double levelBetFrom,
                                       double levelBetTo, double maxBet);
    void setGameTotalBetById(const std::string& gameId, double totalBet);
    void userCurrentLevelForGame(const std::string& gameId, const std::string& level);
    void updateCurrentGameMaxBet(const std::string& gameId);
    // Creates and holds the default span (0, 7500, 200) for a game it holds nothing for.
    std::shared_ptr<GameLevelBetSettingsVO> getGameLevelBetSettingsByGame(
        const std::string& gameId);
    std::int32_t getCurrentLevelForGame(const std::string& gameId) const;
    std::int32_t getCurrentLevelForGameByTotalBet(const std::string& gameId, double totalBet);
    double getGameLevel_TotalPlayableBet_ByGameID(const std::string& gameId);
    // Not-a-number when no total bet is held for the game.
    double getGameTotalBetById(const std::string& gameId) const;
    // The held player level until a player span is held.
    std::int32_t getPlayerLevelByBet(double player_totalBet_locally) const;
    // Not-a-number until a player span is held.
    double getPlayerLevel_TotalPlayableBet() const;

    std::int32_t playerLevel() const { return mPlayerLevel; }
    void setPlayerLevel(std::int32_t value);
    double userLevelExperience() const { return mUserLevelExperience; }
    // Above 1 is held as 1.
    void setUserLevelExperience(double value);
    double totalBet() const { return mTotalBet; }
    // Ignored while a game is played.
    void setTotalBet(double value);
    const std::shared_ptr<PlayerLevelBetSettingsVO>& playerLevelBetSettings() const {
        return mPlayerLevelBetSettings;
    }
    void setPlayerLevelBetSettings(std::shared_ptr<PlayerLevelBetSettingsVO> value) {
        mPlayerLevelBetSettings = std::move(value);
    }
    const std::vector<XmlElementPtr>& personalGamesInfo() const { return mPersonalGamesInfo; }
    // Ignored while a game is played; an accepted list dispatches UserGamesInfoUpdated.
    void setPersonalGamesInfo(std::vector<XmlElementPtr> value);
    const XmlElementPtr& playerInfo() const { return mPlayerInfo; }
    void setPlayerInfo(XmlElementPtr value) { mPlayerInfo = std::move(value); }
    bool experienceUpdated() const { return mExperienceUpdated; }
    // True dispatches experienceModelUpdated.
    void setExperienceUpdated(bool value);
    bool isUserPlaying() const { return mIsUserPlaying; }
    // False drops currentGameLevelVO.
    void setIsUserPlaying(bool value);
    const std::string& playedGameId() const { return mPlayedGameId; }
    void setPlayedGameId(std::string value) { mPlayedGameId = std::move(value); }
    double gameInitialBet() const { return mGameInitialBet; }
    void setGameInitialBet(double value) { mGameInitialBet = value; }
    const std::shared_ptr<vo::CurrentGameLevelVO>& currentGameLevelVO() const {
        return mCurrentGameLevelVO;
    }
    void setCurrentGameLevelVO(std::shared_ptr<vo::CurrentGameLevelVO> value) {
        mCurrentGameLevelVO = std::move(value);
    }
    bool newGameLevel() const { return mNewGameLevel; }
    void setNewGameLevel(bool value) { mNewGameLevel = value; }
    bool newPlayerLevel() const { return mNewPlayerLevel; }
    void setNewPlayerLevel(bool value) { mNewPlayerLevel = value; }
    const std::shared_ptr<vo::NewLevelBarVO>& newCurrentGameLevelVO() const {
        return mNewCurrentGameLevelVO;
    }
    void setNewCurrentGameLevelVO(std::shared_ptr<vo::NewLevelBarVO> value) {
        mNewCurrentGameLevelVO = std::move(value);
    }
    const std::shared_ptr<vo::NewLevelBarVO>& newCurrentPlayerLevelVO() const {
        return mNewCurrentPlayerLevelVO;
    }
    void setNewCurrentPlayerLevelVO(std::shared_ptr<vo::NewLevelBarVO> value) {
        mNewCurrentPlayerLevelVO = std::move(value);
    }

    // ---- game preferences: records {gameId, bet, lines} ----
    void setUserGamePreferencesAfterGame(const std::string& id, nlohmann::json preferences,
                                         bool gameExited = false);
    bool hasGamePreference(const std::string& gameId) const;
    // Null when none is held.
    nlohmann::json getGamePreference(const std::string& id) const;
    void resetPreferencesDictionary() { mUserGamePreferences.clear(); }

    // ---- social profile and friends ----
    void setUserData(std::shared_ptr<UserDataVO> vo);
    // Reading it while none is held reloads the user store first (with all that does).
    const std::string& facebookID();
    const std::string& email() const { return mEmail; }
    const std::string& name() const { return mName; }
    const std::string& profilePictureURL() const { return mProfilePictureURL; }
    const std::string& accessToken() const { return mAccessToken; }
    // A new value starts a social login when the player is a social-network user.
    void setAccessToken(std::string value);
    const std::string& facebookAccessToken() const { return mFacebookAccessToken; }
    double facebookScore() const { return mFacebookScore; }
    bool loadedModel() const { return mLoadedModel; }
    const std::vector<std::shared_ptr<Friend>>& facebookFriends() const { return mFacebookFriends; }
    std::uint32_t userFacebookFriends() const { return mUserFacebookFriends; }
    const std::string& friendsList() const { return mFriendsList; }
    void setFriendsList(std::string value) { mFriendsList = std::move(value); }
    const std::vector<std::shared_ptr<FriendStatistics>>& facebookFriendsStatistics() const {
        return mFacebookFriendsStatistics;
    }
    bool facebookFriendsStatisticsLoaded() const { return mFacebookFriendsStatisticsLoaded; }
    void setFacebookFriendsStatistics(std::vector<std::shared_ptr<FriendStatistics>> value);
    // The next statistics stored add to the ones held (rows of the same friend are replaced),
    // for a longer friends page whose new friends alone were asked about.
    void mergeNextFacebookFriendsStatistics() { mMergeNextStatistics = true; }
    bool hasFacebookUserDataUpdated() const { return mHasFacebookUserDataUpdated; }
    void setHasFacebookUserDataUpdated(bool value) { mHasFacebookUserDataUpdated = value; }
    const std::shared_ptr<UserDataVO>& userFriendsDataVO() const { return mUserFriendsDataVO; }
    void setUserFriendsDataVO(std::shared_ptr<UserDataVO> value) {
        mUserFriendsDataVO = std::move(value);
    }
    std::int32_t fbBonusCredits() const { return mFbBonusCredits; }
    void setFbBonusCredits(std::int32_t value) { mFbBonusCredits = value; }
    bool userRegisteredWithFacebook() const { return mUserRegisteredWithFacebook; }
    void setUserRegisteredWithFacebook(bool value) { mUserRegisteredWithFacebook = value; }
    bool profileViewUpdated() const { return mProfileViewUpdated; }
    void setProfileViewUpdated(bool value) { mProfileViewUpdated = value; }
    void initiateFacebookLogin();
    void connectToFacebook();
    void updateProfileViewAfterReLogin();

    // The social network's public picture address followed by the URL-encoded id and
    // "/picture?type=large".
    static std::string pictureAddressOf(const std::string& socialId);
    // Loads the friends' pictures; by default over http(s) on the lobby's GPU context.
    void setPictureLoader(
        std::shared_ptr<facebookFriendsMenuViews::Models::FriendPictureLoader> l) {
        mPictureLoader = std::move(l);
    }
    // The loader set, or the default one made now; none without a GPU context.
    std::shared_ptr<facebookFriendsMenuViews::Models::FriendPictureLoader> pictureLoader();

    // ---- signals the model creates ----
    platform::signals::Signal<std::string> exitGameEmergency;
    platform::signals::Signal<> resetVariablesAfterLogin;
    platform::signals::Signal<std::string> openRegistrationWindow;
    platform::signals::Signal<> firsCallReceivedSignal;
    platform::signals::Signal<> experienceModelUpdated;
    platform::signals::Signal<double> maxBetLoaded;
    platform::signals::Signal<> userDataUpdated;
    platform::signals::Signal<> facebookFriendsUpdated;
    // Nothing dispatches it.
    platform::signals::Signal<> updateDataAfterReLogin;

    // ---- signals shared with a running game; the lobby's configuration sets its singletons ----
    KX7_SIGNAL_PROPERTY(gs::menu::LevelUpdated, playerLevelUpdated, PlayerLevelUpdated)
    KX7_SIGNAL_PROPERTY(gs::menu::NewLevelNotificationReady, newLevelCreditsReceived,
                        NewLevelCreditsReceived)
    KX7_SIGNAL_PROPERTY(gs::menu::UpdateSettingsInsideGame, updateSettingsInsideGame,
                        UpdateSettingsInsideGame)
    // A signal of the model's own until the configuration sets the shared one.
    KX7_SIGNAL_PROPERTY(gs::PromoCodeGameNotificationReadySignal, promoCodeCreditsReceived,
                        PromoCodeCreditsReceived)
    KX7_SIGNAL_PROPERTY(gs::credits::UpdateCreditMeterInsideGameForNewLevel,
                        updateCreditMeterBarInsideGame, UpdateCreditMeterBarInsideGame)
    // Nothing dispatches it.
    KX7_SIGNAL_PROPERTY(gs::animation::UpdateGameUTokenAfterReLogin,
                        updateUserTokenAfterReLoginWhilePlaying,
                        UpdateUserTokenAfterReLoginWhilePlaying)
    KX7_SIGNAL_PROPERTY(gs::MaxBetOfPlayingGameUpdated, maxBetOfPlayingGameUpdatedSignal,
                        MaxBetOfPlayingGameUpdatedSignal)
    KX7_SIGNAL_PROPERTY(gs::PurchaseProcessInGameFinished, purchaseProcessInGameFinished,
                        PurchaseProcessInGameFinished)
    KX7_SIGNAL_PROPERTY(gs::PurchaseServiceProcessInGameFinished, purchaseServiceInitialized,
                        PurchaseServiceInitialized)

  private:
    std::shared_ptr<platform::runtime::LocalStore> store() const;
    std::shared_ptr<platform::runtime::LocalStore> protectedStore() const;
    // A text of the plain store, or of the protected one for the secret keys (moving a plain
    // value found there into the protected store).
    std::string storedText(const std::string& key) const;
    void setStoredText(const std::string& key, const std::string& value);
    void moveSecretsToProtectedStore() const;

    void processKeepAliveService(const pugi::xml_node& message);
    void initiateUserWithGuestAccount();
    void setFacebookAccountProperties();
    void setUserProfile(const nlohmann::json& data, const std::string& accessToken);
    void setFriends(UserDataVO& vo);
    void setScores(const UserDataVO& vo);
    void onPhotoLoaded(const std::shared_ptr<platform::display::Image>& photo);
    void onPhotoIndex(const std::string& id);

    std::weak_ptr<platform::inject::Injector> mInjector;
    std::shared_ptr<signal::InitiateLogin> mInitiateLogin;
    std::shared_ptr<signal::vo::SaveUserPreferences> mSaveUserPreferences;
    std::shared_ptr<signal::RegisterFacebookAccount> mRegisterFacebookAccount;
    std::shared_ptr<signal::ExecuteKeepAliveServiceEvents> mExecuteEvents;
    std::shared_ptr<signal::TestForInboxNotification> mTestForInboxNotification;
    std::shared_ptr<signal::UserGamesInfoUpdated> mUserGamesInfoUpdated;
    std::shared_ptr<signal::LoginAction> mLoginAction;
    std::shared_ptr<signal::UpdateProgressBarWhenNewLevel> mUpdateProgressBarWhenNewLevel;
    std::shared_ptr<signal::UpdateProgressBarWhenNewPlayerLevel>
        mUpdateProgressBarWhenNewPlayerLevel;
    std::shared_ptr<signal::UpdateCreditMenuViewProducts> mUpdateCreditMenuViewProducts;

    // Identity.
    std::string mUserAccessToken;
    std::string mLoginTypeAction;
    std::string mLoginType;
    mutable std::string mDeviceID;
    std::string mUToken;
    std::string mServerUserId;
    std::string mUserEmail;
    std::string mPassword;
    std::string mUserName;
    std::string mNickName;
    // The store holding a nickname not yet on disk; committed at the latest when the model goes.
    std::shared_ptr<platform::runtime::LocalStore> mUncommittedNickName;
    bool mIsDeviceRegistered = false;
    bool mDevice = false;
    double mTodayDate = std::numeric_limits<double>::quiet_NaN();
    std::string mLoginActionType;
    std::string mServiceURL;
    std::string mLastTimeSession;
    std::string mLastDateSession;
    bool mLobbySounds = true;

    // Events and downloads.
    std::vector<std::string> mActionToProcess;
    std::map<std::string, bool> mDeviceDownloadInfo;
    std::optional<std::map<std::string, std::string>> mFiles;
    std::optional<std::string> mFilesVersion;
    inline static const nlohmann::json kNoConfig{};
    std::shared_ptr<const nlohmann::json> mConfig;
    std::vector<std::shared_ptr<vo::FilesVO>> mFilesToDownload;

    // Login flow.
    bool mFirstInstallation = false;
    bool mFacebookRegRequired = false;
    bool mFacebookLogInToBeConfirmed = false;
    bool mEmailLoginRequest = false;
    bool mReLogin = false;
    XmlElementPtr mFirstCallResponse;
    bool mFirstCallReceived = false;
    bool mFirstCallError = false;
    bool mContextInitialized = false;
    bool mAppVersionUpdateObligatory = false;
    bool mUserRegisteredWithEmail = false;
    bool mServerResponseNotReceived = false;
    std::vector<std::string> mInvokeArguments;
    double mScaleFactor = 1;
    nlohmann::json mInitObject = nlohmann::json::object();
    double mTotalFreeCredits = 0;
    std::string mActivationPromoCodeAmountWon;
    std::shared_ptr<service::vo::CreditPurchaseVO> mCreditPurchaseVO;
    std::vector<std::string> mNotificationListIds;
    std::string mBiggestWinYet = "21.000";
    std::string mBiggestWinYetDate = "1/1/1970, 11:11";
    std::string mBiggestWinYetGameId = "6";

    // Levels and bets.
    std::map<std::string, std::string> mCurrentLevelGameByGameIdDict;
    std::map<std::string, std::shared_ptr<GameLevelBetSettingsVO>> mGameLevelBetSettingsByGameDict;
    std::map<std::string, double> mTotalBetByGameDict;
    std::map<std::string, nlohmann::json> mUserGamePreferences;
    std::int32_t mPlayerLevel = -1;
    double mUserLevelExperience = 0;
    double mTotalBet = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<PlayerLevelBetSettingsVO> mPlayerLevelBetSettings;
    std::vector<XmlElementPtr> mPersonalGamesInfo;
    XmlElementPtr mPlayerInfo;
    bool mExperienceUpdated = false;
    bool mIsUserPlaying = false;
    std::string mPlayedGameId;
    double mGameInitialBet = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<vo::CurrentGameLevelVO> mCurrentGameLevelVO;
    bool mNewGameLevel = false;
    bool mNewPlayerLevel = false;
    std::shared_ptr<vo::NewLevelBarVO> mNewCurrentGameLevelVO;
    std::shared_ptr<vo::NewLevelBarVO> mNewCurrentPlayerLevelVO;

    // Social.
    std::string mFacebookID;
    std::string mEmail;
    std::string mName;
    std::string mProfilePictureURL;
    std::string mAccessToken;
    std::string mFacebookAccessToken;
    double mFacebookScore = std::numeric_limits<double>::quiet_NaN();
    bool mLoadedModel = false;
    std::vector<std::shared_ptr<Friend>> mFacebookFriends;
    std::uint32_t mUserFacebookFriends = 0;
    std::string mFriendsList;
    std::vector<std::shared_ptr<FriendStatistics>> mFacebookFriendsStatistics;
    bool mFacebookFriendsStatisticsLoaded = false;
    bool mMergeNextStatistics = false;
    bool mHasFacebookUserDataUpdated = false;
    std::shared_ptr<UserDataVO> mUserFriendsDataVO;
    std::int32_t mFbBonusCredits = 0;
    bool mUserRegisteredWithFacebook = false;
    bool mProfileViewUpdated = false;
    double mPicturesToLoad = 0;
    std::shared_ptr<facebookFriendsMenuViews::Models::FriendPictureLoader> mPictureLoader;
    std::shared_ptr<platform::tween::Tween> mFriendsUpdatedCall;
};

#undef KX7_SIGNAL_PROPERTY

}  // namespace kx7::zorvek::lobbyCore::model
