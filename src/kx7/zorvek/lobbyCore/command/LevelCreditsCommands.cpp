/*
 * Requests the credits of a reached level and, once a collected result is injected, turns it into
 * a level-up notice for the running game. The two request commands let an injected bool choose
 * between a collect call and a plain player-info refresh. The two result commands refresh the
 * player info and hand the game a notice and the amount for its meter: the game-level one at once,
 * the player-level one only after maxBetLoaded has fired. They meet in UserModel, which holds the
 * current level, the playing state and the signals the notice goes out on.
 */
#include "kx7/zorvek/lobbyCore/command/LevelCreditsCommands.hpp"

#include <cmath>

namespace kx7::zorvek::lobbyCore::command {

// The tables are built on the first call and live until the program ends, so the returned
// reference may be kept. The culture must match exactly: "es-MX" or "es" gets the English titles.
const LevelUpTitles& LevelUpTitles::of(const std::string& culture) {
    static const LevelUpTitles english{"Bonus\nCredits", "Pulsar\nbonus", "Max. Bet",
                                       "Jubilee\nMultiplier"};
    static const LevelUpTitles spanish{"Créditos", "Bono Pulsar", "Máx.\nApuesta",
                                       "Multiplicador\nJubilee"};
    static const LevelUpTitles greek{"Συντελεστές", "μπόνους\nεπίπεδο", "μέγιστο\nστοίχημα",
                                     "Jubilee\nπολλαπλασιαστή"};
    if (culture == "es-ES") {
        return spanish;
    }
    return culture == "gr-GR" ? greek : english;
}

CollectCreditsForNewLevelCommand::CollectCreditsForNewLevelCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "CollectCreditsForNewLevelCommand"),
      mCollect(*in.getInstance<bool>()),
      mUser(in.getInstance<model::UserModel>()),
      mService(in.getInstance<service::ICollectCreditsNewLevelService>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

void CollectCreditsForNewLevelCommand::run() {
    if (!mCollect) {
        mPlayerInfo->updateCredits();
        return;
    }
    // The meters set the played game's level before they ask; outside a game there is none.
    if (const auto& level = mUser->currentGameLevelVO()) {
        // The level is sent as it stands, with no step added, so it has to be the newly reached
        // one before this command runs.
        mService->collectCreditsNewLevel(*level);
    } else {
        logger().warn("CollectCreditsForNewLevelCommand: no game level to collect for");
    }
}

CollectCreditsForNewPlayerLevelCommand::CollectCreditsForNewPlayerLevelCommand(
    platform::inject::Injector& in)
    : LobbyCommand(in, "CollectCreditsForNewPlayerLevelCommand"),
      mCollect(*in.getInstance<bool>()),
      mUser(in.getInstance<model::UserModel>()),
      mService(in.getInstance<service::ICollectCreditsNewPlayerLevelService>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

void CollectCreditsForNewPlayerLevelCommand::run() {
    if (mCollect) {
        // Asks for the level after the held one: at player level 7 it collects for 8. This relies
        // on the held level not having been raised yet when the request is made.
        mService->collectCreditsNewLevel(mUser->playerLevel() + 1);
    } else {
        mPlayerInfo->updateCredits();
    }
}

NewLevelCreditsCollectedCommand::NewLevelCreditsCollectedCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "NewLevelCreditsCollectedCommand"),
      mCollected(in.getInstance<signal::vo::GameLevelCollectedVO>()),
      mUser(in.getInstance<model::UserModel>()),
      mSettings(in.getInstance<model::AppSettingsModel>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

std::int32_t NewLevelCreditsCollectedCommand::levelBonus(std::int32_t level) {
    // Integer division makes the bonus rise in steps of ten levels: level 25 gives 1000 * (1 + 2)
    // = 3000. A negative level is raised to 0 first and so gives 1000.
    return 1000 * (1 + std::max(level, 0) / 10);
}

void NewLevelCreditsCollectedCommand::run() {
    if (!mCollected) {
        return;
    }
    // Comes before the check for a running game, so the credits are refreshed even when no notice
    // is sent.
    mPlayerInfo->updateCredits();
    // Meant for a running game; after it the lobby's balance tells the credits.
    const auto& current = mUser->currentGameLevelVO();
    if (!mUser->isUserPlaying() || !current) {
        logger().debug("NewLevelCreditsCollectedCommand: no game to show the level to");
        return;
    }
    const LevelUpTitles& titles = LevelUpTitles::of(mSettings->culture());
    const std::int32_t won = mCollected->amountWon();
    // The amount goes in twice, as grouped text for display and as the raw number. The bonus
    // follows the level held in the user model, while the level text comes from the collected
    // result. The two flags are the reverse of those in the player-level notice.
    auto notice = std::make_shared<vuvizodizav::vo::NewLevelVO>(
        titles.bonusCredits, model::groupedCredits(won), titles.gameLevelBonus,
        model::groupedCredits(levelBonus(current->currentLevel())), titles.jubileeMultiplier, "xX",
        std::to_string(mCollected->gameLevel()), false, true, won);
    // Either signal may be absent; each is tested on its own, so one missing does not hold back
    // the other.
    if (const auto& received = mUser->newLevelCreditsReceived()) {
        received->dispatch(notice);
    }
    if (const auto& meter = mUser->updateCreditMeterBarInsideGame()) {
        meter->dispatch(won);
    }
}

NewPlayerLevelCreditsCollectedCommand::NewPlayerLevelCreditsCollectedCommand(
    platform::inject::Injector& in)
    : LobbyCommand(in, "NewPlayerLevelCreditsCollectedCommand"),
      mCollected(in.getInstance<signal::vo::PlayerLevelCollectedVO>()),
      mContext(in.getInstance<platform::inject::Context>()),
      mUser(in.getInstance<model::UserModel>()),
      mSettings(in.getInstance<model::AppSettingsModel>()),
      mFreeCredits(in.getInstance<model::FreeCreditsModel>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()),
      mGameExited(in.getInstance<signal::GameExited>()) {}

void NewPlayerLevelCreditsCollectedCommand::run() {
    if (!mCollected) {
        return;
    }
    if (mUser->isUserPlaying()) {
        // The callbacks capture a bare this and fire after run() has returned, so the context
        // holds the command until finish() releases it.
        mContext->detain(shared_from_this());
        mMaxBet = mUser->maxBetLoaded.add([this](double maxBet) { onMaxBet(maxBet); });
        mLeft = mGameExited->add([this] { finish(); });
    }
    // Has to follow the subscriptions: an answer arriving during this call would otherwise find no
    // listener. Outside a game this refresh is all that happens.
    mPlayerInfo->updateCredits();
}

void NewPlayerLevelCreditsCollectedCommand::onMaxBet(double maxBet) {
    // finish() gives up the context's hold, which may be the last one; this copy keeps the members
    // valid for the rest of the method.
    const auto keep = shared_from_this();
    // Disconnecting before the dispatches makes the wait end once: a further maxBetLoaded or a
    // game exit set off by them no longer reaches this command.
    finish();
    const LevelUpTitles& titles = LevelUpTitles::of(mSettings->culture());
    const auto multipliers = mFreeCredits->jubileeMultiplier();
    const std::int32_t won = mCollected->amountWon();
    // The maximum bet loses its fraction before it is grouped, so 1250.75 counts as 1250. The
    // level text is the player level held at this moment, not a value from the collected result.
    auto notice = std::make_shared<vuvizodizav::vo::NewLevelVO>(
        titles.bonusCredits, model::groupedCredits(won), titles.playerMaxBet,
        model::groupedCredits(std::trunc(maxBet)), titles.jubileeMultiplier,
        std::to_string(multipliers[0]) + ", " + std::to_string(multipliers[1]) + ", " +
            std::to_string(multipliers[2]),
        std::to_string(mUser->playerLevel()), true, false, won);
    if (const auto& received = mUser->newLevelCreditsReceived()) {
        received->dispatch(notice);
    }
    if (const auto& meter = mUser->updateCreditMeterBarInsideGame()) {
        meter->dispatch(won);
    }
}

// Common end of both waits. The release stays last because it may destroy this command, after
// which no member may be touched.
void NewPlayerLevelCreditsCollectedCommand::finish() {
    mMaxBet.disconnect();
    mLeft.disconnect();
    mContext->release(this);
}

}  // namespace kx7::zorvek::lobbyCore::command
