#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/Controls.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/core/Xml.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "support/SampleGameRound.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/command/credits/CreditsCommands.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/vo/WonLineVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"

namespace {

using vuvizodizav::slotreels::api::impl::ReelsManager;
using vuvizodizav::slots::SlotsGame;
namespace sig = vuvizodizav::slots::intern::signal;
namespace mdl = vuvizodizav::slots::intern::model;
using Field = mdl::spin::SpinResponseVO::Field;

// One round of the sample game on its real reels engine and the recording painter, against the
// loopback server on the manual clock, with the game's own control panel. Collect presses go
// through the signal the panel's collect button dispatches.
class SlotRound : public support::SampleGameRound {
  protected:
    void SetUp() override {
        SampleGameRound::SetUp();
        if (HasFatalFailure())
            return;
        state = in().getInstance<mdl::GameStateModel>();
        log<sig::spin::WonSpin>("won");
        log<sig::spin::LostSpin>("lost");
        log<sig::credits::NoMoreCredits>("no credits");
        log<sig::credits::TweenCreditsComplete>("counted");
        connections.push_back(in().getInstance<sig::winLine::ShowWinLineOnce>()->add(
            [this](const std::shared_ptr<mdl::winLine::vo::WonLineVO>& line, bool) {
                events.push_back("line " + line->line());
            }));
        // The panel's stop control stops by itself once the reply and the start animation are in.
    }
    // The player's balance at the start, in balance units; the server's own when negative.
    virtual int startBalance() const { return -1; }
    std::string controls() const override {
        if (startBalance() < 0)
            return "";
        return R"({"game": {"balances": [{"uToken": "lobby-token", "credits": )" +
               std::to_string(startBalance()) + "}]}}";
    }
    template <class S>
    void log(std::string name) {
        connections.push_back(
            in().getInstance<S>()->add([this, name] { events.push_back(std::move(name)); }));
    }
    std::vector<devserver::Request> plays() const {
        std::vector<devserver::Request> out;
        for (const auto& r : rig.server.requests())
            if (r.actionType == "PlayGame")
                out.push_back(r);
        return out;
    }
    void script(std::vector<std::string> stops) {
        devserver::ScriptedSpin spin;
        spin.stops = std::move(stops);
        devserver::findSlotPlayState(rig.server)->script(spin);
    }
    // Spins and runs until the reels rest on the reply's stops.
    void spinToRest() {
        in().getInstance<sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump.until([&] { return !record->text(Field::stops).empty(); }));
        ASSERT_TRUE(pump.within(20'000, [&] { return reels->reelState() == "IDLE"; }));
    }
    std::vector<std::string> shownStops() {
        std::vector<std::string> out;
        auto& model = reels->reelsModel();
        for (int row = 0; row < 3; ++row)
            for (int reel = 0; reel < 5; ++reel)
                // A reel's stops start with the row above the window.
                out.push_back(model.getStopsById(std::to_string(reel))->at(std::size_t(row + 1)));
        return out;
    }
    static std::vector<std::string> split(const std::string& text) {
        std::vector<std::string> out;
        std::string item;
        for (char c : text + ";")
            if (c == ';') {
                out.push_back(item);
                item.clear();
            } else {
                item += c;
            }
        return out;
    }

    std::shared_ptr<mdl::GameStateModel> state;
    std::vector<std::string> events;
};

TEST_F(SlotRound, TheReelsAreHandedOverAndStartOnTheStartReplysStops) {
    EXPECT_EQ(reels, state->reelManager());
    EXPECT_EQ(reels->reelState(), "IDLE");
    auto reply = game->slotsModel()->serverResponse();
    ASSERT_TRUE(reply);
    const std::string startStops = platform::core::Xml::firstElement(*reply, "slotGame")
                                       .child("response")
                                       .attribute("stops")
                                       .value();
    ASSERT_FALSE(startStops.empty()) << "the start reply carries stops";
    EXPECT_EQ(split(startStops), shownStops());
    for (const std::string& id : shownStops())
        EXPECT_NE(std::string("AKBVWS").find(id), std::string::npos) << id;
    // A moving reel keeps the game busy until it rests.
    auto idle = in().getInstance<mdl::ideable::IdleableModel>();
    const auto before = idle->busyCount();
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    EXPECT_EQ(before + 1, idle->busyCount());
    ASSERT_TRUE(pump.within(20'000, [&] { return reels->reelState() == "IDLE"; }));
    EXPECT_EQ(before, idle->busyCount());

    // The play request carries the selected lines.
    auto lines = in().getInstance<mdl::winLine::WinLinesModel>();
    lines->setWinLineById("3");
    pump.advance(5000);
    in().getInstance<sig::credits::CollectCredits>()->dispatch();
    pump.advance(5000);
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(20'000, [&] { return plays().size() == 2; }));
    pugi::xml_document sent;
    ASSERT_TRUE(sent.load_string(plays()[1].body.c_str()));
    EXPECT_STREQ("3", sent.select_node("//slotGame/request").node().attribute("lin").value());
}

TEST_F(SlotRound, AWonSpinStopsOnTheReplyShowsItsLineOnceAndCountsTheWinIn) {
    const double start = credits->credits();
    const double bet = credits->betCreditsWithDenomination();
    // Five "A" on the middle row: line 1.
    script({"K", "B", "K", "B", "K", "A", "A", "A", "A", "A", "B", "K", "B", "K", "B"});
    spinToRest();
    EXPECT_EQ(split(record->text(Field::stops)), shownStops());
    pump.advance(3000);
    // The show runs inside the win's commands, before the win's listeners hear of it.
    EXPECT_EQ((std::vector<std::string>{"line 1", "won"}), events);
    const double won = std::atof(record->text(Field::tWin).c_str());
    EXPECT_GT(won, 0);
    EXPECT_EQ(won, credits->wonCredits());
    EXPECT_EQ(start - bet, credits->credits()) << "not counted in before the collect";

    // The collect counts up to the reply's balance, for as long as the win's digits ask.
    std::vector<std::pair<double, double>> countUps;
    auto heard = credits->tweenCredits().add([&](double seconds, double target) {
        countUps.push_back({seconds, target});
    });
    in().getInstance<sig::credits::CollectCredits>()->dispatch();
    const double balance = std::atof(record->text(Field::credits).c_str());
    EXPECT_EQ(start - bet + won, balance);
    EXPECT_EQ((std::vector<std::pair<double, double>>{
                  {vuvizodizav::slots::intern::command::CollectCreditsCommand::countUpSeconds(won),
                   balance}}),
              countUps);
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "line 1")) << "shown once";
}

TEST_F(SlotRound, ALostSpinLeavesTheBalanceLessTheBet) {
    const double start = credits->credits();
    const double bet = credits->betCreditsWithDenomination();
    script({"K", "B", "K", "B", "K", "A", "K", "B", "A", "K", "B", "K", "B", "K", "B"});
    spinToRest();
    EXPECT_EQ(split(record->text(Field::stops)), shownStops());
    ASSERT_TRUE(pump.within(5'000, [&] { return !events.empty(); }));
    EXPECT_EQ("lost", events[0]);
    EXPECT_EQ(start - bet, credits->credits());
}

}  // namespace

TEST_F(SlotRound, ABigWinAnnouncesItsClassOnce) {
    std::vector<std::string> announced;
    connections.push_back(in().getInstance<sig::winLine::ShowWinningAnimationSignal>()->add(
        [&](const std::shared_ptr<mdl::credits::BigWinningVO>& vo) {
            announced.push_back(vo->maxWinningRhythm + " " + vo->maxWinningLineAmount);
        }));
    // Five "V" on the middle row.
    script({"K", "B", "K", "B", "K", "V", "V", "V", "V", "V", "B", "K", "B", "K", "B"});
    spinToRest();
    pump.advance(3000);
    EXPECT_EQ(split(record->text(Field::stops)), shownStops());
    EXPECT_EQ((std::vector<std::string>{"line 1", "won"}), events);
    // The win falls in the sample game's "big" class: announced once, with its amount.
    EXPECT_EQ(std::vector<std::string>{"big " + record->text(Field::tWin)}, announced);
}

// Auto play goes on past a won spin: the panel collects it once its line was shown, and the end of
// the count-up asks for the next spin.
TEST_F(SlotRound, AutoPlayGoesOnAfterAWonSpin) {
    const std::vector<std::string> lost{"K", "B", "K", "B", "K", "A", "K", "B",
                                        "A", "K", "B", "K", "B", "K", "B"};
    script(lost);
    script({"K", "B", "K", "B", "K", "A", "A", "A", "A", "A", "B", "K", "B", "K", "B"});
    script(lost);
    script(lost);
    in().getInstance<sig::autoPlay::StartAutoPlay>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return plays().size() >= 4; }))
        << plays().size() << " spins; " << ::testing::PrintToString(events);
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "won"));
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "counted"));
}

