#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "support/NetPump.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/ICheat.hpp"
#include "vuvizodizav/mvc/Cheat.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace {

using vuvizodizav::slots::SlotsGame;
namespace sig = vuvizodizav::slots::intern::signal;
namespace mdl = vuvizodizav::slots::intern::model;
using Field = mdl::spin::SpinResponseVO::Field;

// The sample game against the loopback server on the manual clock, its reels a stand-in.
class SpinEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        devserver::lobbyState(rig.server).acceptToken("lobby-token");
        // The pointer is kept statically and aims at a fixture member, so it has to be cleared in
        // TearDown before that member dies.
        vuvizodizav::mvc::Cheat::setKeyboard(&keyboard);
        // The virtual call reaches the derived fixture because gtest runs SetUp after
        // construction. The stream is a temporary, so the file is flushed and closed by the end of
        // this statement, before the game starts.
        if (testModeAllowed())
            std::ofstream(platform::runtime::AppFiles::applicationFolder() / "settings.json")
                << R"({"keyboardTestMode": true})";
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        game =
            SlotsGame::create(proxy, "44", nullptr, std::nullopt, "lobby-token", settings, lobby);
        // A failed start ends SetUp here and gtest skips the test body, but TearDown still runs,
        // so it has to cope with a half-built fixture.
        ASSERT_TRUE(rig.start(*game));
        pump.watch(rig.server);
        in().getInstance<mdl::GameStateModel>()->addReelsManager(reels.shared());
        credits = in().getInstance<mdl::credits::CreditModel>();
        // The bet commands keep the bet over all lines; here every line is played.
        credits->setBetCredits(double(credits->bet()) * 5);
    }
    void TearDown() override {
        // Null when SetUp stopped early or when the test has released the game itself, as the
        // lost-reply test does.
        if (game)
            game->destroyGame();
        rig.stage->removeChildren();
        vuvizodizav::mvc::Cheat::setKeyboard(nullptr);
    }
    virtual bool testModeAllowed() const { return false; }
    void key(platform::runtime::KeyPhase phase, std::uint32_t code, bool shift) {
        platform::runtime::KeyEvent event;
        event.phase = phase;
        event.keyCode = code;
        event.shift = shift;
        keyboard.dispatch(event);
    }
    platform::inject::Injector& in() { return game->context()->injector(); }
    // Every PlayGame request the server has logged, in its order, resends included. The result is
    // a copy, so a list kept by a test does not grow when more requests arrive.
    std::vector<devserver::Request> plays() const {
        std::vector<devserver::Request> out;
        for (const auto& r : rig.server.requests())
            if (r.actionType == "PlayGame")
                out.push_back(r);
        return out;
    }
    // The server's own figure, read afresh on each call, to hold against the credits the game
    // shows.
    std::int64_t serverBalance() {
        return devserver::findSlotPlayState(rig.server)->balance(rig.server, "lobby-token");
    }

    // Members are built in this order and destroyed in reverse: the pump needs the rig's clock and
    // the proxy needs the painter, while the game goes before the reels, keyboard, lobby and proxy
    // it worked with.
    slots_test::SlotGameRig rig;
    support::NetPump pump{rig.time};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1024, 768);
    // The lambda is called on the spot, so the member never holds a context that has not been
    // initialized.
    std::shared_ptr<platform::inject::Context> lobby = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    platform::runtime::Keyboard keyboard;
    support::ReelsStandIn reels;
    std::shared_ptr<SlotsGame> game;
    std::shared_ptr<mdl::credits::CreditModel> credits;
};

