#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace kx7::zorvek::lobbyCore::model {

// Where downloads come from, the game names by id and the per-game sprite-sheet table.
class GamesSourcesModel {
  public:
    // The root of resource downloads, ending with "/".
    const std::string& rootResourcesUrl() const { return mRootResourcesUrl; }
    void setRootResourcesUrl(std::string value) { mRootResourcesUrl = std::move(value); }

    // A later call for the same id replaces the name.
    void setGamNameById(const std::string& id, std::string name) {
        mGameNames[id] = std::move(name);
    }
    std::optional<std::string> getGameNameById(const std::string& id) const {
        const auto it = mGameNames.find(id);
        if (it == mGameNames.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    // The atfPath entries of the lobby asset "gameATFAssetsPath", one per sprite-sheet file.
    const nlohmann::json& pathBinaryArray() const { return mPathBinaryArray; }
    void setPathBinaryArray(nlohmann::json value) { mPathBinaryArray = std::move(value); }
    // That whole asset object.
    const nlohmann::json& pathBinaryObject() const { return mPathBinaryObject; }
    void setPathBinaryObject(nlohmann::json value) { mPathBinaryObject = std::move(value); }

  private:
    std::string mRootResourcesUrl;
    std::map<std::string, std::string> mGameNames;
    nlohmann::json mPathBinaryArray = nlohmann::json::array();
    nlohmann::json mPathBinaryObject;
};

}  // namespace kx7::zorvek::lobbyCore::model
