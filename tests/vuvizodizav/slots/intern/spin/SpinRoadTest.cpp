#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "support/ManualTime.hpp"
#include "support/ReelsStandIn.hpp"
#include "support/StubBonusGame.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/command/autoPlay/AutoPlayCommands.hpp"
#include "vuvizodizav/slots/intern/command/spin/SpinCommands.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace {

// A bonus played on the reels, and a full-screen one.
using ReelsBonus = support::StubReelsBonusGame;
using FullScreenBonus = support::StubBonusGame;

namespace sig = vuvizodizav::slots::intern::signal;
namespace cmd = vuvizodizav::slots::intern::command::spin;
namespace mdl = vuvizodizav::slots::intern::model;
using Field = mdl::spin::SpinResponseVO::Field;
using ReelState = vuvizodizav::slotreels::api::impl::enums::ReelState;

// A 3 x 3 game with lines 1 to 3, symbols A, B, C, free spins "freeSpin", bonus "bonusGame";
// its commands mapped as the game maps them, its signals heard in order, the reels a stand-in.
class SpinRoad : public ::testing::Test {
  protected:
    // Builds the world in dependency order: configuration and slots model, then the mappings, then
    // the commands, then the models fetched from the injector, and the listeners last. The
    // mappings must precede the fetches, since a type that is still unmapped would be answered by
    // the fallback provider instead.
    void SetUp() override {
        framework_test::clearFramework();
        slots = vuvizodizav::mvc::Model::create<mdl::SlotsModelIOS>();
        auto config = std::make_shared<vuvizodizav::slots::intern::config::GameConfiguration>();
        config->reels.rows = 3;
        config->reels.numReels = 3;
        for (const char* id : {"A", "B", "C"}) {
            vuvizodizav::slots::intern::config::SymbolVO symbol;
            symbol.id = id;
            config->symbols.push_back(symbol);
        }
        config->lines = {{"1", "222"}, {"2", "111"}, {"3", "333"}};
        config->freeSpinSubGame = "freeSpin";
        config->bonusSubGame = "bonusGame";
        // Calls the virtual mobile(), which reaches the derived fixture's override because gtest
        // runs SetUp on the fully constructed object. The same call from a constructor would get
        // the base answer.
        config->mobileVersion = mobile();
        slots->setGameConfiguration(config);

        auto& in = context->injector();
        // Unmapped signals become singletons, as in the game's context.
        in.setFallbackProvider(
            std::make_shared<vuvizodizav::slots::intern::config::DefaultFallbackProvider>());
        in.mapValue<mdl::ISlotsModel>(slots);
        in.mapSingleton<mdl::credits::CreditModel>();
        in.mapSingleton<mdl::spin::SpinResponseVO>();
        in.mapSingleton<mdl::AutoPlayModel>();
        in.mapSingleton<mdl::freeSpin::FreeSpinAutoPlayModel>();
        in.mapSingleton<mdl::message::MessagesModel>();
        in.mapSingleton<mdl::bonus::BonusModel>();
        in.mapSingleton<mdl::GameStateModel>();
        auto& commands = *in.getInstance<platform::inject::SignalCommandMap>();
        commands.map<sig::spin::RequestSpin>().toCommand<cmd::RequestSpinCommand>();
        commands.map<sig::spin::ReadResponseSpin>().toCommand<cmd::ReadResponseSpinCommand>();
        commands.map<sig::spin::StopSpinning>().toCommand<cmd::StopSpinningCommand>();
        commands.map<sig::spin::NotificationForNewLevelChecked>()
            .toCommand<cmd::NewLevelNotificationCheckedCommand>();
        commands.map<sig::spin::TestWiningSpin>().toCommand<cmd::TestWinningSpinCommand>();
        commands.map<sig::spin::WonSpin>().toCommand<cmd::OnWonSpinCommand>();
        credits = in.getInstance<mdl::credits::CreditModel>();
        // The denomination is added before it is chosen by value. With 0.01 in force, a bet of 100
        // credits comes to 100 balance units, the figure the spin request test relies on.
        credits->addDenomination(0.01);
        credits->setDenominationByValue(0.01);
        record = in.getInstance<mdl::spin::SpinResponseVO>();
        state = in.getInstance<mdl::GameStateModel>();
        state->addReelsManager(reels.shared());

        // Only signals listened to leave a trace in the list. RequestSpin, RequestAutoSpin and
        // AutoPlayQuited are not among these, so a test that cares about them has to call hear
        // itself. Adding a name here changes the expected lists of the tests in which that signal
        // is sent.
        hear<sig::ExitGameSignal>("ExitGameSignal");
        hear<sig::spin::ResetLoginAfterSpinFailure>("ResetLoginAfterSpinFailure");
        hear<sig::spin::CheckForNewLevelNotification>("CheckForNewLevelNotification");
        hear<sig::spin::TestWiningSpin>("TestWiningSpin");
        hear<sig::spin::WonSpin>("WonSpin");
        hear<sig::spin::LostSpin>("LostSpin");
        hear<sig::spin::ReadyToSpin>("ReadyToSpin");
        hear<sig::sounds::AllReelsStopped>("AllReelsStopped");
        hear<sig::sounds::PlayMuteAutoSpinSound>("PlayMuteAutoSpinSound");
        hear<sig::sounds::PlayMuteSpinSound>("PlayMuteSpinSound");
        hear<sig::credits::CheckCredits>("CheckCredits");
        hear<sig::credits::ReadyToCollect>("ReadyToCollect");
        hear<sig::credits::DoCollect>("DoCollect");
        hear<sig::credits::EnableExitGameAutoSpinNoMoreCredits>(
            "EnableExitGameAutoSpinNoMoreCredits");
        hear<sig::autoPlay::TestAutoPlay>("TestAutoPlay");
        hear<sig::freeSpin::WonFreeSpin>("WonFreeSpin");
        hear<sig::freeSpin::WonWhileFreeSpin>("WonWhileFreeSpin");
        hear<sig::freeSpin::TestFreeSpin>("TestFreeSpin");
        hear<sig::freeSpin::ReadyToContinueFreeSpins>("ReadyToContinueFreeSpins");
        hear<sig::winLine::ShowWinningLine>("ShowWinningLine");
        hear<sig::winLine::TestWinTypeForAnimationSignal>("TestWinTypeForAnimationSignal");
        hear<sig::bonus::CreateBonus>("CreateBonus");
        hear<sig::bonus::BonusServerUpdate>("BonusServerUpdate");
        hear<sig::bonus::UpdateCreditsAfterBonus>("UpdateCreditsAfterBonus");
        // The gate is not an injected signal but one owned by the game state model, so it is
        // connected by hand. It goes into the same list under the name "gate", which lets a test
        // see its place among the other signals.
        connections.push_back(
            state->responseAndAnimationCompleteSignal().add([this] { heard.push_back("gate"); }));
    }
    void TearDown() override {
        // Listeners go first, as they capture this fixture and write to its list. Destroying the
        // context afterwards can then no longer reach them, whatever signals that raises.
        connections.clear();
        context->destroy();
        framework_test::clearFramework();
    }
    virtual bool mobile() const { return false; }

