#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"

#include <cstdlib>

#include "platform/gpu/GpuContext.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {

using vuvizodizav::slots::SlotsGame;
using vuvizodizav::slots::SlotsGameSettingsVO;

AssetModel::AssetModel(platform::inject::Injector& in)
    : mInjector(in.weak_from_this()),
      mUserModel(in.getInstance<UserModel>()),
      mGameExited(in.getInstance<signal::GameExited>()),
      mSWFLoaded(in.getInstance<signal::SWFLoaded>()),
      mAssetsLoaded(in.getInstance<signal::AssetsLoaded>()) {}

void AssetModel::createNewSlotsGame(const std::string& gameName,
                                    std::shared_ptr<platform::display::DisplayObject> creditsMenu,
                                    const vuvizodizav::slots::VolumeSetting& st,
                                    const std::shared_ptr<vo::GameSettingsVO>& gameSettingsVO) {
    const double maxBet = mUserModel->getGameLevelBetSettingsByGame(gameName)->maxBet();
    auto settings = std::make_shared<SlotsGameSettingsVO>(
        gameSettingsVO->backgroundMusic(), gameSettingsVO->soundFX(), gameSettingsVO->gestures(),
        gameSettingsVO->followMe(), maxBet);
    if (mUserModel->hasGamePreference(gameName)) {
        const nlohmann::json preference = mUserModel->getGamePreference(gameName);
        // The server's records carry texts, the game's exit numbers.
        const auto field = [&preference](const char* key) {
            const auto it = preference.find(key);
            if (it == preference.end()) {
                return std::string();
            }
            if (it->is_string()) {
                return it->get<std::string>();
            }
            if (it->is_number_integer()) {
                return std::to_string(it->get<std::int64_t>());
            }
            return it->is_number() ? it->dump() : std::string();
        };
        settings->setPlayerBet(std::atof(field("bet").c_str()));
        settings->setPlayerLine(field("lines"));
    }
    std::shared_ptr<platform::gpu::GpuContext> gpu;
    if (auto injector = mInjector.lock();
        injector && injector->satisfies<platform::gpu::GpuContext>()) {
        gpu = injector->getInstance<platform::gpu::GpuContext>();
    }
    mCurrentGame = std::make_shared<SlotsGame>(std::move(gpu), gameName, std::move(creditsMenu),
                                               std::nullopt, mUserModel->uToken(), settings);
    mCurrentGame->setInitialVolume(st);

    std::weak_ptr<AssetModel> weak = weak_from_this();
    mDestroyedConnection = mCurrentGame->gameDestroyed.addOnce([weak] {
        if (auto self = weak.lock()) {
            self->onGameDestroyed();
        }
    });
    std::weak_ptr<SlotsGame> game = mCurrentGame;
    mEmergencyConnection = mUserModel->exitGameEmergency.add([game](const std::string&) {
        if (auto running = game.lock()) {
            running->destroyGame();
        }
    });
}

void AssetModel::onGameDestroyed() {
    if (mUserModel->newGameLevel()) {
        mUserModel->setNewGameLevel(false);
    }
    if (mUserModel->newPlayerLevel()) {
        mUserModel->setNewPlayerLevel(false);
    }
    mEmergencyConnection.disconnect();
    if (mCurrentGame && mCurrentGame->error()) {
        mUserModel->exitGameEmergency.dispatch(kStartFailedCode);
    }
    mGameExited->dispatch();
}

void AssetModel::addSWF(std::shared_ptr<platform::display::DisplayObject> game,
                        platform::signals::Signal<>& gameDestroyed) {
    mLoadedSWF = std::move(game);
    std::weak_ptr<AssetModel> weak = weak_from_this();
    mDestroyedConnection = gameDestroyed.addOnce([weak] {
        if (auto self = weak.lock()) {
            self->onGameDestroyed();
        }
    });
    mSWFLoaded->dispatch();
}

void AssetModel::setAssetsAreLoaded(bool loaded) {
    if (loaded) {
        mAssetsLoaded->dispatch();
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