// Five balance units: one spin of five lines at the smallest bet and denomination.
class SlotRoundShortOfCredits : public SlotRound {
  protected:
    int startBalance() const override { return 5; }
    template <class S>
    void mark(const char* what) {
        connections.push_back(in().getInstance<S>()->add([this, what] {
            timeline.push_back({rig.time.now(), what});
        }));
    }
    std::vector<std::pair<std::int64_t, std::string>> timeline;
};

// Auto play spins until a lost spin leaves too few credits; its next automatic spin, 1.3 s after
// the outcome, is refused without a request and ends the series.
TEST_F(SlotRoundShortOfCredits, AutoPlayEndsWhenTheBalanceNoLongerCoversTheBet) {
    EXPECT_EQ(5, credits->credits());
    EXPECT_EQ(5, credits->betCreditsWithDenomination()) << "the bet fitted to the balance";
    auto autoPlay = in().getInstance<mdl::AutoPlayModel>();
    mark<sig::credits::NoMoreCredits>("NoMoreCredits");
    mark<sig::spin::LostSpin>("LostSpin");
    mark<sig::autoPlay::TestAutoPlay>("TestAutoPlay");
    mark<sig::autoPlay::RequestAutoSpin>("RequestAutoSpin");
    mark<sig::autoPlay::AutoPlayQuited>("AutoPlayQuited");
    mark<sig::credits::EnableExitGameAutoSpinNoMoreCredits>("EnableExitGameAutoSpinNoMoreCredits");
    mark<sig::sounds::PlayMuteAutoSpinSound>("PlayMuteAutoSpinSound");
    mark<sig::sounds::PlayMuteSpinSound>("PlayMuteSpinSound");
    script({"K", "B", "K", "B", "K", "A", "K", "B", "A", "K", "B", "K", "B", "K", "B"});
    in().getInstance<sig::autoPlay::StartAutoPlay>()->dispatch();
    ASSERT_TRUE(pump.until([&] { return !record->text(Field::stops).empty(); }));
    ASSERT_TRUE(pump.within(10'000, [&] { return !autoPlay->active(); }));
    EXPECT_EQ(1u, plays().size()) << "the refused spin sends nothing";
    EXPECT_EQ(0, credits->credits());
    EXPECT_EQ("0", record->text(Field::credits));

    std::vector<std::string> order;
    for (const auto& [at, what] : timeline) {
        order.push_back(what);
    }
    // The reply's credit check finds no bet affordable; once the reels stopped, the level gate
    // ends auto play on the lost spin without an outcome test.
    EXPECT_EQ((std::vector<std::string>{"NoMoreCredits", "AutoPlayQuited"}), order);
    EXPECT_EQ("IDLE", reels->reelState());
    pump.advance(5000);
    EXPECT_EQ(1u, plays().size()) << "nothing more is scheduled";

    // A press of the spin control is refused the same way; there is no auto play to end.
    timeline.clear();
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    pump.advance(1000);
    ASSERT_EQ(3u, timeline.size());
    EXPECT_EQ("EnableExitGameAutoSpinNoMoreCredits", timeline[0].second);
    EXPECT_EQ(1u, plays().size());
    EXPECT_EQ(0, credits->credits());
}

// Left alone, a game drops to the idle rate 5 s after it is set up and 5 s after a win's show,
// whatever showed on the way (the won counter, the settings panel).
TEST_F(SlotRound, WithoutInputTheGameDropsToTheIdleRate) {
    auto& scheduler = rig.time.scheduler();
    auto idle = in().getInstance<mdl::ideable::IdleableModel>();
    const auto atIdleRate = [&] { return scheduler.frameRate() == 1; };
    EXPECT_TRUE(pump.within(5'100, atIdleRate)) << "a fresh game, " << idle->busyCount() << " busy";

    script({"K", "B", "K", "B", "K", "A", "A", "A", "A", "A", "B", "K", "B", "K", "B"});
    spinToRest();
    EXPECT_NE(1, scheduler.frameRate());
    ASSERT_TRUE(pump.within(30'000, [&] { return !events.empty(); }));
    EXPECT_EQ("line 1", events[0]);
    EXPECT_TRUE(pump.within(30'000, atIdleRate)) << "after a win, " << idle->busyCount() << " busy";
    EXPECT_EQ(0, idle->busyCount());
    // At rest nothing changes, so nothing is drawn.
    const auto presents = proxy->presents();
    pump.advance(5000);
    EXPECT_EQ(presents, proxy->presents());

    // The settings panel slides in and out: busy while it moves.
    auto panel = in().getInstance<vuvizodizav::slots::intern::view::menu::SlotsMenu>();
    for (bool shown : {true, false}) {
        panel->menuButtonClicked()->dispatch(true);
        EXPECT_EQ(shown, panel->showed());
        EXPECT_EQ(1, idle->busyCount());
        EXPECT_NE(1, scheduler.frameRate());
        pump.advance(1000);
        EXPECT_EQ(0, idle->busyCount()) << "the slide has ended";
    }
    EXPECT_TRUE(pump.within(5'000, atIdleRate));
}
