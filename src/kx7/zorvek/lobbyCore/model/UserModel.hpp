#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/vo/FilesVO.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/loginService/ILoginUserModel.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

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

// A game's bet limits as the player's level allows them.
struct GameLevelBetSettingsVO {
    std::string gameId;
    double levelBetFrom = 0;
    double levelBetTo = 7500;
    double maxBet = 200;
};

// The bet and lines the player last used in a game.
struct GamePreference {
    std::string gameId;
    double bet = 0;
    std::string lines;
};

// The lobby's player and session object: what start-up, the file download and the game launch
// read and write of it. Stored values live in the local store "QuilloFun".
class UserModel : public loginService::ILoginUserModel {
  public:
    static constexpr const char* kStoreName = "QuilloFun";

    explicit UserModel(platform::inject::Injector& in);

    const std::string& userAccessToken() const override { return mUserAccessToken; }
    void setUserAccessToken(std::string token) override { mUserAccessToken = std::move(token); }
    void logOutComplete() override;
    void reInitiateLogin(const std::string& errorCode) override;
    const std::string& deviceID() const override { return mDeviceID; }
    void setDeviceID(std::string id) { mDeviceID = std::move(id); }
    void startRegistration() override;
    const std::string& loginType() const override { return mLoginType; }
    void setLoginType(std::string type) override { mLoginType = std::move(type); }

    // Saved file key ("name.ext") to its saved version; none before the first save.
    const std::optional<std::map<std::string, std::string>>& files() const { return mFiles; }
    // Stores "filesArray" and flushes at once.
    void setFiles(std::map<std::string, std::string> files);
    const std::optional<std::string>& filesVersion() const { return mFilesVersion; }
    // Stores "filesVersion" and flushes at once.
    void setFilesVersion(std::string version);

    // The versioned lobby configuration of this run (memory only).
    const nlohmann::json& config() const { return mConfig; }
    void setConfig(nlohmann::json config) { mConfig = std::move(config); }

    std::vector<std::shared_ptr<vo::FilesVO>>& filesToDownload() { return mFilesToDownload; }
    void setFilesToDownload(std::vector<std::shared_ptr<vo::FilesVO>> files) {
        mFilesToDownload = std::move(files);
    }

    double scaleFactor() const { return mScaleFactor; }
    void setScaleFactor(double value) { mScaleFactor = value; }
    const nlohmann::json& initObject() const { return mInitObject; }
    void setInitObject(nlohmann::json value) { mInitObject = std::move(value); }

    // Stores {lobbySounds} under "soundsInit", read by the next start.
    void saveSounds(bool lobbySounds);

    const std::string& uToken() const { return mUToken; }
    void setUToken(std::string token) { mUToken = std::move(token); }

    // Creates and keeps the default limits for a game it holds nothing for.
    GameLevelBetSettingsVO& getGameLevelBetSettingsByGame(const std::string& gameId);
    void setGameLevelBetSettings(GameLevelBetSettingsVO settings);
    bool hasGamePreference(const std::string& gameId) const;
    GamePreference getGamePreference(const std::string& gameId) const;
    void setGamePreference(GamePreference preference);

    bool newGameLevel() const { return mNewGameLevel; }
    void setNewGameLevel(bool value) { mNewGameLevel = value; }
    bool newPlayerLevel() const { return mNewPlayerLevel; }
    void setNewPlayerLevel(bool value) { mNewPlayerLevel = value; }

    // An error code that ends the running game.
    platform::signals::Signal<std::string> exitGameEmergency;

    // The signals shared with a running game; the lobby's configuration sets its singletons.
    KX7_SIGNAL_PROPERTY(gs::menu::LevelUpdated, playerLevelUpdated, PlayerLevelUpdated)
    KX7_SIGNAL_PROPERTY(gs::menu::NewLevelNotificationReady, newLevelCreditsReceived,
                        NewLevelCreditsReceived)
    KX7_SIGNAL_PROPERTY(gs::menu::UpdateSettingsInsideGame, updateSettingsInsideGame,
                        UpdateSettingsInsideGame)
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
    std::shared_ptr<signal::InitiateLogin> mInitiateLogin;
    std::shared_ptr<signal::vo::SaveUserPreferences> mSaveUserPreferences;
    std::shared_ptr<signal::RegisterFacebookAccount> mRegisterFacebookAccount;
    std::shared_ptr<signal::ExecuteKeepAliveServiceEvents> mExecuteKeepAliveServiceEvents;
    std::shared_ptr<signal::TestForInboxNotification> mTestForInboxNotification;
    std::shared_ptr<signal::UserGamesInfoUpdated> mUserGamesInfoUpdated;
    // Held without being raised.
    std::shared_ptr<signal::UserModelFacebookCreditsUpdate> mUserModelFacebookCreditsUpdate;
    std::shared_ptr<signal::LoginAction> mLoginAction;
    std::shared_ptr<signal::CollectCreditsForNewLevel> mCollectCreditsForNewLevel;
    std::shared_ptr<signal::CollecCreditsForNewPlayerLevel> mCollecCreditsForNewPlayerLevel;
    std::shared_ptr<signal::UpdateProgressBarWhenNewLevel> mUpdateProgressBarWhenNewLevel;
    std::shared_ptr<signal::UpdateProgressBarWhenNewPlayerLevel>
        mUpdateProgressBarWhenNewPlayerLevel;
    std::shared_ptr<signal::UpdateCreditMenuViewProducts> mUpdateCreditMenuViewProducts;

    std::string mUserAccessToken;
    std::string mDeviceID;
    std::string mLoginType;
    std::optional<std::map<std::string, std::string>> mFiles;
    std::optional<std::string> mFilesVersion;
    nlohmann::json mConfig;
    std::vector<std::shared_ptr<vo::FilesVO>> mFilesToDownload;
    double mScaleFactor = 1;
    nlohmann::json mInitObject = nlohmann::json::object();
    std::string mUToken;
    std::map<std::string, GameLevelBetSettingsVO> mBetSettings;
    std::map<std::string, GamePreference> mPreferences;
    bool mNewGameLevel = false;
    bool mNewPlayerLevel = false;
};

#undef KX7_SIGNAL_PROPERTY

}  // namespace kx7::zorvek::lobbyCore::model