    template <class S>
    void hear(const std::string& name) {
        // The lambda takes any arguments and drops them, so one template serves signals of
        // different signatures. The name is captured by value because it outlives the call, and
        // the stored scoped connection keeps the listener attached until TearDown.
        connections.push_back(context->injector().getInstance<S>()->add(
            [this, name](auto&&...) { heard.push_back(name); }));
    }
    template <class S, class... A>
    void send(A&&... a) {
        context->injector().getInstance<S>()->dispatch(std::forward<A>(a)...);
    }

    // Reads one reply: the action element as the controller hands it on.
    void reply(const std::string& xml) {
        // The document is a member because a pugixml node is only a handle into it: the element
        // handed to the signal stays valid until the next reply resets the document. A failed
        // parse ends this helper only, not the calling test, though gtest still marks the test as
        // failed.
        doc.reset();
        ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
        send<sig::spin::ReadResponseSpin>(doc.document_element());
    }
    static std::string good(const std::string& response, const std::string& lines = "",
                            const std::string& balance = "<creditBalance>900</creditBalance>",
                            const std::string& gi = "44") {
        // Builds a successful reply with the parts a test varies: the attributes of the response
        // element, the line elements, the whole balance element and the gi attribute. Passing ""
        // as balance leaves the element out altogether, which is not the same as a balance element
        // with bad content.
        return "<action actionType=\"PlayGame\"><clientMessage hasError=\"false\"><message "
               "infoType=\"Success\"/></clientMessage>" +
               balance + "<messages><message><slotGame gsid=\"7\" gi=\"" + gi + "\"><response " +
               response + "/><winLines>" + lines + "</winLines></slotGame></message></messages>" +
               "</action>";
    }
    // Nine ids for the three by three grid, all known symbols, so a reply with these stops passes
    // the stop checks and anything refused is refused for another reason.
    static constexpr const char* kStops = "stops=\"A;B;C;A;B;C;A;B;C\"";

    // What the stop control does when the gate opens.
    void actAsStopControl(const char* reason) {
        // Both halves of the gate are closed before the stop is sent. If either flag stayed set,
        // the next round could open the gate on a single report instead of waiting for both the
        // reply and the start animation.
        state->setStartingAnimationComplete(false);
        state->setResponseAvailable(false);
        send<sig::spin::StopSpinning>(std::make_shared<mdl::spin::StopReasonVO>(reason));
    }
    void spinAndReply(const std::string& xml) {
        // The usual order of a round: the reels start, the reply arrives, then the start animation
        // ends and opens the gate. After this call a test normally clears the list, because the
        // gate and, in the mobile game, CheckCredits have been heard.
        reels.manager().startSpinning();
        reply(xml);
        reels.completeStartAnimation();
    }

    // Members are built in this order and destroyed in reverse, so the clock exists before the
    // context and outlives it. The connections come after the list they write to and therefore go
    // before it.
    support::ManualTime time{1'000'000};
    std::shared_ptr<platform::inject::Context> context = platform::inject::Context::create();
    support::ReelsStandIn reels;
    std::shared_ptr<mdl::SlotsModelIOS> slots;
    std::shared_ptr<mdl::credits::CreditModel> credits;
    std::shared_ptr<mdl::spin::SpinResponseVO> record;
    std::shared_ptr<mdl::GameStateModel> state;
    std::vector<std::string> heard;
    std::vector<platform::signals::ScopedConnection> connections;
    pugi::xml_document doc;
};

using Heard = std::vector<std::string>;

// An error reply ends in exactly one signal: codes 10014 and 10001 ask for a new login, while the
// other codes here, and a missing code, leave the game. The replies still carry valid stops, so an
// empty set of saved stops proves that the error was judged before the response was used.
TEST_F(SpinRoad, ErrorRepliesAreRoutedByCodeAndChangeNothing) {
    struct Case {
        std::string clientMessage;
        Heard expected;
    };
    const std::vector<Case> cases = {
        {R"(<clientMessage hasError="true"><message infoType="Error" code="10014"/>)",
         {"ResetLoginAfterSpinFailure"}},
        {R"(<clientMessage hasError="true"><message infoType="Error" code="10001"/>)",
         {"ResetLoginAfterSpinFailure"}},
        {R"(<clientMessage hasError="true"><message infoType="Error" code="20109"/>)",
         {"ExitGameSignal"}},
        {R"(<clientMessage hasError="true"><message infoType="Error" code="20100"/>)",
         {"ExitGameSignal"}},
        {R"(<clientMessage hasError="true"><message infoType="Error"/>)", {"ExitGameSignal"}},
        // Not flagged, yet not a success: an error all the same.
        {R"(<clientMessage hasError="false"><message infoType="Failure" code="20108"/>)",
         {"ExitGameSignal"}},
        {R"(<clientMessage hasError="false"><message/>)", {"ExitGameSignal"}},
        // Only the messages of the first clientMessage tell a success.
        {R"(<clientMessage hasError="false"><message/></clientMessage>)"
         R"(<clientMessage><message infoType="Success"/>)",
         {"ExitGameSignal"}},
    };
    // A marker value no reply here carries. If reading an error reply cleared or rewrote the
    // record, the check for "5" below would notice.
    record->set(Field::tWin, "5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clientMessage);
        heard.clear();
        // The closing tag is added here because each case leaves its last clientMessage open. The
        // case with two of them closes the first one itself, so that only the second is completed
        // by this line.
        reply("<action>" + c.clientMessage + "</clientMessage><messages><message><slotGame><" +
              "response " + kStops + "/></slotGame></message></messages></action>");
        EXPECT_EQ(c.expected, heard);
        EXPECT_EQ("5", record->text(Field::tWin));
        EXPECT_TRUE(reels.savedStops().empty());
    }
}

