/*
 * Moves the player between the lobby and a slot game and keeps the bets made there. A launch stops
 * the lobby's rendering and touches and puts the game on the root; the exit brings them back and
 * stores the last bet. The asset model's current game and the user model's played id are shared by
 * these commands: the id is set at the end of a launch and emptied on exit, and a bet is stored
 * only when both are there. Commands that must outlive run() are detained in the context and
 * release themselves.
 */
#include "kx7/zorvek/lobbyCore/command/LaunchCommands.hpp"

#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Layer.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"

namespace kx7::zorvek::lobbyCore::command {

namespace {

// The list is outside input: a number where a text belongs is taken as its digits.
std::string textOf(const nlohmann::json& entry, const char* key) {
    // A missing key and a null both give an empty text. The number 17 becomes "17", so a numeric
    // id still matches the comparison made in SetLobbyGameListCommand::run().
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) {
        return {};
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void SetLobbyGameListCommand::run() {
    // find() on JSON that is not an object returns end(), so such a list names no games.
    const auto games = mList->find("games");
    // An array or an object of entries, in the collection's order.
    if (games != mList->end() && (games->is_array() || games->is_object())) {
        for (const auto& entry : *games) {
            // Such an entry would otherwise come out of textOf() as an empty id with an empty
            // name.
            if (!entry.is_object()) {
                continue;
            }
            const std::string id = textOf(entry, "id");
            // This game's tile is named the same whatever the list says.
            mSources->setGamNameById(id, id == "17" ? "Aurhoard" : textOf(entry, "name"));
        }
    }
    // Set even when the list held no games.
    mUserModel->setExperienceUpdated(true);
}

}  // namespace kx7::zorvek::lobbyCore::command

namespace kx7::zorvek::lobbyCore::command {

namespace {

// Null when the context's view is not an ILobbyCore. The launch throws on that, while the exit
// only skips restarting the rendering.
std::shared_ptr<ILobbyCore> lobbyRoot(platform::inject::Injector& in) {
    return std::dynamic_pointer_cast<ILobbyCore>(in.getInstance<platform::inject::View>());
}

// The lobby stage's credit shop, which the game shows for purchases; none without a stage.
std::shared_ptr<platform::display::DisplayObject> creditsViewOf(platform::inject::Injector& in) {
    if (!in.satisfies<platform::display::Layer>("background")) {
        return nullptr;
    }
    const auto layer = in.getInstance<platform::display::Layer>("background");
    const auto stage = std::dynamic_pointer_cast<view::MobileLobbyStage>(layer->root());
    return stage ? stage->creditsContainer() : nullptr;
}

}  // namespace

nlohmann::json gamePreferenceOf(const model::AssetModel& assets) {
    const auto& game = assets.currentGame();
    if (!game || !game->gameSettingsModel()) {
        // Becomes a JSON null, which the callers test with is_null() before they store anything.
        return nullptr;
    }
    const auto& settings = *game->gameSettingsModel();
    nlohmann::json preference = {{"gameId", settings.gameId().value_or("")},
                                 {"bet", settings.playerBet()}};
    // Without a line choice the key stays in the object with a null value. Both branches are
    // spelled out as json because the conditional needs one common type.
    preference["lines"] =
        settings.playerLine() ? nlohmann::json(*settings.playerLine()) : nlohmann::json(nullptr);
    return preference;
}

// The game id is copied here, so a launch that waits in the background still starts the game that
// was chosen.
GameChosenCommand::GameChosenCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "GameChosenCommand"),
      mContext(in.getInstance<platform::inject::Context>()),
      mGameId(*in.getInstance<std::string>()),
      mRoot(lobbyRoot(in)),
      mNetwork(in.getInstance<service::INetworkInfoService>()),
      mSettings(in.getInstance<model::GameSettingsModel>()),
      mAccount(in.getInstance<service::IUserServerService>()),
      mAssets(in.getInstance<model::AssetModel>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mTouch(in.getInstance<mobileLobby::service::ITouchService>()),
      mLoadingScreenEnded(in.getInstance<signal::LoadingScreenEnded>()),
      mNoConnection(in.getInstance<signal::ShowNoConnectionIcon>()),
      mCreditsView(creditsViewOf(in)) {}

void GameChosenCommand::run() {
    if (!mNetwork->isConnected()) {
        mNoConnection->dispatch();
        return;
    }
    // Checked before anything in the lobby is switched off.
    if (!mRoot) {
        throw platform::core::IllegalOperationError(
            "GameChosenCommand: the context view is not the lobby's application root");
    }
    if (!mRoot->stage3DStopped()) {
        startGame();
        return;
    }
    // In the background: the game starts when the app is in front again.
    mContext->detain(shared_from_this());
    mBack = mRoot->onBackFromOutside().addOnce([this] {
        // The context's hold may be the last one on this command; this pointer keeps it alive
        // until startGame() has returned.
        const auto keep = shared_from_this();
        mContext->release(this);
        startGame();
    });
}

void GameChosenCommand::startGame() {
    // The volume as the setting reads now, also after a wait in the background.
    const vuvizodizav::slots::VolumeSetting volume{mSettings->backgroundMusic() ? 1.0 : 0.0};
    mRoot->disableBackgroundModeHandlers();
    // Stopping the rendering, removing the retry listeners and destroying the touch service are
    // each reversed in GameExitedCommand::run(), so a change to one side needs its match on the
    // other.
    mRoot->stopStage3D();
    const auto settings = std::make_shared<model::vo::GameSettingsVO>(
        mSettings->backgroundMusic(), mSettings->soundFX(), mSettings->gesturesEnabled(),
        mSettings->followMeEnabled());
    mAccount->removeaMessageRetryListeners();
    // Must come before addChild(), which reads the new game back from the asset model.
    mAssets->createNewSlotsGame(mGameId, mCreditsView, volume, settings);
    mRoot->addChild(mAssets->currentGame());
    mTouch->destroy();
    mLoadingScreenEnded->dispatch();
    // While this id is empty, SaveBetOnChangeCommand and GameExitedCommand store no preference.
    mUserModel->setPlayedGameId(mGameId);
}

GameExitedCommand::GameExitedCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "GameExitedCommand"),
      mRoot(lobbyRoot(in)),
      mAccount(in.getInstance<service::IUserServerService>()),
      mAssets(in.getInstance<model::AssetModel>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mTouch(in.getInstance<mobileLobby::service::ITouchService>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

void GameExitedCommand::run() {
    mAccount->addMessageRetryListeners();
    // Only the game leaves the root: the side menu's holder lives there too.
    if (const auto& game = mAssets->currentGame()) {
        // The game is only taken off the display. The asset model is not cleared here, so
        // gamePreferenceOf() below can still read the final bet.
        game->removeFromParent();
    }
    if (mRoot) {
        mRoot->startStage3D();
    }
    mTouch->initTouch();
    // Read before the played id is emptied further down, since the preference is stored under it.
    const std::string id = mUserModel->playedGameId();
    const nlohmann::json preference = gamePreferenceOf(*mAssets);
    if (!id.empty() && !preference.is_null()) {
        mUserModel->setUserGamePreferencesAfterGame(id, preference, true);
    }
    mUserModel->setIsUserPlaying(false);
    mUserModel->setPlayedGameId("");
    // A level-up still waiting for the server belongs to the game that was left.
    mUserModel->setNewGameLevel(false);
    mUserModel->setNewPlayerLevel(false);
    if (!mUserModel->reLogin()) {
        mPlayerInfo->updateCredits();
    }
}

LoadingScreenStartedCommand::LoadingScreenStartedCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "LoadingScreenStartedCommand"),
      mContext(in.getInstance<platform::inject::Context>()),
      mResumed(*in.getInstance<bool>()),
      mTips(in.getInstance<model::LoadingScreenModel>()),
      mEnded(in.getInstance<signal::LoadingScreenEnded>()) {}

void LoadingScreenStartedCommand::run() {
    // Holds the command until the launch dispatches LoadingScreenEnded; the listener below uses
    // this object and ends the hold.
    mContext->detain(shared_from_this());
    mEndedConnection = mEnded->addOnce([this] { mContext->release(this); });
    if (mResumed) {
        mTips->setBrokenGameTip();
    } else {
        mTips->setNextTip();
    }
}

SaveBetOnChangeCommand::SaveBetOnChangeCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "SaveBetOnChangeCommand"),
      mAssets(in.getInstance<model::AssetModel>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mSave(in.getInstance<signal::vo::SaveUserPreferences>()) {}

void SaveBetOnChangeCommand::run() {
    const nlohmann::json preference = gamePreferenceOf(*mAssets);
    const std::string id = mUserModel->playedGameId();
    if (preference.is_null() || id.empty()) {
        return;
    }
    // Stored before the dispatch because the signal carries only the id:
    // SaveUserGamePreferencesCommand looks the preference up in the user model by it.
    mUserModel->setUserGamePreferencesAfterGame(id, preference);
    mSave->dispatch(id);
}

SaveUserGamePreferencesCommand::SaveUserGamePreferencesCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "SaveUserGamePreferencesCommand"),
      mGameId(*in.getInstance<std::string>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mUserData(in.getInstance<service::IUserDataManipulationService>()) {}

void SaveUserGamePreferencesCommand::run() {
    const nlohmann::json preference = mUserModel->getGamePreference(mGameId);
    // A game with no stored preference sends nothing.
    if (!preference.is_null()) {
        mUserData->saveUserPreference(preference);
    }
}

StartBrokenGameCommand::StartBrokenGameCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "StartBrokenGameCommand"),
      mContext(in.getInstance<platform::inject::Context>()),
      mBrokenGame(in.getInstance<model::BrokenGameModel>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mNetwork(in.getInstance<service::INetworkInfoService>()),
      mStartBrokenGame(in.getInstance<signal::StartBrokenGame>()),
      mCategorySelected(in.getInstance<signal::MenuCategorySelected>()) {}

StartBrokenGameCommand::~StartBrokenGameCommand() {
    // The timer's callback holds a bare pointer to this command, so a pending one must not outlive
    // it. Zero means that no timer is pending.
    if (mTimer != 0) {
        platform::core::Timebase::scheduler().cancel(mTimer);
    }
}

void StartBrokenGameCommand::run() {
    const auto broken = std::make_shared<signal::vo::BrokenGameVO>(
        mBrokenGame->isContainerInitialized(), mBrokenGame->hasBrokenGame(),
        mBrokenGame->idBrokenGame());
    if (mBrokenGame->hasBrokenGame() && mBrokenGame->isContainerInitialized()) {
        mStartBrokenGame->dispatch(broken);
        return;
    }
    // The wheel needs an unused spin, a connection, a login type and a first call that was
    // answered without error. It also needs no broken game: with one whose container is not
    // initialized this is false, and the signal below goes out with the flags false and true.
    const bool wheelDue = !mScreens->dailySpinUsed() && !mBrokenGame->hasBrokenGame() &&
                          mNetwork->isConnected() && !mUserModel->firstCallError() &&
                          !mUserModel->loginType().empty() && mUserModel->firstCallReceived();
    if (!wheelDue) {
        // Dispatched even when there is no game to resume, so listeners have to read the flags in
        // the object.
        mStartBrokenGame->dispatch(broken);
        return;
    }
    // Keeps the command alive through the delay. On this path StartBrokenGame is not dispatched,
    // only the menu category.
    mContext->detain(shared_from_this());
    mTimer = platform::core::Timebase::scheduler().setTimeout(kWheelDelayMs, [this] {
        // The timer has fired, so the destructor must find nothing left to cancel.
        mTimer = 0;
        // Releasing may drop the last other reference, and mCategorySelected is still needed
        // afterwards.
        const auto keep = shared_from_this();
        mContext->release(this);
        mCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat3"));
    });
}

}  // namespace kx7::zorvek::lobbyCore::command
