#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"

#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::lobbyCore::model {

using platform::runtime::LocalStore;

// getOrCreate: a model built outside the lobby's context (tools, single-model tests) still
// works; in the context every one of these is a singleton through its command mapping.
UserModel::UserModel(platform::inject::Injector& in)
    : mInitiateLogin(in.getOrCreate<signal::InitiateLogin>()),
      mSaveUserPreferences(in.getOrCreate<signal::vo::SaveUserPreferences>()),
      mRegisterFacebookAccount(in.getOrCreate<signal::RegisterFacebookAccount>()),
      mExecuteKeepAliveServiceEvents(in.getOrCreate<signal::ExecuteKeepAliveServiceEvents>()),
      mTestForInboxNotification(in.getOrCreate<signal::TestForInboxNotification>()),
      mUserGamesInfoUpdated(in.getOrCreate<signal::UserGamesInfoUpdated>()),
      mUserModelFacebookCreditsUpdate(in.getOrCreate<signal::UserModelFacebookCreditsUpdate>()),
      mLoginAction(in.getOrCreate<signal::LoginAction>()),
      mCollectCreditsForNewLevel(in.getOrCreate<signal::CollectCreditsForNewLevel>()),
      mCollecCreditsForNewPlayerLevel(in.getOrCreate<signal::CollecCreditsForNewPlayerLevel>()),
      mUpdateProgressBarWhenNewLevel(in.getOrCreate<signal::UpdateProgressBarWhenNewLevel>()),
      mUpdateProgressBarWhenNewPlayerLevel(
          in.getOrCreate<signal::UpdateProgressBarWhenNewPlayerLevel>()),
      mUpdateCreditMenuViewProducts(in.getOrCreate<signal::UpdateCreditMenuViewProducts>()) {
    auto store = LocalStore::get(kStoreName);
    const nlohmann::json version = store->value("filesVersion");
    if (version.is_string()) {
        mFilesVersion = version.get<std::string>();
    }
    const nlohmann::json files = store->value("filesArray");
    if (files.is_object()) {
        std::map<std::string, std::string> map;
        for (const auto& [key, value] : files.items()) {
            if (value.is_string()) {
                map[key] = value.get<std::string>();
            }
        }
        mFiles = std::move(map);
    }
}

void UserModel::logOutComplete() {
    mUserAccessToken.clear();
}

void UserModel::reInitiateLogin(const std::string& /*errorCode*/) {
    // The login command picks the way back in by the stored login type.
    mInitiateLogin->dispatch();
}

void UserModel::startRegistration() {
    // The registration flow comes with the account screens.
}

void UserModel::setFiles(std::map<std::string, std::string> files) {
    mFiles = std::move(files);
    auto store = LocalStore::get(kStoreName);
    store->set("filesArray", nlohmann::json(*mFiles));
    store->flush();
}

void UserModel::setFilesVersion(std::string version) {
    mFilesVersion = std::move(version);
    auto store = LocalStore::get(kStoreName);
    store->set("filesVersion", *mFilesVersion);
    store->flush();
}

void UserModel::saveSounds(bool lobbySounds) {
    auto store = LocalStore::get(kStoreName);
    store->set("soundsInit", {{"lobbySounds", lobbySounds}});
    store->flush();
}

GameLevelBetSettingsVO& UserModel::getGameLevelBetSettingsByGame(const std::string& gameId) {
    auto it = mBetSettings.find(gameId);
    if (it == mBetSettings.end()) {
        GameLevelBetSettingsVO fresh;
        fresh.gameId = gameId;
        it = mBetSettings.emplace(gameId, fresh).first;
    }
    return it->second;
}

void UserModel::setGameLevelBetSettings(GameLevelBetSettingsVO settings) {
    mBetSettings[settings.gameId] = std::move(settings);
}

bool UserModel::hasGamePreference(const std::string& gameId) const {
    return mPreferences.contains(gameId);
}

GamePreference UserModel::getGamePreference(const std::string& gameId) const {
    const auto it = mPreferences.find(gameId);
    return it == mPreferences.end() ? GamePreference{gameId, 0, {}} : it->second;
}

void UserModel::setGamePreference(GamePreference preference) {
    mPreferences[preference.gameId] = std::move(preference);
}

}  // namespace kx7::zorvek::lobbyCore::model