// Each bad reply must be rejected as a whole, with one ExitGameSignal and nothing stored. In turn
// the stops are missing, empty, too few (three ids for nine cells), followed by an incomplete
// extra row (two ids for three reels), or contain an unknown symbol, Z in the stops and Q in the
// extra rows.
TEST_F(SpinRoad, RepliesTheReelsCannotShowLeaveTheGameBeforeAnythingChanges) {
    for (const std::string& response :
         {std::string("tWin=\"2\""), std::string("stops=\"\""), std::string("stops=\"A;B;C\""),
          std::string(kStops) + " extraStops=\"A;B\"", std::string("stops=\"A;B;C;A;B;C;A;B;Z\""),
          std::string(kStops) + " extraStops=\"A;B;C;A;B;Q\""}) {
        SCOPED_TRACE(response);
        heard.clear();
        record->set(Field::tWin, "5");
        reply(good(response));
        EXPECT_EQ(Heard{"ExitGameSignal"}, heard);
        EXPECT_EQ("5", record->text(Field::tWin));
        EXPECT_TRUE(reels.savedStops().empty());
    }
    // The stops are good here, so the line alone is at fault: number 4 is not configured, "2222"
    // has four characters for three reels, the 5 in "2-5" lies beyond the three rows, and "x" is
    // no line number. A dash by itself is fine, as "3-3" is accepted in a later test.
    for (const std::string& line : {std::string("<line l=\"4\" p=\"222\" w=\"1\"/>"),
                                    std::string("<line l=\"1\" p=\"2222\" w=\"1\"/>"),
                                    std::string("<line l=\"1\" p=\"2-5\" w=\"1\"/>"),
                                    std::string("<line l=\"x\" p=\"222\" w=\"1\"/>")}) {
        SCOPED_TRACE(line);
        heard.clear();
        reply(good(kStops, line));
        EXPECT_EQ(Heard{"ExitGameSignal"}, heard);
        EXPECT_TRUE(reels.savedStops().empty());
    }
    // Money that is no finite amount of at least 0 is refused the same way.
    struct Money {
        // In these cases an empty balance means that the fault lies elsewhere. The loop then puts
        // in a valid 900, so a reply with tWin="-1" or a line winning -3 is refused for that
        // amount and not for its balance.
        std::string response, line, balance;
    } const money[] = {
        {kStops, "", "<creditBalance>abc</creditBalance>"},
        {kStops, "", "<creditBalance>-500</creditBalance>"},
        {kStops, "", "<creditBalance>nan</creditBalance>"},
        {kStops, "", "<creditBalance>inf</creditBalance>"},
        {kStops, "", "<creditBalance>12abc</creditBalance>"},
        {std::string(kStops) + " tWin=\"-1\"", "", ""},
        {std::string(kStops) + " tWin=\"nan\"", "", ""},
        {std::string(kStops) + " baseWin=\"x\"", "", ""},
        {kStops, "<line l=\"1\" p=\"222\" w=\"-3\"/>", ""},
    };
    for (const Money& m : money) {
        SCOPED_TRACE(m.response + m.line + m.balance);
        heard.clear();
        record->set(Field::tWin, "5");
        reply(good(m.response, m.line,
                   m.balance.empty() ? "<creditBalance>900</creditBalance>" : m.balance));
        EXPECT_EQ(Heard{"ExitGameSignal"}, heard);
        EXPECT_EQ("5", record->text(Field::tWin));
        EXPECT_TRUE(reels.savedStops().empty());
    }
}

// Known attributes land in the record's fields and others, such as jackpotName and o5, in its
// additional configuration. The stops reach the reels as one flat list of nine ids in the order
// they were sent. A reply for the base game leaves a spin object in the slots model and no free
// spin object.
TEST_F(SpinRoad, AGoodReplyFillsTheRecordAndSavesItsStopsInTheReels) {
    reply(good(std::string(kStops) +
                   " tWin=\"12\" baseWin=\"12\" betsPerLine=\"1,2\" gameState=\"GameEnded\" "
                   "jackpotName=\"gold\" subGame=\"baseGame\" o1=\"1\" o2=\"2\" o3=\"3\" o4=\"4\" "
                   "o5=\"5\"",
               "<line l=\"1\" p=\"222\" w=\"12\" m=\"1\" b=\"\"/>"));
    EXPECT_EQ("12", record->text(Field::tWin));
    EXPECT_EQ("900", record->text(Field::credits));
    EXPECT_EQ("gold", record->additionalConfig().at("jackpotName"));
    EXPECT_EQ("5", record->additionalConfig().at("o5"));
    ASSERT_EQ(1u, record->wonLines().size());
    EXPECT_EQ("222", record->wonLines()[0].p);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A", "B", "C"}),
              reels.savedStops());
    // An absent extraStops is no extra row, not one empty id.
    EXPECT_TRUE(reels.savedExtraStops().empty());
    ASSERT_TRUE(slots->spin());
    EXPECT_FALSE(slots->freeSpin());

    // The bet settings and unknown attributes outlive a reply without them; the rest does not.
    reply(good(kStops));
    // This second reply has neither tWin nor betsPerLine. The win must read as absent, because a
    // win left over from the round before would be paid again, while "1,2" stays since the bet
    // settings carry over.
    EXPECT_FALSE(record->get(Field::tWin));
    EXPECT_EQ("1,2", record->text(Field::betsPerLine));
    EXPECT_EQ("gold", record->additionalConfig().at("jackpotName"));
    EXPECT_TRUE(record->wonLines().empty());
    // No balance element: an empty balance text.
    reply(good(kStops, "", ""));
    EXPECT_EQ("", record->text(Field::credits));
    // The balance field still counts as set although its text is empty, unlike tWin above, which
    // is absent after a reply without it. Code that asks only whether the field exists will
    // therefore not notice a missing balance.
    EXPECT_TRUE(record->get(Field::credits));
}

