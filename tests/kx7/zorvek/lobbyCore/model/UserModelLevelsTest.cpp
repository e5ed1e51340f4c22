// Levels, bet spans, game preferences and the bet limit of the game being played.
#include <cmath>

#include "UserModelFixture.hpp"

namespace usermodeltest {
namespace {

using Strings = std::vector<std::string>;

// Adds the bet limit signal of the played game to the user model fixture and logs it as "maxBet:"
// lines among the others. SetUp already calls model(), so a test here can't fill the store before
// the user model is built.
class UserModelLevelsTest : public UserModelFixture {
  protected:
    void SetUp() override {
        UserModelFixture::SetUp();
        maxBetSignal =
            std::make_shared<vuvizodizav::slots::intern::signal::MaxBetOfPlayingGameUpdated>();
        maxBetSignal->add(
            [this](double bet) { log.push_back("maxBet:" + std::to_string(int(bet))); });
        // This signal is handed over by a setter and not mapped in the injector, so without this
        // step the model would have nothing to announce a limit on.
        model().setMaxBetOfPlayingGameUpdatedSignal(maxBetSignal);
    }
    // Puts the model into play with the given game; limit changes are announced for that id while
    // the playing flag is on.
    void play(const std::string& gameId) {
        model().setIsUserPlaying(true);
        model().setPlayedGameId(gameId);
    }
    std::shared_ptr<vuvizodizav::slots::intern::signal::MaxBetOfPlayingGameUpdated> maxBetSignal;
};

TEST_F(UserModelLevelsTest, UnknownGameGetsTheDefaultSpanAndOnlyThePlayedGameRaisesItsLimit) {
    const auto span = model().getGameLevelBetSettingsByGame("15");
    EXPECT_EQ(span->levelBetFrom(), 0);
    EXPECT_EQ(span->levelBetTo(), 7500);
    EXPECT_EQ(span->maxBet(), 200);
    // The default span is created on the first request and then kept, so asking again gives the
    // same object.
    EXPECT_EQ(model().getGameLevelBetSettingsByGame("15"), span);
    EXPECT_EQ(model().getGameLevel_TotalPlayableBet_ByGameID("15"), 7500);

    model().setGameLevelBetSettingsByGame("15", 0, 7500, 400);  // not playing
    // Creates the default entry with limit 200, so the 900 set below is a real change for "6" and
    // stays silent because another game is being played.
    model().getGameLevelBetSettingsByGame("6");
    play("15");
    model().setGameLevelBetSettingsByGame("6", 0, 7500, 900);   // another game's limit
    model().setGameLevelBetSettingsByGame("15", 0, 9000, 400);  // same limit
    model().setGameLevelBetSettingsByGame("21", 0, 9000, 500);  // not held before
    EXPECT_TRUE(log.empty());
    // The one call that meets the conditions together: "15" is being played, already has an entry,
    // and its limit goes from 400 to 600.
    model().setGameLevelBetSettingsByGame("15", 7500, 9000, 600);
    EXPECT_EQ(log, Strings{"maxBet:600"});
    EXPECT_EQ(model().getGameLevelBetSettingsByGame("15")->levelBetFrom(), 7500);
}

TEST_F(UserModelLevelsTest, GameLevelCountsTheUpperBoundAsTheNextLevelPlayerLevelDoesNot) {
    // Level 3, with the default span that ends at 7500.
    model().userCurrentLevelForGame("15", "3");
    model().setPlayerLevel(5);
    model().setPlayerLevelBetSettings(std::make_shared<model::PlayerLevelBetSettingsVO>(200, 1000));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 7500 itself already counts as level 4, and 9000 still gives 4, one level up and no more. NaN
    // compares false with every number, so it isn't below the bound and lands on 4.
    for (const auto& [bet, level] : {std::pair{7499.99, 3}, {7500.0, 4}, {9000.0, 4}, {nan, 4}}) {
        EXPECT_EQ(model().getCurrentLevelForGameByTotalBet("15", bet), level) << bet;
    }
    // Here 1000 still belongs to level 5 and 1000.5 gives 6. NaN isn't above the bound, so it
    // stays at 5.
    for (const auto& [bet, level] : {std::pair{999.0, 5}, {1000.0, 5}, {1000.5, 6}, {nan, 5}}) {
        EXPECT_EQ(model().getPlayerLevelByBet(bet), level) << bet;
    }
    // The width of the span: 1000 - 200 = 800.
    EXPECT_EQ(model().getPlayerLevel_TotalPlayableBet(), 800);
}

TEST_F(UserModelLevelsTest, LevelTextsReadAsWholeNumbers) {
    struct Case {
        const char* text;
        std::int32_t level;
    };
    // The whole text has to be a number: "12x" gives 0 and not 12, while "4.0" is accepted as 4.
    for (const auto& c : {Case{"7", 7}, Case{"0", 0}, Case{"abc", 0}, Case{"", 0}, Case{"12x", 0},
                          Case{"4.0", 4}}) {
        model().userCurrentLevelForGame("15", c.text);
        EXPECT_EQ(model().getCurrentLevelForGame("15"), c.level) << c.text;
    }
    // A game without an entry also reads as 0, so this result alone doesn't tell it from a held
    // level of 0.
    EXPECT_EQ(model().getCurrentLevelForGame("not-held"), 0);
}

TEST_F(UserModelLevelsTest, ServerConfirmsAPendingGameLevelUpOnlyWhenItReachesTheLocalCount) {
    play("15");
    // The local count is at 4 and marked as pending, ahead of what the server has reported.
    model().setCurrentGameLevelVO(std::make_shared<model::vo::CurrentGameLevelVO>(4, "15"));
    model().setNewGameLevel(true);

    model().userCurrentLevelForGame("6", "9");   // another game
    model().userCurrentLevelForGame("15", "3");  // below the local count
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(model().newGameLevel());
    EXPECT_EQ(model().currentGameLevelVO()->currentLevel(), 4);

    // 5 is not below the local 4, so the pending mark is cleared and the server's level is taken
    // over, after the bar signal has gone out.
    model().userCurrentLevelForGame("15", "5");
    // The bar update still sees the local level.
    EXPECT_EQ(log, Strings{"NewLevelBar:4"});
    EXPECT_FALSE(model().newGameLevel());
    EXPECT_EQ(model().currentGameLevelVO()->currentLevel(), 5);

    // Leaving play drops the level object, so callers must expect null outside a game.
    model().setIsUserPlaying(false);
    EXPECT_EQ(model().currentGameLevelVO(), nullptr);
}

TEST_F(UserModelLevelsTest, PlayerLevelSetter) {
    struct Case {
        std::int32_t held;
        std::int32_t set;
        bool playing;
        bool pending;
        std::int32_t level;
        bool pendingAfter;
        Strings expected;
    };
    // In play with a level-up pending, a repeated 5 is taken as not yet counting it and becomes 5
    // + 1 = 6, without a bar update. A real step from 5 to 6 is kept as 6 and updates the bar.
    // Both clear the pending mark; outside play it stays and the value is taken as given.
    const Case cases[] = {
        {5, 5, true, true, 6, false, {"UpdateCreditMenuViewProducts"}},
        {5, 5, false, true, 5, true, {"UpdateCreditMenuViewProducts"}},
        {5, 6, false, true, 6, true, {"UpdateCreditMenuViewProducts"}},
        {5, 6, true, true, 6, false, {"UpdateCreditMenuViewProducts", "NewPlayerLevelBar"}},
    };
    for (const auto& c : cases) {
        // Play is switched off before the held level is set, because a pending mark left by the
        // previous row could otherwise raise it by one.
        model().setIsUserPlaying(false);
        model().setPlayerLevel(c.held);
        model().setIsUserPlaying(c.playing);
        model().setNewPlayerLevel(c.pending);
        // The preparation dispatches signals as well; they must not count for the call under test.
        log.clear();
        model().setPlayerLevel(c.set);
        EXPECT_EQ(model().playerLevel(), c.level);
        EXPECT_EQ(model().newPlayerLevel(), c.pendingAfter);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(UserModelLevelsTest, TotalsFromBeforeTheVisitHoldDuringPlay) {
    EXPECT_TRUE(std::isnan(model().totalBet()));
    model().setTotalBet(100);
    model().setPersonalGamesInfo({});
    EXPECT_EQ(log, Strings{"UserGamesInfoUpdated"});
    play("15");
    log.clear();
    // Ignored during play, as is the list below: the total stays at 100, the list stays empty and
    // nothing is announced.
    model().setTotalBet(250);
    pugi::xml_document doc;
    doc.load_string("<game id='15'/>");
    model().setPersonalGamesInfo({std::make_shared<model::vo::XmlElement>(doc.document_element())});
    EXPECT_EQ(model().totalBet(), 100);
    EXPECT_TRUE(model().personalGamesInfo().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(UserModelLevelsTest, ExperienceAboveOneIsHeldAsOne) {
    // The limit applies at the top alone; -0.2 passes through unchanged.
    for (const auto& [set, held] : {std::pair{1.5, 1.0}, {-0.2, -0.2}, {0.4, 0.4}}) {
        model().setUserLevelExperience(set);
        EXPECT_EQ(model().userLevelExperience(), held);
    }
}

TEST_F(UserModelLevelsTest, PreferencesAreSavedAtAGameExitUnlessARelogin) {
    const nlohmann::json record = {{"gameId", "15"}, {"bet", 40}, {"lines", 20}};
    model().setUserGamePreferencesAfterGame("15", record);
    EXPECT_TRUE(log.empty());
    // The third argument marks the game exit. Without it, as above, the record brings no save
    // request.
    model().setUserGamePreferencesAfterGame("15", record, true);
    EXPECT_EQ(log, Strings{"SaveUserPreferences:15"});

    log.clear();
    // A relogin holds back the save signal but not the record, which can still be read for "6"
    // below.
    model().setReLogin(true);
    model().setUserGamePreferencesAfterGame("6", record, true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(model().getGamePreference("6"), record);
    EXPECT_TRUE(model().getGamePreference("21").is_null());
    model().resetPreferencesDictionary();
    EXPECT_FALSE(model().hasGamePreference("15"));
}

TEST_F(UserModelLevelsTest, PlayedGameMaxBetAdoptsTheFirstGivenIdUntilTheExitClearsIt) {
    model().setGameLevelBetSettingsByGame("15", 0, 7500, 300);
    model().setGameLevelBetSettingsByGame("6", 0, 7500, 800);
    // No game is held yet, so "15" is adopted. The second call names "6" but still announces the
    // 300 of "15".
    model().updateCurrentGameMaxBet("15");
    model().updateCurrentGameMaxBet("6");
    EXPECT_EQ(log, (Strings{"maxBetLoaded:300", "maxBetLoaded:300"}));
    EXPECT_EQ(model().playedGameId(), "15");
    // An empty id releases the held game, so the next call adopts "6" and announces its 800.
    model().setPlayedGameId("");
    log.clear();
    model().updateCurrentGameMaxBet("6");
    EXPECT_EQ(log, Strings{"maxBetLoaded:800"});
    // A game without a stored total gives NaN, which has to be tested with isnan because it isn't
    // equal even to itself.
    EXPECT_TRUE(std::isnan(model().getGameTotalBetById("6")));
}

}  // namespace
}  // namespace usermodeltest
