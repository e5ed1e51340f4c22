/*
 * Keeps the player's levels, bet spans, total bets and game preferences, mostly in maps keyed by
 * game id. Incoming values pass through the setters, where mIsUserPlaying decides whether some are
 * stored, dropped or signalled to the running game. A level-up counted locally stays pending in
 * mNewGameLevel or mNewPlayerLevel until userCurrentLevelForGame or setPlayerLevel settles it. The
 * level-by-bet getters derive a level from the held one and the upper bound of its span, without
 * storing the result.
 */
#include <charconv>
#include <cmath>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::model {

namespace {

constexpr double kDefaultLevelBetFrom = 0;
constexpr double kDefaultLevelBetTo = 7500;
constexpr double kDefaultMaxBet = 200;

// The server's level text as an integer (a decimal is cut to its whole part); a text that is not
// a number gives 0.
std::int32_t levelOf(const std::string& text) {
    // A magnitude above 2147483647 also gives 0, because casting a double outside the int32 range
    // is undefined.
    const auto level = platform::core::wholeNumber(text);
    if (!level || std::fabs(*level) > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(*level);
}

}  // namespace

void UserModel::setGameLevelBetSettingsByGame(const std::string& gameId, double levelBetFrom,
                                              double levelBetTo, double maxBet) {
    // Looked up before the span is replaced, since the old maximum is needed for the comparison.
    // The signal goes out first, so a listener reading the span back still finds the old limit and
    // must use the value it is passed.
    const auto held = mGameLevelBetSettingsByGameDict.find(gameId);
    // Only the game on screen can take a new bet limit.
    if (held != mGameLevelBetSettingsByGameDict.end() && mIsUserPlaying &&
        gameId == mPlayedGameId && held->second->maxBet() != maxBet &&
        mMaxBetOfPlayingGameUpdatedSignal) {
        mMaxBetOfPlayingGameUpdatedSignal->dispatch(maxBet);
    }
    // A new object replaces the old one, so a caller still holding the earlier pointer keeps the
    // earlier span.
    mGameLevelBetSettingsByGameDict[gameId] =
        std::make_shared<GameLevelBetSettingsVO>(gameId, levelBetFrom, levelBetTo, maxBet);
}

void UserModel::setGameTotalBetById(const std::string& gameId, double totalBet) {
    mTotalBetByGameDict[gameId] = totalBet;
}

double UserModel::getGameTotalBetById(const std::string& gameId) const {
    const auto it = mTotalBetByGameDict.find(gameId);
    return it == mTotalBetByGameDict.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

void UserModel::userCurrentLevelForGame(const std::string& gameId, const std::string& level) {
    mCurrentLevelGameByGameIdDict[gameId] = level;
    if (!mCurrentGameLevelVO || !mIsUserPlaying || mCurrentGameLevelVO->gameId() != gameId ||
        !mNewGameLevel) {
        return;
    }
    const std::int32_t serverLevel = levelOf(level);
    // A server level below the local count leaves the level-up pending.
    if (mCurrentGameLevelVO->currentLevel() <= serverLevel) {
        // Cleared before the dispatch, so a listener that calls back into this method returns
        // early. With a local level of 5, a server level of 4 never gets here, while 5 or 6 does.
        mNewGameLevel = false;
        // The bar update still sees the local level.
        mUpdateProgressBarWhenNewLevel->dispatch();
        // Checked again because a listener may have ended the visit through
        // setIsUserPlaying(false), which drops this object.
        if (mCurrentGameLevelVO) {
            mCurrentGameLevelVO->setCurrentLevel(serverLevel);
        }
    }
}

// The argument counts only while no played game is held: with "6" held, a call for "9" still
// reports the maximum of "6".
void UserModel::updateCurrentGameMaxBet(const std::string& gameId) {
    if (mPlayedGameId.empty()) {
        mPlayedGameId = gameId;
    }
    const auto held = mGameLevelBetSettingsByGameDict.find(mPlayedGameId);
    // Without a span for the played game there is no maximum bet to report.
    if (held == mGameLevelBetSettingsByGameDict.end()) {
        platform::core::trace("UserModel: no bet settings for the played game " + mPlayedGameId);
        return;
    }
    maxBetLoaded.dispatch(held->second->maxBet());
}

std::shared_ptr<GameLevelBetSettingsVO> UserModel::getGameLevelBetSettingsByGame(
    const std::string& gameId) {
    // The lookup inserts an empty pointer for an unknown game. It is filled at once because other
    // methods dereference the entries without a null check.
    auto& held = mGameLevelBetSettingsByGameDict[gameId];
    if (!held) {
        held = std::make_shared<GameLevelBetSettingsVO>(gameId, kDefaultLevelBetFrom,
                                                        kDefaultLevelBetTo, kDefaultMaxBet);
    }
    return held;
}

std::int32_t UserModel::getCurrentLevelForGame(const std::string& gameId) const {
    const auto it = mCurrentLevelGameByGameIdDict.find(gameId);
    return it == mCurrentLevelGameByGameIdDict.end() ? 0 : levelOf(it->second);
}

// With the default span and level 3, a total of 7499 gives 3 and 7500 gives 4. A total of 20000
// also gives 4, as one call adds at most one level.
std::int32_t UserModel::getCurrentLevelForGameByTotalBet(const std::string& gameId,
                                                         double totalBet) {
    const auto span = getGameLevelBetSettingsByGame(gameId);
    const std::int32_t level = getCurrentLevelForGame(gameId);
    // Reaching the upper bound exactly (or not a number) counts as the next level.
    return totalBet < span->levelBetTo() ? level : level + 1;
}

double UserModel::getGameLevel_TotalPlayableBet_ByGameID(const std::string& gameId) {
    const auto span = getGameLevelBetSettingsByGame(gameId);
    return span->levelBetTo() - span->levelBetFrom();
}

std::int32_t UserModel::getPlayerLevelByBet(double player_totalBet_locally) const {
    if (!mPlayerLevelBetSettings) {
        return mPlayerLevel;
    }
    // Unlike a game level, reaching the bound exactly stays at the current level.
    return player_totalBet_locally > mPlayerLevelBetSettings->playerLevelBetTo() ? mPlayerLevel + 1
                                                                                 : mPlayerLevel;
}

double UserModel::getPlayerLevel_TotalPlayableBet() const {
    if (!mPlayerLevelBetSettings) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return mPlayerLevelBetSettings->playerLevelBetTo() -
           mPlayerLevelBetSettings->playerLevelBetFrom();
}

// With 4 held and a level-up pending during a visit, another 4 moves the level to 5 and clears the
// flag; a following 5 then changes nothing. In that case the credit menu signal goes out before
// the increment, so its listeners still read 4.
void UserModel::setPlayerLevel(std::int32_t value) {
    if (value == mPlayerLevel) {
        mUpdateCreditMenuViewProducts->dispatch();
        // The server confirms a level-up counted locally: show the next level.
        if (mIsUserPlaying && mNewPlayerLevel) {
            ++mPlayerLevel;
            mNewPlayerLevel = false;
        }
        return;
    }
    mPlayerLevel = value;
    mUpdateCreditMenuViewProducts->dispatch();
    if (mIsUserPlaying) {
        mNewPlayerLevel = false;
        mUpdateProgressBarWhenNewPlayerLevel->dispatch();
    }
}

void UserModel::setUserLevelExperience(double value) {
    mUserLevelExperience = value > 1 ? 1 : value;
}

void UserModel::setTotalBet(double value) {
    // The game's own count holds during a visit.
    if (!mIsUserPlaying) {
        mTotalBet = value;
    }
}

void UserModel::setPersonalGamesInfo(std::vector<XmlElementPtr> value) {
    if (mIsUserPlaying) {
        return;
    }
    // Stored before the dispatch, so listeners read the new list.
    mPersonalGamesInfo = std::move(value);
    mUserGamesInfoUpdated->dispatch();
}

void UserModel::setExperienceUpdated(bool value) {
    mExperienceUpdated = value;
    platform::core::trace(std::string("UserModel: experienceUpdated ") +
                          (value ? "true" : "false"));
    if (value) {
        experienceModelUpdated.dispatch();
    }
}

void UserModel::setIsUserPlaying(bool value) {
    mIsUserPlaying = value;
    if (!value) {
        mCurrentGameLevelVO.reset();
    }
}

void UserModel::setUserGamePreferencesAfterGame(const std::string& id, nlohmann::json preferences,
                                                bool gameExited) {
    // Stored first because the save signal carries only the id, leaving its listener to fetch the
    // record from the model. During a re-login the record stays in memory without a save request.
    mUserGamePreferences[id] = std::move(preferences);
    if (gameExited && !mReLogin) {
        mSaveUserPreferences->dispatch(id);
    }
}

bool UserModel::hasGamePreference(const std::string& gameId) const {
    return mUserGamePreferences.contains(gameId);
}

// Returns a copy, so a changed record must be handed back through setUserGamePreferencesAfterGame.
nlohmann::json UserModel::getGamePreference(const std::string& id) const {
    const auto it = mUserGamePreferences.find(id);
    return it == mUserGamePreferences.end() ? nlohmann::json() : it->second;
}

}  // namespace kx7::zorvek::lobbyCore::model