// Guards against values leaking from old line objects into new ones. A line that lacks w, m, b or
// fsRemaining must not show what a line of an earlier reply had in the same place.
TEST_F(SpinRoad, WonLinesReadOverAnEarlierReplysLinesKeepOnlyWhatTheirReplyCarries) {
    const std::string full =
        "<line l=\"1\" p=\"222\" w=\"12\" m=\"2\" b=\"freeSpin\" "
        "fsRemaining=\"3\"/><line l=\"2\" p=\"111\" w=\"4\" m=\"1\"/>";
    using Line = std::tuple<std::string, std::string, std::string, std::string,
                            std::optional<std::string>, std::string>;
    // Copies the lines into tuples so that whole lists can be compared at once. The field b stays
    // optional in the copy: b="" gives an empty string and an absent b gives nullopt, and the
    // expectations tell the two apart.
    auto lines = [this] {
        std::vector<Line> out;
        for (const auto& l : record->wonLines())
            out.emplace_back(l.l, l.p, l.w, l.m, l.b, l.fsRemaining);
        return out;
    };
    // The lists take turns, so each reply is read over the lines of the one before the last.
    reply(good(kStops, full));
    reply(good(kStops, full));
    reply(good(kStops, "<line l=\"3\" p=\"3-3\"/>"));
    EXPECT_EQ((std::vector<Line>{{"3", "3-3", "", "", std::nullopt, ""}}), lines());
    // Now the list grows from one line to three, which covers both reused and added entries. The
    // first line has b="" and the last has no b at all, so their b values must differ.
    reply(good(kStops, "<line l=\"2\" p=\"1--\" w=\"100000\" b=\"\"/>" + full));
    EXPECT_EQ((std::vector<Line>{{"2", "1--", "100000", "", "", ""},
                                 {"1", "222", "12", "2", "freeSpin", "3"},
                                 {"2", "111", "4", "1", std::nullopt, ""}}),
              lines());
    // A reply the reels cannot show leaves the record's lines as they were.
    reply(good(kStops, "<line l=\"9\" p=\"222\"/>"));
    EXPECT_EQ(3u, lines().size());
    reply(good(kStops));
    EXPECT_TRUE(lines().empty());
    reply(good(kStops, full));
    EXPECT_EQ((std::vector<Line>{{"1", "222", "12", "2", "freeSpin", "3"},
                                 {"2", "111", "4", "1", std::nullopt, ""}}),
              lines());
}

// An unknown id must be refused however much it resembles a known one, and a known id accepted
// whatever its length. A plain good reply sends none of the heard signals, so an empty list
// together with saved stops means accepted.
TEST_F(SpinRoad, SymbolIdsOfAnyLengthAreCheckedAgainstTheGamesOwn) {
    struct Case {
        std::vector<std::string> symbols;
        std::string stops;
        bool good;
    };
    const std::string wild = "WILD_SYMBOL";  // longer than an id told apart as one number
    // The near misses are chosen one by one: AB is made of two known ids, WILD_SYMBOX differs from
    // the real id only in its eleventh and last character, WILD is a mere prefix of it, and SEVEN7
    // is one character short. A configuration that lists A and B twice must still accept both.
    for (const Case& c : std::vector<Case>{
             {{"A", "B", "C"}, "A;B;C;A;B;C;A;B;C", true},
             {{"A", "B", "C"}, "A;B;C;A;B;C;A;B;AB", false},
             {{"A", "B", "C"}, "A;B;C;A;B;C;A;B;AAAAAAAAA", false},
             {{"A", "B", "C", "B", "A"}, "C;B;A;C;B;A;C;B;A", true},
             {{"A", wild, "C"}, "A;" + wild + ";C;A;C;A;C;A;C", true},
             {{"A", wild, "C"}, "A;WILD_SYMBOX;C;A;C;A;C;A;C", false},
             {{"A", wild, "C"}, "A;WILD;C;A;C;A;C;A;C", false},
             {{"SEVEN77", "S"}, "SEVEN77;S;S;S;S;S;S;S;S", true},
             {{"SEVEN77", "S"}, "SEVEN7;S;S;S;S;S;S;S;S", false},
         }) {
        SCOPED_TRACE(c.stops);
        // The configuration is copied and set anew, so lines and grid stay as SetUp made them and
        // only the symbols change. Setting it again also gives the model the chance to take up the
        // new ids, which editing the shared object in place would not.
        auto config = std::make_shared<vuvizodizav::slots::intern::config::GameConfiguration>(
            *slots->gameConfiguration());
        config->symbols.clear();
        for (const std::string& id : c.symbols) {
            vuvizodizav::slots::intern::config::SymbolVO symbol;
            symbol.id = id;
            config->symbols.push_back(symbol);
        }
        slots->setGameConfiguration(config);
        heard.clear();
        reels.forgetSavedStops();
        reply(good("stops=\"" + c.stops + "\""));
        EXPECT_EQ(c.good, heard.empty());
        EXPECT_EQ(c.good, !reels.savedStops().empty());
    }
}