TEST_F(SpinEndToEnd, ASpinGoesToTheServerAndItsStopsAndBalanceComeBack) {
    const double shown = credits->credits();
    const std::int64_t before = serverBalance();
    ASSERT_EQ(before, std::int64_t(shown));
    const double bet = credits->betCreditsWithDenomination();
    ASSERT_GT(bet, 0);

    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    // The bet leaves the shown credits during the dispatch itself; the clock has not moved, so no
    // reply can have played a part.
    EXPECT_EQ(shown - bet, credits->credits());
    EXPECT_EQ(1, reels.spins);
    // Saved stops are the sign that the reply has been handled; everything read from the models
    // below depends on this wait.
    ASSERT_TRUE(pump.until([&] { return !reels.savedStops().empty(); }));

    ASSERT_EQ(1u, plays().size());
    pugi::xml_document sent;
    ASSERT_TRUE(sent.load_string(plays()[0].body.c_str()));
    pugi::xml_node body = sent.select_node("//message/slotGame").node();
    EXPECT_STREQ(game->slotsModel()->gsid().c_str(), body.attribute("gsid").value());
    // Joins the attributes in document order, so the comparison catches a missing, extra or
    // reordered one as well as a wrong value. Each pair ends in a space, hence the one after the
    // empty bonLevel.
    std::string order;
    for (pugi::xml_attribute a : body.child("request").attributes())
        order += std::string(a.name()) + "=" + a.value() + " ";
    EXPECT_EQ(
        "lin=5 linBet=" + std::to_string(credits->bet()) + " denom=0.01 action=SPIN bonLevel= ",
        order);

    auto record = in().getInstance<mdl::spin::SpinResponseVO>();
    EXPECT_EQ(std::to_string(serverBalance()), record->text(Field::credits));
    EXPECT_EQ(15u, reels.savedStops().size());
    EXPECT_EQ(10u, reels.savedExtraStops().size());
    ASSERT_TRUE(game->slotsModel()->spin());
    EXPECT_EQ(reels.savedStops(), game->slotsModel()->spin()->stops());
    const double won = std::atof(record->text(Field::tWin).c_str());
    // The bet is taken once and the win added once: from 1000 with a bet of 5 and a win of 20 the
    // server must hold 1015. A losing spin adds 0.
    EXPECT_EQ(before - std::int64_t(bet) + std::int64_t(won * 1), serverBalance());
    EXPECT_EQ(double(serverBalance()), credits->currentCredits());

    // The gate, the panel's stop control stopping by itself and the reels' idle report.
    int checks = 0;
    auto heard =
        in().getInstance<sig::spin::CheckForNewLevelNotification>()->add([&] { ++checks; });
    reels.completeStartAnimation();
    // Comparing the whole list also rules out a second stop request.
    EXPECT_EQ(
        (std::vector<std::string>{vuvizodizav::slotreels::intern::signal::reel::StopType::REGULAR}),
        reels.stopKinds);
    reels.finishStop();
    EXPECT_EQ(1, checks);
}

TEST_F(SpinEndToEnd, ALostReplyIsResentThenGivenUpAndLeavingMidSpinLeavesNothing) {
    // The server still logs each request but sends no reply, so the attempts can be counted.
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer});
    std::vector<std::string> slow, failed;
    auto s = in().getInstance<sig::PoorConnectivity>()->add(
        [&](const std::string& id) { slow.push_back(id); });
    auto f = in().getInstance<sig::MessageFailedInsideGame>()->add(
        [&](const std::string& id) { failed.push_back(id); });
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return !failed.empty(); }));
    EXPECT_FALSE(slow.empty());
    const auto sent = plays();
    ASSERT_EQ(4u, sent.size()) << "the request and three resends";
    // A resend repeats the message id of the first attempt, and the failure signal reports that
    // same id.
    for (const auto& r : sent)
        EXPECT_EQ(sent[0].msgId, r.msgId);
    EXPECT_EQ(sent[0].msgId, failed[0]);
    EXPECT_TRUE(reels.savedStops().empty()) << "the reels keep spinning";

    // Exit from the network dialog: the game goes with everything it held.
    std::weak_ptr<void> modelLeft = game->slotsModel(), contextLeft = game->context();
    // Weak pointers see whether anything still owns the objects without owning them. The fixture's
    // credits pointer stays set throughout, so holding the credit model must not keep the context
    // alive.
    std::weak_ptr<SlotsGame> gameLeft = game;
    int destroyed = 0;
    auto d = in().getInstance<sig::DestroyGame>()->add([&] { ++destroyed; });
    in().getInstance<sig::ExitGameSignal>()->dispatch(failed[0]);
    EXPECT_EQ(1, destroyed);
    EXPECT_TRUE(game->destroyed());
    EXPECT_FALSE(vuvizodizav::mvc::Controller::instance());
    EXPECT_FALSE(vuvizodizav::mvc::Model::instance());
    rig.stage->removeChildren();
    // Drops the fixture's own reference, without which the game could not expire.
    game.reset();
    EXPECT_TRUE(modelLeft.expired());
    EXPECT_TRUE(contextLeft.expired());
    EXPECT_TRUE(gameLeft.expired());
    // With the server answering again, 20 s more on the clock would expose a resend timer that
    // outlived the game; the count has to stay at 4.
    rig.server.clearFaults();
    pump.advance(20'000);
    EXPECT_EQ(4u, plays().size());
}

