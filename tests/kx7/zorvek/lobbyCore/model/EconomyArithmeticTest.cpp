// The economy's arithmetic: credit texts, countdown texts, coin multipliers, level bonuses, and
// the free-credits countdown's states on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/command/LevelCreditsCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace model = kx7::zorvek::lobbyCore::model;
namespace ls = kx7::zorvek::lobbyCore::signal;

TEST(EconomyArithmetic, CreditTextsFromTheServerAndForTheScreen) {
    // Fractions are cut, not rounded: "12.7" gives 12. Spaces around the number are accepted, but
    // letters after it refuse the whole text. An empty text counts as 0 rather than as an error,
    // while a negative number and one too large for a double, such as 1e400, give no value.
    const struct {
        const char* text;
        std::optional<double> credits;
    } read[] = {{"", 0.0},
                {"36000", 36000.0},
                {"12.7", 12.0},
                {" 7 ", 7.0},
                {"-5", std::nullopt},
                {"abc", std::nullopt},
                {"1e400", std::nullopt},
                {"12abc", std::nullopt}};
    for (const auto& c : read) {
        EXPECT_EQ(model::creditsFrom(c.text), c.credits) << '"' << c.text << '"';
    }
    // Here the amount is rounded, unlike when reading: 1234.6 becomes 1235 and is grouped as
    // "1.235". Not-a-number is shown as "0".
    const struct {
        double credits;
        const char* shown;
    } shown[] = {{0, "0"},          {999, "999"},       {1000, "1.000"}, {1200000, "1.200.000"},
                 {1234.6, "1.235"}, {std::nan(""), "0"}};
    for (const auto& c : shown) {
        EXPECT_EQ(model::groupedCredits(c.credits), c.shown) << c.credits;
    }
}

TEST(EconomyArithmetic, CountdownTextsMultipliersAndLevelBonuses) {
    // 3724 is 1 * 3600 + 2 * 60 + 4, hence "01:02:04". Hours do not wrap at a day and may take a
    // third digit: 360000 / 3600 is 100.
    const struct {
        std::int64_t seconds;
        const char* text;
    } times[] = {{3724, "01:02:04"}, {14399, "03:59:59"}, {59, "00:00:59"}, {360000, "100:00:00"}};
    for (const auto& c : times) {
        EXPECT_EQ(model::FreeCreditsModel::timeText(c.seconds), c.text) << c.seconds;
    }
    // The three multipliers do not rise together. Level 10 lifts the second, by level 15 the third
    // has followed, and by level 20 the first. A level of -1 gets a lower first multiplier than
    // level 0.
    const struct {
        int level;
        std::vector<int> multipliers;
    } levels[] = {{-1, {1, 2, 3}}, {0, {2, 2, 3}},  {9, {2, 2, 3}}, {10, {2, 3, 3}},
                  {15, {2, 3, 4}}, {20, {3, 3, 4}}, {30, {3, 4, 5}}};
    for (const auto& c : levels) {
        EXPECT_EQ(model::FreeCreditsModel::jubileeMultiplier(c.level), c.multipliers) << c.level;
    }
    using kx7::zorvek::lobbyCore::command::NewLevelCreditsCollectedCommand;
    // The values fit 1000 for each block of ten levels begun: 25 has two full tens, plus one,
    // which gives 3000. The pair 9 and 10 pins the step.
    const std::pair<int, int> bonuses[] = {
        {0, 1000}, {9, 1000}, {10, 2000}, {12, 2000}, {25, 3000}};
    for (const auto& [level, bonus] : bonuses) {
        EXPECT_EQ(NewLevelCreditsCollectedCommand::levelBonus(level), bonus) << level;
    }
}

// Drives the countdown through the signals that carry the server's answers, with the clock moved
// by hand. `asked` counts how often the countdown's end asks for new credits.
class FreeCreditsCountdownTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        // The refreshes a collection asks for go nowhere: nothing listens on that port.
        auto url = platform::runtime::LocalStore::get("serverURL");
        // Stored before start(), so that the address is already in place when the context comes
        // up.
        url->set("serverURL", "http://127.0.0.1:9");
        url->flush();
        start();
        free = get<model::FreeCreditsModel>();
        get<ls::CheckNewFreeCredits>()->add([this] { ++asked; });
    }
    // With `valid` false the time is still dispatched, but the model must leave its countdown as
    // it is.
    void time(std::int32_t seconds, bool valid = true) {
        get<ls::CheckRemainingTimeForFreeCredits>()->dispatch(
            std::make_shared<ls::vo::FreeCreditsRemainingTimeVO>(seconds, valid));
    }
    std::shared_ptr<model::FreeCreditsModel> free;
    int asked = 0;
};

TEST_F(FreeCreditsCountdownTest, TimesRestartTheCountdownUntilTheCreditsWaitToBeCollected) {
    // One tick takes a second off: 3725 becomes 3724, shown as "01:02:04".
    time(3725);
    time_.advance(1000);
    EXPECT_EQ(free->textTime(), "01:02:04");
    // Had the 5 been taken, the next tick would show "00:00:04"; instead 3724 runs on to 3723.
    time(5, false);
    time_.advance(1000);
    EXPECT_EQ(free->textTime(), "01:02:03") << "a time not valid to update changes nothing";

    // A time of 0 is a valid one: the following tick ends the countdown, which makes the credits
    // ready and sends the request counted in `asked`.
    time(0);
    time_.advance(1000);
    EXPECT_TRUE(free->isReady());
    EXPECT_EQ(free->textTime(), "00:00:00");
    EXPECT_EQ(asked, 1) << "the end asks the server again";
    time(600);
    // Five seconds leave room for several ticks, so a countdown restarted at 600 would show itself
    // by leaving the ready state.
    time_.advance(5000);
    EXPECT_TRUE(free->isReady()) << "ready credits ignore the server's times";
    EXPECT_FALSE(free->counting());

    // A collection starts it again; its first tick leaves the ready state.
    get<ls::FreeCreditsCollected>()->dispatch(
        std::make_shared<ls::vo::FreeCreditsCollectedVO>(90, 500, false));
    // The 90 seconds given with the collection, less one tick.
    time_.advance(1000);
    EXPECT_FALSE(free->isReady());
    EXPECT_EQ(free->textTime(), "00:01:29");
    // A promo code's credits leave the countdown alone.
    get<ls::FreeCreditsCollected>()->dispatch(
        std::make_shared<ls::vo::FreeCreditsCollectedVO>(0, 500, true));
    // The 0 in the promo's record is not taken as a time; the countdown goes from 89 to 88.
    time_.advance(1000);
    EXPECT_EQ(free->textTime(), "00:01:28");
}

// NO_REMAINING_TIME must not be treated like 0. A 0 would make the credits ready again on the next
// tick and ask the server once more, although they have just been collected.
TEST_F(FreeCreditsCountdownTest, ACollectionWithoutANextTimeDoesNotMakeTheCreditsDueAgain) {
    time(0);
    time_.advance(1000);
    ASSERT_TRUE(free->isReady());
    get<ls::FreeCreditsCollected>()->dispatch(std::make_shared<ls::vo::FreeCreditsCollectedVO>(
        ls::vo::FreeCreditsCollectedVO::NO_REMAINING_TIME, 500, false));
    // `asked` is already 1 from the first countdown's end, so a second end within these three
    // seconds would make it 2.
    time_.advance(3000);
    EXPECT_FALSE(free->isReady());
    EXPECT_EQ(asked, 1);
    // The refresh's time is taken.
    time(42);
    time_.advance(1000);
    EXPECT_EQ(free->textTime(), "00:00:41");
}

}  // namespace