// A free spin reply is the first of a series only if a single line names the sub-game in its b
// attribute; with two such lines isFirst stays false. The remaining count is cut to a whole
// number, so 4.7 gives 4. The final case, with gameState GameEnded, marks the series ready to end.
TEST_F(SpinRoad, FreeSpinRepliesOpenTheSeriesOnlyWhenOneLineNamesItsSubGame) {
    struct Case {
        const char* name;
        std::string lines, gameState;
        bool isFirst, readyToEnd;
    };
    auto freeModel = context->injector().getInstance<mdl::freeSpin::FreeSpinAutoPlayModel>();
    for (const Case& c : {
             Case{"trigger", "<line l=\"0\" p=\"1-1\" b=\"freeSpin\"/><line l=\"1\" p=\"222\"/>",
                  "FreeSpin", true, false},
             Case{"named twice",
                  "<line l=\"0\" p=\"1-1\" b=\"freeSpin\"/><line l=\"0\" "
                  "p=\"-1-\" b=\"freeSpin\"/>",
                  "FreeSpin", false, false},
             Case{"last", "", "GameEnded", false, true},
         }) {
        SCOPED_TRACE(c.name);
        reply(good(std::string(kStops) + " subGame=\"freeSpin\" fsRemaining=\"4.7\" gameState=\"" +
                       c.gameState + "\"",
                   c.lines));
        ASSERT_TRUE(slots->freeSpin());
        EXPECT_FALSE(slots->spin());
        EXPECT_EQ(4, slots->freeSpin()->totalFreeSpinsRemaining);
        EXPECT_EQ(c.isFirst, slots->freeSpin()->isFirst);
        EXPECT_EQ(c.readyToEnd, freeModel->readyToEndFreeSpins());
    }
    // An ordinary reply afterwards must take back both the end mark and the free spin object.
    // Otherwise the next base game round would still be handled as part of the series.
    reply(good(kStops));
    EXPECT_FALSE(freeModel->readyToEndFreeSpins());
    EXPECT_FALSE(slots->freeSpin());
}

// The first bonus reply only stores the bonus and starts a wait, so nothing is heard yet. The two
// clock steps bracket the four seconds: silence at 3900 ms, CreateBonus by 4100 ms. The next reply
// is no longer the first and goes straight to the running bonus with BonusServerUpdate, followed
// by the credit update.
TEST_F(SpinRoad, TheFirstBonusReplyCreatesTheBonusFourSecondsLaterAndTheNextIsHandedOver) {
    context->injector().getInstance<mdl::bonus::BonusModel>()->setBonusClass(
        [] { return std::make_shared<FullScreenBonus>(); });
    reply(good(std::string(kStops) + " subGame=\"bonusGame\" gameState=\"Bonus\""));
    EXPECT_EQ(Heard{}, heard);
    ASSERT_TRUE(slots->bonus());
    EXPECT_TRUE(slots->bonus()->isFirst);
    time.advance(3900);
    EXPECT_EQ(Heard{}, heard);
    time.advance(200);
    EXPECT_EQ(Heard{"CreateBonus"}, heard);
    heard.clear();
    reply(
        good(std::string(kStops) + " subGame=\"bonusGame\" gameState=\"BonusGameCollectPending\""));
    EXPECT_EQ((Heard{"BonusServerUpdate", "UpdateCreditsAfterBonus"}), heard);
    EXPECT_FALSE(slots->bonus()->isFirst);
}

// Opening the gate takes two reports, the reply and the end of the start animation, in either
// order. The first round sends the reply first and the second round sends the animation first, and
// each time the gate is heard only after the second report. Once open, it also lets a click stop
// the reels.
TEST_F(SpinRoad, TheGateOpensOnWhicheverOfReplyAndStartAnimationComesSecond) {
    reels.manager().startSpinning();
    reply(good(kStops));
    EXPECT_EQ(Heard{}, heard);
    reels.completeStartAnimation();
    EXPECT_EQ(Heard{"gate"}, heard);
    EXPECT_TRUE(reels.manager().reelsStoppableOnClick());

    // A second start report while the flag is still set only warns.
    heard.clear();
    reels.completeStartAnimation();
    EXPECT_EQ(Heard{}, heard);

    // Brings the first round to a proper end so that both flags are clear. Only then can the
    // second round show that a finished animation alone does not open the gate.
    actAsStopControl(mdl::spin::StopReasonVO::TIMER);
    reels.finishStop();
    heard.clear();
    reels.manager().setReelsStoppableOnClick(false);
    reels.manager().startSpinning();
    reels.completeStartAnimation();
    EXPECT_EQ(Heard{}, heard);
    reply(good(kStops));
    EXPECT_EQ(Heard{"gate"}, heard);
}

// The reels may report a stop more than once, yet the outcome of a spin must be tested once, or a
// win could be evaluated twice. In the second half a user's press arrives while the timer's stop
// is still running: AllReelsStopped is heard twice, but LostSpin and everything after it once.
TEST_F(SpinRoad, AnAutomaticStopEndsInOneOutcomeTestAlsoWhenAPressOvertakesIt) {
    spinAndReply(good(kStops));
    heard.clear();
    actAsStopControl(mdl::spin::StopReasonVO::TIMER);
    EXPECT_EQ(ReelState::STOPPING, reels.manager().reelState());
    reels.finishStop();
    // Commands run before listeners: a signal is heard after what its command set off.
    EXPECT_EQ((Heard{"AllReelsStopped", "LostSpin", "ReadyToSpin", "CheckCredits", "TestAutoPlay",
                     "TestWiningSpin"}),
              heard);

    spinAndReply(good(kStops));
    heard.clear();
    actAsStopControl(mdl::spin::StopReasonVO::TIMER);
    send<sig::spin::StopSpinning>(
        std::make_shared<mdl::spin::StopReasonVO>(mdl::spin::StopReasonVO::USER_REQUEST));
    reels.finishStop();
    EXPECT_EQ((Heard{"AllReelsStopped", "AllReelsStopped", "LostSpin", "ReadyToSpin",
                     "CheckCredits", "TestAutoPlay", "TestWiningSpin"}),
              heard);
}

