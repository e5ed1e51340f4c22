// The level meters: a running game's spin reports turned into the two meters' records, the
// level-ups they start and the replays after the server's confirmation, and the tiles' bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
namespace gs = vuvizodizav::slots::intern::signal;
using kx7::zorvek::lobbyCore::model::PlayerLevelBetSettingsVO;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::model::vo::XmlElement;
using Report = vuvizodizav::slots::intern::command::ProgressBarInfoVO;
using Record = gs::menu::PlayerLevelVO;

// A level record flattened to plain values, so that whole lists of records can be compared with
// one EXPECT_EQ. The span is the record's experiencePointsPerLevel, the width of the level and not
// its upper bound.
struct Seen {
    double level, points, span;
    std::string type;
    // Compares the doubles exactly, which works here because the amounts in these tests are whole
    // numbers.
    bool operator==(const Seen&) const = default;
};
// Lets a failed comparison print readable records, such as "gameLevels 3 3500/4000".
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.type << " " << s.level << " " << s.points << "/" << s.span;
}
const std::string kGame = "gameLevels", kPlayer = "userLevels";

// Game 14 spans 1000 to 5000 at level 3; the player spans 10000 to 20000 at level 5.
class LevelProgressCommandsTest : public lobbytest::LobbyContextFixture {
  protected:
    // The bounds and levels are set before the listener is added, so whatever the setters raise
    // during set-up does not land in records.
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        user = get<UserModel>();
        user->setGameLevelBetSettingsByGame("14", 1000, 5000, 200);
        user->userCurrentLevelForGame("14", "3");
        user->setPlayerLevelBetSettings(std::make_shared<PlayerLevelBetSettingsVO>(10000, 20000));
        user->setPlayerLevel(5);
        user->playerLevelUpdated()->add([this](const std::shared_ptr<Record>& r) {
            records.push_back({r->currentLevel(), r->experiencePoints(),
                               r->experiencePointsPerLevel(), r->type()});
        });
        get<ls::CollectCreditsForNewLevel>()->add([this](bool) { ++gameCollects; });
        get<ls::CollecCreditsForNewPlayerLevel>()->add([this](bool) { ++playerCollects; });
    }
    // Sets the totals a session starts from. A report's session amount is added to both: with 4000
    // and 15000, a session of 500 makes 4500 for the game and 15500 for the player, which is 3500
    // and 5500 points above the lower bounds 1000 and 10000.
    void play(double initialBet, double totalBet) {
        user->setTotalBet(totalBet);
        user->setIsUserPlaying(true);
        user->setGameInitialBet(initialBet);
    }
    // The session amount is the running total since play() and not an increment: 1001 followed by
    // 1500 leaves the player at 15000 + 1500, not at 17501.
    void report(double session, bool freeSpins = false, bool bonus = false) {
        get<gs::UpdateProgressBarQuillo>()->dispatch(
            std::make_shared<Report>("14", session, freeSpins, bonus));
    }

    std::shared_ptr<UserModel> user;
    std::vector<Seen> records;
    int gameCollects = 0, playerCollects = 0;
};

