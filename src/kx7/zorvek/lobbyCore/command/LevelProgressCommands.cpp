/*
 * Converts total bets into a level and the progress inside it, for the lobby tiles and for a
 * running game's two meters. The tiles get a finished fraction per game row, while a game gets
 * records with points and width apart. On a spin report the session's bets are added to the held
 * totals; the result is either dispatched as a record or, while a level-up is pending, parked in
 * UserModel. The last two commands rebuild a record from the parked total and do nothing if none
 * was parked.
 */
#include "kx7/zorvek/lobbyCore/command/LevelProgressCommands.hpp"

#include <cmath>

#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::command {

namespace {

// Outside data may lack a total or a bound: the arithmetic reads it as 0.
double orZero(double value) {
    // A NaN left in would spread through each sum and quotient it meets. Other values, negative
    // ones included, pass unchanged.
    return std::isnan(value) ? 0 : value;
}

}  // namespace

std::shared_ptr<LevelRecord> LevelRecords::game(const std::string& gameId, double total) {
    const auto span = mUser.getGameLevelBetSettingsByGame(gameId);
    // The record holds the level, the points gained inside it and the level's width. With a total
    // of 1500, a lower bound of 1000 and a width of 2000 it reads 500 of 2000.
    return std::make_shared<LevelRecord>(
        mUser.getCurrentLevelForGameByTotalBet(gameId, total), total - orZero(span->levelBetFrom()),
        orZero(mUser.getGameLevel_TotalPlayableBet_ByGameID(gameId)),
        LevelRecord::LEVEL_TYPE_GAME_LEVEL);
}

std::shared_ptr<LevelRecord> LevelRecords::player(double total) {
    const auto& span = mUser.playerLevelBetSettings();
    // Without player level settings the lower bound is 0, so the points equal the whole total.
    const double from = span ? orZero(span->playerLevelBetFrom()) : 0;
    return std::make_shared<LevelRecord>(mUser.getPlayerLevelByBet(total), total - from,
                                         orZero(mUser.getPlayerLevel_TotalPlayableBet()),
                                         LevelRecord::LEVEL_TYPE_PLAYER_LEVEL);
}

UpdateGameLevelBarCommand::UpdateGameLevelBarCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "UpdateGameLevelBarCommand"),
      mContext(in.getInstance<platform::inject::Context>()),
      mUser(in.getInstance<model::UserModel>()),
      mLevelBar(in.getInstance<signal::UpdateGameLevelBar>()) {}

void UpdateGameLevelBarCommand::run() {
    if (mUser->experienceUpdated()) {
        compute();
        return;
    }
    // The tiles exist once the game list has come.
    mContext->detain(shared_from_this());
    mWait = mUser->experienceModelUpdated.addOnce([this] {
        // The release may drop the last owner while compute() still needs the members, so a local
        // reference is taken first.
        const auto keep = shared_from_this();
        mContext->release(this);
        compute();
    });
}

void UpdateGameLevelBarCommand::compute() {
    const auto& rows = mUser->personalGamesInfo();
    // With no rows the method ends here, and the player's own experience further down stays as it
    // was too.
    if (rows.empty()) {
        return;
    }
    for (const auto& row : rows) {
        const pugi::xml_node game = row->node();
        const std::string id = game.attribute("id").value();
        // pugixml returns an empty string for an absent attribute, so a row without totalBet goes
        // through the same conversion as an unreadable one.
        const double total =
            orZero(platform::core::numberOrNaN(game.attribute("totalBet").value()));
        const auto span = mUser->getGameLevelBetSettingsByGame(id);
        // Only whole points count on a tile: a total of 1250.6 from 1000 gives 250, which over a
        // width of 500 is 0.5.
        const double points = std::trunc(total - orZero(span->levelBetFrom()));
        const double width = orZero(mUser->getGameLevel_TotalPlayableBet_ByGameID(id));
        mLevelBar->dispatch(std::make_shared<view::vo::GameLevelBarInfoVO>(
            id, std::to_string(mUser->getCurrentLevelForGameByTotalBet(id, total)),
            points / width));
    }
    const auto& span = mUser->playerLevelBetSettings();
    const double from = span ? orZero(span->playerLevelBetFrom()) : 0;
    // The same fraction for the player, but without cutting to whole points: a total of 3000 from
    // 2000 over a width of 4000 gives 0.25.
    mUser->setUserLevelExperience((orZero(mUser->totalBet()) - from) /
                                  orZero(mUser->getPlayerLevel_TotalPlayableBet()));
}

