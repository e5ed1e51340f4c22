/*
 * Starts a slot game with the player's bets, volume and GPU context, and cleans up when it ends.
 * createNewSlotsGame builds the settings, creates the game and connects two signals: the game's
 * own end, and the user model's emergency exit, which destroys the running game. The end arrives
 * in onGameDestroyed, which resets the level flags, reports a failed start and lastly dispatches
 * GameExited. addSWF leads a separately loaded display object to the same end.
 */
#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"

#include <cstdlib>

#include "kx7/zorvek/lobbyCore/controller/CheckGameAssetsCommand.hpp"
#include "platform/core/Errors.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"

namespace kx7::zorvek::lobbyCore::model {

using vuvizodizav::slots::SlotsGame;
using vuvizodizav::slots::SlotsGameSettingsVO;

// The injector is held weakly, so this model does not keep it alive; each use has to lock it and
// cope with its absence.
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
    // Without a stored preference the player's bet and lines keep the defaults of the settings
    // object.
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
        // An empty text gives a bet of 0, as atof returns 0 when it finds no number.
        settings->setPlayerBet(std::atof(field("bet").c_str()));
        settings->setPlayerLine(field("lines"));
    }
    // The game draws on the lobby's GPU context and its context falls back to the lobby's.
    std::shared_ptr<platform::scene3d::GpuContextProxy> gpu;
    std::shared_ptr<platform::inject::Context> lobbyContext;
    if (auto injector = mInjector.lock()) {
        // A proxy already mapped in the injector comes first; a new one is wrapped around the
        // plain context only when there is none.
        if (injector->satisfies<platform::scene3d::GpuContextProxy>()) {
            gpu = injector->getInstance<platform::scene3d::GpuContextProxy>();
        } else if (injector->satisfies<platform::gpu::GpuContext>()) {
            gpu = std::make_shared<platform::scene3d::GpuContextProxy>(
                injector->getInstance<platform::gpu::GpuContext>());
        }
        if (injector->satisfies<platform::inject::Context>()) {
            lobbyContext = injector->getInstance<platform::inject::Context>();
        }
    }
    // Thrown before any member changes, so the previous game and its id stay in place.
    if (!gpu) {
        throw platform::core::IllegalOperationError(
            "a slot game needs the lobby's GPU context, and the lobby has none");
    }
    mCurrentGame = SlotsGame::create(std::move(gpu), gameName, std::move(creditsMenu), std::nullopt,
                                     mUserModel->uToken(), settings, std::move(lobbyContext));
    mCurrentGame->setInitialVolume(st);
    mCurrentGameId = gameName;

    // The handlers hold weak pointers: a signal that outlives this model or the game neither keeps
    // it alive nor calls into it once it is gone.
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
    // Cleared before GameExited goes out, so its listeners no longer find a level-up pending from
    // the ended game.
    if (mUserModel->newGameLevel()) {
        mUserModel->setNewGameLevel(false);
    }
    if (mUserModel->newPlayerLevel()) {
        mUserModel->setNewPlayerLevel(false);
    }
    // Must come before the dispatch below: that uses the same signal, and the handler would
    // otherwise call destroyGame on the game that has just ended.
    mEmergencyConnection.disconnect();
    if (mCurrentGame && mCurrentGame->error()) {
        // A stored sheet that cannot be read would fail every later start as well.
        const auto injector = mInjector.lock();
        // Without an injector or a sources model the sheets stay, but the failure is still
        // reported.
        if (injector && injector->satisfies<GamesSourcesModel>()) {
            controller::CheckGameAssetsCommand::removeBrokenSheets(
                *injector->getInstance<GamesSourcesModel>(), mCurrentGameId);
        }
        mUserModel->exitGameEmergency.dispatch(kStartFailedCode);
    }
    // Sent after normal and failed ends alike, and last, so the failure code is out before
    // listeners handle the exit.
    mGameExited->dispatch();
}

// The caller's signal takes the place of a slot game's gameDestroyed; no emergency handler is
// connected on this path.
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

// Only true has an effect; the value itself is not stored.
void AssetModel::setAssetsAreLoaded(bool loaded) {
    if (loaded) {
        mAssetsLoaded->dispatch();
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