// The outcome test picks its branch from the lines, the active flags and the remaining free spins.
// All cases carry tWin="4", so the total alone does not decide: the two lost free spins have that
// total too but no line, and then 0 remaining leads to collecting and 3 remaining to TestFreeSpin.
TEST_F(SpinRoad, TheOutcomeTestChoosesBonusFreeSpinWinOrLoss) {
    struct Case {
        const char* name;
        std::string response, lines;
        bool bonusActive, freeSpinActive;
        Heard expected;
    };
    const std::string won = "<line l=\"1\" p=\"222\" w=\"4\"/>";
    const std::string sub = std::string(kStops) + " tWin=\"4\" subGame=";
    for (const Case& c : {
             Case{
                 "won",
                 sub + "\"baseGame\"",
                 won,
                 false,
                 false,
                 {"ReadyToCollect", "ShowWinningLine", "TestWinTypeForAnimationSignal", "WonSpin"}},
             Case{"bonus with lines",
                  sub + "\"bonusGame\"",
                  won,
                  true,
                  false,
                  {"ShowWinningLine", "TestWinTypeForAnimationSignal", "WonSpin"}},
             Case{"free spins won",
                  sub + "\"freeSpin\" fsRemaining=\"5\"",
                  "<line l=\"0\" p=\"1-1\" b=\"freeSpin\"/>",
                  false,
                  false,
                  {"ReadyToContinueFreeSpins", "WonFreeSpin", "WonWhileFreeSpin"}},
             Case{"free spin won, more to come",
                  sub + "\"freeSpin\" fsRemaining=\"2\"",
                  won,
                  false,
                  true,
                  {"ReadyToContinueFreeSpins", "WonWhileFreeSpin"}},
             Case{"last free spin lost",
                  sub + "\"freeSpin\" fsRemaining=\"0\"",
                  "",
                  false,
                  true,
                  {"ReadyToCollect", "DoCollect"}},
             Case{"free spin lost, more to come",
                  sub + "\"freeSpin\" fsRemaining=\"3\"",
                  "",
                  false,
                  true,
                  {"TestFreeSpin"}},
         }) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left a bonus behind, so it is removed before the flag is set.
        // Only the case with an active bonus gets a fresh object in the model, matching what the
        // flag claims.
        slots->setBonus(nullptr);
        context->injector().getInstance<mdl::bonus::BonusModel>()->setBonusActive(c.bonusActive);
        if (c.bonusActive)
            slots->setBonus(std::make_shared<mdl::bonus::BonusVO>());
        reply(good(c.response, c.lines));
        // The flag is set after the reply, and the list is cleared after that, so the list holds
        // only what the outcome test itself causes and not the signals of reading the reply.
        slots->setFreeSpinActive(c.freeSpinActive);
        heard.clear();
        send<sig::spin::TestWiningSpin>();
        // The request is recorded in each case because the test dispatches it itself. Removing it
        // keeps the expected lists to the signals that tell the branches apart.
        std::erase(heard, std::string("TestWiningSpin"));
        EXPECT_EQ(c.expected, heard);
    }
    // Six replies with tWin="4" have been read by now. The won credits stand at 4 and not at a sum
    // over the cases, so a reply's win replaces the earlier one.
    EXPECT_EQ(4, credits->wonCredits());
}

// The same fixture with the mobile flag set in its configuration. The difference shows in the
// tests: a good reply updates the credits at once and sends CheckCredits, and a stop waits for the
// level check before its outcome is tested.
class MobileSpinRoad : public SpinRoad {
    bool mobile() const override { return true; }
};

// In this mode the balance is taken over while the reply is read, so CheckCredits comes before the
// gate. After the stop the flow halts at CheckForNewLevelNotification, and nothing more happens
// until the answering signal is sent; from there the sequence is the one of a lost spin in the
// base fixture.
TEST_F(MobileSpinRoad, AStopWaitsForTheLevelCheckAndAGoodReplySetsTheBalance) {
    spinAndReply(good(kStops));
    EXPECT_EQ(900, credits->currentCredits());
    EXPECT_EQ((Heard{"CheckCredits", "gate"}), heard);
    heard.clear();
    actAsStopControl(mdl::spin::StopReasonVO::TIMER);
    reels.finishStop();
    EXPECT_EQ((Heard{"AllReelsStopped", "CheckForNewLevelNotification"}), heard);
    heard.clear();
    send<sig::spin::NotificationForNewLevelChecked>();
    EXPECT_EQ((Heard{"LostSpin", "ReadyToSpin", "CheckCredits", "TestAutoPlay", "TestWiningSpin"}),
              heard);
}

