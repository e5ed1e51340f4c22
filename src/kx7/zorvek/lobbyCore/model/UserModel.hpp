#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/vo/FilesVO.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::model {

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
class UserModel {
  public:
    static constexpr const char* kStoreName = "QuilloFun";

    UserModel();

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

  private:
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

}  // namespace kx7::zorvek::lobbyCore::model
