#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/display/DisplayObject.hpp"
#include "vuvizodizav/slots/SlotsGame.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::display {
class AssetManager;
}

namespace kx7::zorvek::lobbyCore::model {

// Where the lobby creates a slot game, and follows it to its end.
class AssetModel : public std::enable_shared_from_this<AssetModel> {
  public:
    static constexpr double kDefaultMaxBet = 200;
    // The code the lobby reports for a game that ended before its interface came up.
    static constexpr const char* kStartFailedCode = "1";

    explicit AssetModel(platform::inject::Injector& in);

    void createNewSlotsGame(const std::string& gameName,
                            std::shared_ptr<platform::display::DisplayObject> creditsMenu,
                            const vuvizodizav::slots::VolumeSetting& st,
                            const std::shared_ptr<vo::GameSettingsVO>& gameSettingsVO);
    // Stays set after the game ended: the exit reads the game's last bet and lines.
    const std::shared_ptr<vuvizodizav::slots::SlotsGame>& currentGame() const {
        return mCurrentGame;
    }

    // The path of a game loaded as a separate display object, which the running lobby does not
    // take.
    void addSWF(std::shared_ptr<platform::display::DisplayObject> game,
                platform::signals::Signal<>& gameDestroyed);
    const std::shared_ptr<platform::display::DisplayObject>& loadedSWF() const {
        return mLoadedSWF;
    }
    void setAssetsAreLoaded(bool loaded);
    std::shared_ptr<platform::display::AssetManager> assetManager;

  private:
    void onGameDestroyed();

    std::weak_ptr<platform::inject::Injector> mInjector;
    std::shared_ptr<UserModel> mUserModel;
    std::shared_ptr<signal::GameExited> mGameExited;
    std::shared_ptr<signal::SWFLoaded> mSWFLoaded;
    std::shared_ptr<signal::AssetsLoaded> mAssetsLoaded;
    std::shared_ptr<vuvizodizav::slots::SlotsGame> mCurrentGame;
    std::string mCurrentGameId;
    std::shared_ptr<platform::display::DisplayObject> mLoadedSWF;
    platform::signals::ScopedConnection mDestroyedConnection;
    platform::signals::ScopedConnection mEmergencyConnection;
};

}  // namespace kx7::zorvek::lobbyCore::model