TEST_F(LevelProgressCommandsTest, ASpinReportGivesBothMetersOrStartsTheLevelUpPastABound) {
    // The collect counts tell a level-up that was started from a record that was merely held back:
    // a waiting meter has no entry in records but one collect request.
    struct Case {
        const char* what;
        double initialBet, totalBet, session;
        bool freeSpins, bonus;
        std::vector<Seen> records;
        int gameCollects, playerCollects;
    };
    // The two meters treat their upper bound differently. The game at 4000 + 1000 = 5000 already
    // shows level 4 with 4000 of 4000 points, while the player at 19000 + 1000 = 20000 stays at
    // level 5. In free spins or a bonus the points may run past the span: 5001 - 1000 = 4001 of
    // 4000.
    const Case cases[] = {
        {"inside both levels",
         4000,
         15000,
         500,
         false,
         false,
         {{3, 3500, 4000, kGame}, {5, 5500, 10000, kPlayer}},
         0,
         0},
        {"the game's bound reached counts as the next level, no level-up",
         4000,
         15000,
         1000,
         false,
         false,
         {{4, 4000, 4000, kGame}, {5, 6000, 10000, kPlayer}},
         0,
         0},
        {"one past the game's bound: its meter waits",
         4000,
         15000,
         1001,
         false,
         false,
         {{5, 6001, 10000, kPlayer}},
         1,
         0},
        {"the player's bound reached is still the level",
         0,
         19000,
         1000,
         false,
         false,
         {{3, 0, 4000, kGame}, {5, 10000, 10000, kPlayer}},
         0,
         0},
        {"one past the player's bound: its meter waits",
         0,
         19000,
         1001,
         false,
         false,
         {{3, 1, 4000, kGame}},
         0,
         1},
        {"free spins start no level-up",
         4000,
         19000,
         1001,
         true,
         false,
         {{4, 4001, 4000, kGame}, {6, 10001, 10000, kPlayer}},
         0,
         0},
        {"nor does a bonus",
         4000,
         19000,
         1001,
         false,
         true,
         {{4, 4001, 4000, kGame}, {6, 10001, 10000, kPlayer}},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one model, and a level-up left pending by one row would hold back that
        // meter in the next. The flags are therefore cleared before the new session starts.
        user->setIsUserPlaying(false);
        user->setNewGameLevel(false);
        user->setNewPlayerLevel(false);
        records.clear();
        gameCollects = playerCollects = 0;
        play(c.initialBet, c.totalBet);
        report(c.session, c.freeSpins, c.bonus);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(gameCollects, c.gameCollects);
        EXPECT_EQ(playerCollects, c.playerCollects);
        // Holds in the rows without a game record too: the model's current level is kept up to
        // date even while the meter waits.
        ASSERT_TRUE(user->currentGameLevelVO());
        EXPECT_EQ(user->currentGameLevelVO()->gameId(), "14");
    }
}

TEST_F(LevelProgressCommandsTest,
       APendingGameLevelAsksOnEverySpinThenReplaysWhenTheServerConfirms) {
    // The game passes its bound of 5000 with 4000 + 1001 and stays past it with 4000 + 1500, while
    // the player remains well below 20000.
    play(4000, 15000);
    report(1001);
    report(1500);
    EXPECT_EQ(gameCollects, 2) << "each spin past the bound asks again";
    EXPECT_EQ(records, (std::vector<Seen>{{5, 6001, 10000, kPlayer}, {5, 6500, 10000, kPlayer}}))
        << "the player meter goes on";
    ASSERT_TRUE(user->newCurrentGameLevelVO());
    // The parked record follows the latest spin, 4000 + 1500, and not the one that first crossed
    // the bound, so the later replay shows the current total.
    EXPECT_EQ(user->newCurrentGameLevelVO()->game_totalBet_locally(), 5500);
    EXPECT_EQ(user->currentGameLevelVO()->currentLevel(), 4);

    // The server's refreshed levels: level 4 from 5000 to 9000.
    records.clear();
    // The confirmation arrives as new bounds and a new level. Together they cause exactly one
    // replay, measured against the new lower bound: 5500 - 5000 = 500 points of 4000.
    user->setGameLevelBetSettingsByGame("14", 5000, 9000, 200);
    user->userCurrentLevelForGame("14", "4");
    EXPECT_FALSE(user->newGameLevel());
    EXPECT_EQ(records, (std::vector<Seen>{{4, 500, 4000, kGame}}));

    records.clear();
    // With the pending flag gone, spins reach the game meter directly again. The session still
    // counts from the same initial bet: 4000 + 1600 - 5000 = 600, with no further collect request.
    report(1600);
    EXPECT_EQ(records, (std::vector<Seen>{{4, 600, 4000, kGame}, {5, 6600, 10000, kPlayer}}));
    EXPECT_EQ(gameCollects, 2);
}

TEST_F(LevelProgressCommandsTest,
       APendingPlayerLevelReplaysWithTheNewSpanAndAnEmptyReplayShowsNothing) {
    // Both replay signals may come when no level-up is waiting, and then they must not send a
    // record.
    get<ls::UpdateProgressBarWhenNewLevel>()->dispatch();
    get<ls::UpdateProgressBarWhenNewPlayerLevel>()->dispatch();
    EXPECT_TRUE(records.empty()) << "nothing parked";

    play(0, 19000);
    // 19000 + 1001 = 20001 is one past the player's bound. After the new bounds it becomes 20001 -
    // 20000 = 1 point of the 10000 in level 6.
    report(1001);
    ASSERT_TRUE(user->newPlayerLevel());
    records.clear();
    user->setPlayerLevelBetSettings(std::make_shared<PlayerLevelBetSettingsVO>(20000, 30000));
    user->setPlayerLevel(6);
    EXPECT_FALSE(user->newPlayerLevel());
    EXPECT_EQ(records, (std::vector<Seen>{{6, 1, 10000, kPlayer}}));
}

// Rows as the player info carries them.
std::vector<std::shared_ptr<XmlElement>> rows(const char* xml) {
    // The document ends with this function, while the returned elements live on in the model.
    pugi::xml_document doc;
    doc.load_string(xml);
    std::vector<std::shared_ptr<XmlElement>> out;
    for (const auto& game : doc.document_element().children("game")) {
        out.push_back(std::make_shared<XmlElement>(game));
    }
    return out;
}

TEST_F(LevelProgressCommandsTest, TheTilesGetTheirLevelAndFractionOnceTheGameListHasCome) {
    // Holds id, level and fraction for each bar in order of arrival, so the order of the rows is
    // checked along with the values.
    std::vector<std::tuple<std::string, std::string, double>> bars;
    get<ls::UpdateGameLevelBar>()->add(
        [&](const std::shared_ptr<kx7::zorvek::lobbyCore::view::vo::GameLevelBarInfoVO>& bar) {
            bars.emplace_back(bar->id(), bar->currentLevel(), bar->percentage());
        });
    // A lower bound of 0 makes the fraction easy to follow: 1234.9 is cut to 1234, and 1234 / 5000
    // = 0.2468. Without the cut it would be 0.24698.
    user->setGameLevelBetSettingsByGame("14", 0, 5000, 200);
    user->userCurrentLevelForGame("14", "2");
    // 25000 lies past the player's upper bound of 20000, so the fraction has to be held at 1
    // instead of growing beyond it.
    user->setTotalBet(25000);

    // Before the game list the command waits for it, then runs once.
    user->setPersonalGamesInfo(
        rows(R"(<p><game id="14" totalBet="1234.9"/><game id="7" totalBet="none"/></p>)"));
    EXPECT_TRUE(bars.empty());
    // This flag is what the waiting command listens for; both bars then come from the rows handed
    // over earlier.
    user->setExperienceUpdated(true);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(std::get<0>(bars[0]), "14");
    EXPECT_EQ(std::get<1>(bars[0]), "2");
    EXPECT_DOUBLE_EQ(std::get<2>(bars[0]), 0.2468) << "points cut to whole credits";
    // A game without level data spans 0 to 7500; an unreadable total is 0.
    EXPECT_EQ(bars[1], std::make_tuple(std::string("7"), std::string("0"), 0.0));
    EXPECT_EQ(user->userLevelExperience(), 1) << "a total past the player's bound is full";
    // Raising the flag again would add two more bars if the command were still listening.
    user->setExperienceUpdated(true);
    EXPECT_EQ(bars.size(), 2u) << "the waiting command has let go";

    // A total at the game's bound shows the next level, full.
    user->setPersonalGamesInfo(rows(R"(<p><game id="14" totalBet="5000"/></p>)"));
    EXPECT_EQ(bars.back(), std::make_tuple(std::string("14"), std::string("3"), 1.0));
}

}  // namespace