UpdateProgressBarCommand::UpdateProgressBarCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "UpdateProgressBarCommand"),
      mReport(in.getInstance<vuvizodizav::slots::intern::command::ProgressBarInfoVO>()),
      mUser(in.getInstance<model::UserModel>()),
      mCollectGame(in.getInstance<signal::CollectCreditsForNewLevel>()),
      mCollectPlayer(in.getInstance<signal::CollecCreditsForNewPlayerLevel>()) {}

void UpdateProgressBarCommand::run() {
    if (!mReport) {
        return;
    }
    auto& user = *mUser;
    LevelRecords records(user);
    const std::string& id = mReport->gameId();
    const double session = orZero(mReport->totalBetPerSession());

    // The total is worked out afresh from the initial bet and the session sum, 900 + 150 = 1050,
    // and neither is written back, so a repeated report does not count bets twice.
    const double gameTotal = orZero(user.gameInitialBet()) + session;
    const auto gameRecord = records.game(id, gameTotal);
    const auto gameLevel = static_cast<std::int32_t>(gameRecord->currentLevel());
    // Stored before the collect request is dispatched below, because
    // CollectCreditsForNewLevelCommand reads the level from here.
    if (!user.currentGameLevelVO()) {
        user.setCurrentGameLevelVO(std::make_shared<model::vo::CurrentGameLevelVO>(gameLevel, id));
    } else {
        user.currentGameLevelVO()->setCurrentLevel(gameLevel);
    }

    const double playerTotal = orZero(user.totalBet()) + session;
    const auto playerRecord = records.player(playerTotal);

    // No level-up starts during free spins or a bonus. As the totals are absolute, a later
    // ordinary report still finds the crossing.
    if (!mReport->freeSpinsActive() && !mReport->bonusActive()) {
        // The bound itself belongs to the old level: with an upper bound of 2000, a total of 2000
        // stays and 2001 crosses. The player side compares level numbers instead.
        const bool gameCrossed = user.getGameLevelBetSettingsByGame(id)->levelBetTo() < gameTotal;
        const bool playerCrossed =
            static_cast<std::int32_t>(playerRecord->currentLevel()) != user.playerLevel();
        // Neither crossed: a pending level-up stays pending.
        if (gameCrossed || playerCrossed) {
            // Once either kind crosses, both flags are rewritten, so the kind that did not cross
            // is no longer pending. Each flag is set before its dispatch, so that listeners
            // already see it.
            user.setNewGameLevel(gameCrossed);
            if (gameCrossed) {
                mCollectGame->dispatch(true);
            }
            user.setNewPlayerLevel(playerCrossed);
            if (playerCrossed) {
                mCollectPlayer->dispatch(true);
            }
        }
    }

    if (!user.newGameLevel()) {
        // Both meters share this signal; the level type inside the record tells them apart.
        user.playerLevelUpdated()->dispatch(gameRecord);
    } else {
        // The meter gets no record while its level-up is pending. Each further report replaces the
        // parked total, so the latest one is shown in the end.
        user.setNewCurrentGameLevelVO(std::make_shared<model::vo::NewLevelBarVO>(gameTotal, id));
    }
    if (!user.newPlayerLevel()) {
        user.playerLevelUpdated()->dispatch(playerRecord);
    } else {
        user.setNewCurrentPlayerLevelVO(
            std::make_shared<model::vo::NewLevelBarVO>(playerTotal, id));
    }
}

void UpdateProgressBarWhenNewLevelCommand::run() {
    const auto& parked = mUser->newCurrentGameLevelVO();
    if (!parked) {
        return;
    }
    // Only the total was parked, not a finished record, so the level, lower bound and width are
    // looked up now from the level data held at this moment.
    mUser->playerLevelUpdated()->dispatch(
        LevelRecords(*mUser).game(parked->gameId(), parked->game_totalBet_locally()));
}

void UpdateProgressBarWhenNewPlayerLevelCommand::run() {
    const auto& parked = mUser->newCurrentPlayerLevelVO();
    if (!parked) {
        return;
    }
    // The player record needs only the total; the parked game id plays no part.
    mUser->playerLevelUpdated()->dispatch(
        LevelRecords(*mUser).player(parked->game_totalBet_locally()));
}

}  // namespace kx7::zorvek::lobbyCore::command