// A request passes only if the reels are idle, the balance covers the bet and no notice is
// showing. A passed request takes the bet from the shown credits at once, here 100 - 100 = 0, and
// remembers it as the last bet. A refused one leaves credits and reels untouched.
TEST_F(MobileSpinRoad, ASpinIsSentOnlyFromIdleReelsWithTheBetCoveredAndNoNotice) {
    credits->setCredits(100);
    credits->setBetCredits(100);  // 100 x 0.01 x 100 = 100 balance units
    // Before a reply with a balance the current win counts as well.
    credits->setWonCredits(0);
    send<sig::spin::RequestSpin>();
    EXPECT_EQ(ReelState::SPINNING, reels.manager().reelState());
    EXPECT_EQ(0, credits->credits());
    EXPECT_EQ(100, credits->lastBetWithDenomination());

    // Moving reels: nothing.
    heard.clear();
    send<sig::spin::RequestSpin>();
    EXPECT_EQ(0, credits->credits());
    reels.manager().stop();
    reels.finishStop();

    // With a reply's balance, the shown balance alone must cover the bet.
    record->set(Field::credits, "1000");
    credits->setWonCredits(500);
    heard.clear();
    send<sig::spin::RequestSpin>();
    EXPECT_EQ((Heard{"EnableExitGameAutoSpinNoMoreCredits", "PlayMuteAutoSpinSound",
                     "PlayMuteSpinSound"}),
              heard);
    EXPECT_EQ(ReelState::IDLE, reels.manager().reelState());

    // 250 would easily cover the bet of 100, so the notice is the only thing left that can refuse
    // this request.
    credits->setCredits(250);
    slots->setNotificationIsActive(true);
    send<sig::spin::RequestSpin>();
    EXPECT_EQ(250, credits->credits());
    EXPECT_EQ(ReelState::IDLE, reels.manager().reelState());

    // A balance equal to the bet is enough, though 3 x 0.05 x 100 is no whole binary number.
    slots->setNotificationIsActive(false);
    // In binary doubles 3 x 0.05 comes out slightly above 0.15, so an exact comparison with a
    // balance of 15 could refuse a spin the player can just afford. The credits must also end at 0
    // and not at a tiny remainder.
    credits->addDenomination(0.05);
    credits->setDenominationByValue(0.05);
    credits->setBetCredits(3);
    record->set(Field::credits, "15");
    credits->setCredits(15);
    send<sig::spin::RequestSpin>();
    EXPECT_EQ(ReelState::SPINNING, reels.manager().reelState());
    EXPECT_EQ(0, credits->credits());
}

// The automatic spin is already scheduled, 1.3 seconds ahead, when a request fails because 50 does
// not cover 100. Quitting must cancel that timer too: the clock then moves 2 seconds, past the due
// time, and no RequestAutoSpin may follow.
TEST_F(MobileSpinRoad, AShortBalanceEndsARunningAutoPlayWithoutItsScheduledSpin) {
    auto autoPlay = context->injector().getInstance<mdl::AutoPlayModel>();
    hear<sig::autoPlay::AutoPlayQuited>("AutoPlayQuited");
    hear<sig::autoPlay::RequestAutoSpin>("RequestAutoSpin");
    autoPlay->start();
    autoPlay->setDelay("1.3");
    autoPlay->delayRequestSpin();
    record->set(Field::credits, "50");
    credits->setCredits(50);
    credits->setBetCredits(100);
    send<sig::spin::RequestSpin>();
    EXPECT_EQ((Heard{"AutoPlayQuited", "EnableExitGameAutoSpinNoMoreCredits",
                     "PlayMuteAutoSpinSound", "PlayMuteSpinSound"}),
              heard);
    EXPECT_FALSE(autoPlay->active());
    EXPECT_TRUE(autoPlay->pauseAuto());
    time.advance(2000);
    EXPECT_EQ(0, std::count(heard.begin(), heard.end(), "RequestAutoSpin"));
    EXPECT_EQ(50, credits->credits());

    // Without auto play nothing is quit.
    heard.clear();
    send<sig::spin::RequestSpin>();
    EXPECT_EQ(0, std::count(heard.begin(), heard.end(), "AutoPlayQuited"));
}