TEST_F(SpinEndToEnd,
       AnEndAskedForGoesOutOnceBeforeTheReplyIsReadAndRetryingAnAnsweredIdSendsNothing) {
    devserver::ScriptedSpin spin;
    spin.trigger = "lose";
    spin.pendingAct = "END";
    devserver::findSlotPlayState(rig.server)->script(spin);
    std::vector<std::string> actionAtRead;
    // Notes the model's action each time a reply is read, one entry per reply. Had the end request
    // waited for the first read, the first entry would not be END.
    auto read = in().getInstance<sig::spin::ReadResponseSpin>()->add(
        [&](pugi::xml_node) { actionAtRead.push_back(game->slotsModel()->gameAction()); });
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.until([&] { return actionAtRead.size() == 2; }));
    // The end request was sent while the first reply was handled, before it was read.
    EXPECT_EQ((std::vector<std::string>{"END", "END"}), actionAtRead);
    // Leaves time for a third request to show itself before counting.
    pump.advance(1000);
    ASSERT_EQ(2u, plays().size());
    pugi::xml_document end;
    end.load_string(plays()[1].body.c_str());
    EXPECT_STREQ("END", end.select_node("//slotGame/request").node().attribute("action").value());

    // The first spin's id has been answered, so there is nothing left to repeat under it.
    in().getInstance<sig::RetrySpinMessage>()->dispatch(plays()[0].msgId);
    pump.advance(1000);
    EXPECT_EQ(2u, plays().size());
}

TEST_F(SpinEndToEnd, WithoutTheSettingNoKeyboardTestModeIsInstalled) {
    EXPECT_FALSE(in().satisfies<vuvizodizav::ICheat>());
    using platform::runtime::KeyPhase;
    // The same keys that send a demo spin in the fixture below; here they must have no effect.
    key(KeyPhase::Down, platform::runtime::KeyCode::Digit0 + 1, true);
    key(KeyPhase::Up, platform::runtime::KeyCode::Shift, false);
    pump.advance(100);
    EXPECT_TRUE(plays().empty());
}

class KeyboardTestMode : public SpinEndToEnd {
    bool testModeAllowed() const override { return true; }
};

TEST_F(KeyboardTestMode, ShiftDigitsSendTheNextSpinAsDemoOnceAndAreForgotten) {
    using platform::runtime::KeyPhase;
    using platform::runtime::KeyCode::Digit0;
    devserver::findSlotPlayState(rig.server)->setTestMode(true);
    auto hook = in().getInstance<vuvizodizav::ICheat>();
    ASSERT_TRUE(hook);
    // Action and level of the play at that index, as "DEMO:12". A missing attribute reads as empty
    // text, so a plain spin gives "SPIN:". The index must be below the number of plays.
    auto levelOf = [&](std::size_t i) {
        pugi::xml_document doc;
        doc.load_string(plays()[i].body.c_str());
        pugi::xml_node request = doc.select_node("//slotGame/request").node();
        return std::string(request.attribute("action").value()) + ":" +
               request.attribute("bonLevel").value();
    };
    // Keypad digits and digits without Shift arm nothing.
    key(KeyPhase::Down, 97, true);
    key(KeyPhase::Down, Digit0 + 4, false);
    EXPECT_FALSE(hook->isCheating());

    // Digits add up in the order pressed, 1 then 2 making 12, and only the release of Shift sends
    // them.
    key(KeyPhase::Down, Digit0 + 1, true);
    key(KeyPhase::Down, Digit0 + 2, true);
    key(KeyPhase::Up, Digit0 + 2, true);  // Shift still held: nothing yet
    EXPECT_TRUE(plays().empty());
    key(KeyPhase::Up, platform::runtime::KeyCode::Shift, false);
    EXPECT_FALSE(hook->isCheating());
    EXPECT_EQ("", vuvizodizav::mvc::Cheat::mode());
    ASSERT_TRUE(pump.until([&] { return !reels.savedStops().empty(); }));
    ASSERT_EQ(1u, plays().size());
    EXPECT_EQ("DEMO:12", levelOf(0));

    // While the reels move the spin is refused, yet the digits are spent.
    key(KeyPhase::Down, Digit0 + 1, true);
    key(KeyPhase::Up, platform::runtime::KeyCode::Shift, false);
    EXPECT_FALSE(hook->isCheating());
    EXPECT_EQ("", vuvizodizav::mvc::Cheat::mode());
    // Brings the reels to rest, since a spin asked for while they move is refused.
    reels.manager().stop();
    reels.finishStop();

    // Otherwise the first spin's stops would satisfy the later wait at once.
    reels.forgetSavedStops();
    // A lone 0 counts as a level. It also proves the refused 1 was dropped, as a leftover would
    // give "DEMO:10".
    key(KeyPhase::Down, Digit0 + 0, true);
    key(KeyPhase::Up, platform::runtime::KeyCode::Shift, false);
    ASSERT_TRUE(pump.until([&] { return plays().size() == 2; }));
    EXPECT_EQ("DEMO:0", levelOf(1));
    // The next plain spin is a plain one again.
    ASSERT_TRUE(pump.until([&] { return !reels.savedStops().empty(); }));
    reels.manager().stop();
    reels.finishStop();
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.until([&] { return plays().size() == 3; }));
    EXPECT_EQ("SPIN:", levelOf(2));
}

}  // namespace