// The multiplier text shows when the multiplier rises above 1 or changes there and hides when
// it falls back; free-spin replies always set it.
TEST_F(SpinRoad, TheRepliesMultiplierShowsAndHidesItsText) {
    // The model is fetched before the replies and given its text as a flat list of key and
    // template. The replies read later work on this same instance, since it is mapped as a
    // singleton.
    auto messages = context->injector().getInstance<mdl::message::MessagesModel>();
    messages->addMessages({"bonusMultiplier", "x${multiplier}"});
    Heard shown;
    // The lambda refers to a local list, yet its connection is kept by the fixture and outlives
    // the test body. That holds because TearDown drops the connections before it does anything
    // else.
    connections.push_back(
        messages->bonusMultiplierChanged().add([&](bool visible, const std::string& text) {
            shown.push_back((visible ? "show " : "hide ") + text);
        }));
    // The steps build on each other, so their order matters: each is judged against the multiplier
    // the step before left. A missing attribute after 1 keeps 1 and changes nothing, while a
    // missing one after 4 gives 0 and hides the text. The last step expects a hide although no
    // text is showing, because a free spin reply sets it regardless.
    struct Step {
        const char* what;
        std::string attributes;
        int bonusMult;
        Heard shown;  // after FreeSpinStarted and ReadyToSpin
    } steps[] = {
        {"3 on a plain spin", " bonMult=\"3\"", 3, {"show x3"}},
        {"3 again changes nothing", " bonMult=\"3\"", 3, {}},
        {"a fraction is cut", " bonMult=\"5.9\"", 5, {"show x5"}},
        {"1 hides it", " bonMult=\"1\"", 1, {"hide "}},
        {"none after 1 stays", "", 1, {}},
        {"4 then absent hides", " bonMult=\"4\"", 4, {"show x4"}},
        {"absent", "", 0, {"hide "}},
        {"a free spin sets 1 even unchanged", " subGame=\"freeSpin\" bonMult=\"1\"", 1, {"hide "}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        shown.clear();
        reply(good(std::string(kStops) + st.attributes));
        EXPECT_EQ(st.bonusMult, messages->bonusMult());
        // Both signals follow each reply, whether it was a free spin or a plain one, so the list
        // is compared only after either kind has had its chance to change the text.
        send<sig::spin::freeSpin::FreeSpinStarted>();
        send<sig::spin::ReadyToSpin>();
        EXPECT_EQ(st.shown, shown);
    }
    // A game whose configuration lacks the text reads the reply all the same.
    auto bare = std::make_shared<mdl::message::MessagesModel>(context->injector());
    // SetUp has mapped this type already, so the old mapping is removed before the bare model
    // takes its place. From here on the commands get a model without any text for the multiplier.
    context->injector().unmap<mdl::message::MessagesModel>();
    context->injector().mapValue<mdl::message::MessagesModel>(bare);
    reply(good(std::string(kStops) + " bonMult=\"2\""));
    EXPECT_EQ(2, bare->bonusMult());
    EXPECT_TRUE(slots->spin());
}

// How soon a bonus is created, and whether the reply is also handed to it, depends on the game and
// on the kind of bonus. Games 15 and 19 create it while the reply is read, but only the one on the
// reels receives the server update; any other game, here 44, waits as in the base fixture and gets
// its update with the second reply.
TEST_F(MobileSpinRoad, BonusRepliesReachABonusGameOnTheReelsAtOnce) {
    struct Case {
        const char* what;
        std::string gi;
        bool onReels;
        Heard first, second;
    } cases[] = {
        {"a bonus on the reels in game 15",
         "15",
         true,
         {"CreateBonus", "BonusServerUpdate", "CheckCredits"},
         {"BonusServerUpdate", "CheckCredits"}},
        {"a full-screen bonus in game 19",
         "19",
         false,
         {"CreateBonus", "CheckCredits"},
         {"CheckCredits"}},
        {"another game", "44", false, {"CheckCredits"}, {"BonusServerUpdate", "CheckCredits"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bonus = context->injector().getInstance<mdl::bonus::BonusModel>();
        // Undoes the previous case completely: game object, active flag and stored bonus. A stored
        // bonus left in place would make the next reply count as a later one, and no creation
        // would be requested.
        bonus->destroyBonusGame();
        bonus->setBonusActive(false);
        slots->setBonus(nullptr);
        const bool onReels = c.onReels;
        bonus->setBonusClass([onReels]() -> mdl::bonus::BonusModel::BonusGame {
            if (onReels)
                return std::make_shared<ReelsBonus>();
            return std::make_shared<FullScreenBonus>();
        });
        // What the bonus host does on the creation signal.
        platform::signals::ScopedConnection created =
            context->injector().getInstance<sig::bonus::CreateBonus>()->add(
                [bonus] { bonus->createBonusGame(); });
        heard.clear();
        reply(good(std::string(kStops) + " subGame=\"bonusGame\"", "",
                   "<creditBalance>900</creditBalance>", c.gi));
        EXPECT_EQ(c.first, heard);
        heard.clear();
        reply(good(std::string(kStops) + " subGame=\"bonusGame\"", "",
                   "<creditBalance>900</creditBalance>", c.gi));
        EXPECT_EQ(c.second, heard);
        EXPECT_FALSE(slots->bonus()->isFirst);
        // Lets the creation that game 44 delays by four seconds run out inside its own case. 5000
        // ms is past that point, so no pending timer can add a signal to a later list.
        time.advance(5000);
    }
}

// The auto play commands are not part of the common fixture and are mapped here, which is why
// TestAutoPlay has no effect in the other tests beyond being heard.
TEST_F(SpinRoad, AutoPlayStartsQuitsAndSchedulesItsSpinsOutsideABonus) {
    auto& commands = *context->injector().getInstance<platform::inject::SignalCommandMap>();
    namespace ap = vuvizodizav::slots::intern::command;
    commands.map<sig::autoPlay::StartAutoPlay>().toCommand<ap::StartAutoPlayCommand>();
    commands.map<sig::autoPlay::QuitAutoPlay>().toCommand<ap::QuitAutoPlayCommand>();
    commands.map<sig::autoPlay::TestAutoPlay>().toCommand<ap::TestAutoPlayCommand>();
    hear<sig::spin::RequestSpin>("RequestSpin");
    hear<sig::autoPlay::RequestAutoSpin>("RequestAutoSpin");
    hear<sig::autoPlay::AutoPlayQuited>("AutoPlayQuited");
    auto autoPlay = context->injector().getInstance<mdl::AutoPlayModel>();
    auto bonus = context->injector().getInstance<mdl::bonus::BonusModel>();

    // Started while the reels spin, the first automatic spin waits for the next test.
    reels.manager().startSpinning();
    send<sig::autoPlay::StartAutoPlay>();
    EXPECT_TRUE(autoPlay->active());
    EXPECT_EQ(Heard{}, heard);
    // The reels are stopped directly, not through StopSpinning, so no outcome test runs and the
    // list stays empty. The TestAutoPlay sent next is thus the one signal that can schedule the
    // spin.
    reels.manager().stop();
    reels.finishStop();
    send<sig::autoPlay::TestAutoPlay>();
    // No delay was set, so the model's own applies. The two steps place it between 1250 and 1300
    // ms after the test: silence at the first, RequestAutoSpin at the second.
    time.advance(1250);
    EXPECT_EQ(Heard{"TestAutoPlay"}, heard);
    time.advance(50);
    EXPECT_EQ((Heard{"TestAutoPlay", "RequestAutoSpin"}), heard);

    // During a bonus nothing is scheduled and the quit is refused.
    heard.clear();
    bonus->setBonusActive(true);
    send<sig::autoPlay::TestAutoPlay>();
    send<sig::autoPlay::QuitAutoPlay>();
    // More than twice the delay, so a spin scheduled in spite of the bonus would have shown up.
    // AutoPlayQuited is missing from the list as well, which means the quit was turned down and
    // not merely put off.
    time.advance(3000);
    EXPECT_EQ((Heard{"TestAutoPlay"}), heard);
    EXPECT_TRUE(autoPlay->active());
    bonus->setBonusActive(false);
    send<sig::autoPlay::QuitAutoPlay>();
    EXPECT_FALSE(autoPlay->active());
    // Started from resting reels it spins at once.
    heard.clear();
    // The reels rest, so there is nothing to wait for: RequestSpin goes out during the start
    // itself, without any move of the clock, and its mapped command sets the reels spinning.
    send<sig::autoPlay::StartAutoPlay>();
    EXPECT_EQ((Heard{"RequestSpin"}), heard);
    EXPECT_EQ(ReelState::SPINNING, reels.manager().reelState());
}

}  // namespace
