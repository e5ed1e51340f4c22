/*
 * Feeds server replies and direct calls to a controller and checks what the model stores, which
 * events it fires, which request went out last and whether the game root was destroyed. The
 * fixture builds a model, a fake root as its client and a controller at one of three levels, where
 * a deeper level handles more action types. Replies skip the network: the text is parsed and
 * handed to the response handler, and the outcome is read back from the model, the transport
 * wrapper and the root's counter. The controller is a singleton, so a second start needs a cleared
 * framework first.
 */
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/ICheat.hpp"
#include "vuvizodizav/IGameElement.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/game/slotGame/SlotGameController.hpp"
#include "vuvizodizav/game/slotGame/SlotGameModel.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/net/GetConfigParams.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/ui/ExitButton.hpp"
#include "vuvizodizav/ui/Menu.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace framework_test {
namespace {

using vuvizodizav::IGame;
using vuvizodizav::game::GameController;
using vuvizodizav::game::GameModel;
using vuvizodizav::game::slotGame::SlotGameController;
using vuvizodizav::game::slotGame::SlotGameModel;
using vuvizodizav::mvc::Controller;
using vuvizodizav::mvc::Model;
using vuvizodizav::net::WebServiceWrapper;

// A game root that counts its teardowns.
class FakeRoot : public platform::display::Sprite, public vuvizodizav::IGameElement {
  public:
    // The sprite is its own event dispatcher, so listeners added through this method and listeners
    // added to the root directly end up on the same object.
    platform::core::EventDispatcher& dispatcher() override { return *this; }
    std::string gameName() const override { return "G"; }
    void setGameName(const std::string&) override {}
    void gameSetupComplete() override {}
    // Like a real root, tears the controller down unless told not to.
    void destroyGame() override {
        // Counts the call itself, not its effect: a second call after the controller is gone still
        // adds one, though there is nothing left to tear down.
        ++destroyed;
        if (tearDown)
            if (auto controller = vuvizodizav::mvc::Controller::instance())
                controller->destroy();
    }
    int destroyed = 0;
    bool tearDown = true;
};

// The two replies differ only in infoType, so swapping one for the other in a test changes nothing
// but the success check.
const char* kSuccess = "<clientMessage><message infoType='Success'/></clientMessage>";
const char* kFailure = "<clientMessage><message infoType='Error'/></clientMessage>";

// Both arguments are pasted in unescaped, so inside must be well-formed XML, or empty, and
// actionType must not contain a single quote.
std::string reply(const std::string& actionType, const std::string& inside) {
    return "<root><xmlElement><action actionType='" + actionType + "' msgId='1'>" + inside +
           "</action></xmlElement></root>";
}

// Picks the controller class under test. Controller and Game share the plain GameModel; only Slot
// also gets the slot model.
enum class Level { Controller, Game, Slot };

class ControllerTest : public ::testing::Test {
  protected:
    // Some tests end with the controller already destroyed, so this clean-up also has to work when
    // no instance is left.
    void TearDown() override { clearFramework(); }

    // The model gets its service URL, game type and client before the controller is created, so
    // the controller starts with a fully set up model.
    void start(Level level) {
        if (level == Level::Slot)
            model = Model::create<SlotGameModel>();
        else
            model = Model::create<GameModel>();
        // Points at the local machine, so the requests that the tests trigger do not depend on an
        // outside server.
        model->setServiceURL("http://127.0.0.1:9");
        model->setGameType("slotGame");
        root = std::make_shared<FakeRoot>();
        model->setClient(root, "Game");
        if (level == Level::Controller)
            controller = Controller::create<Controller>();
        else if (level == Level::Game)
            controller = Controller::create<GameController>();
        else
            controller = Controller::create<SlotGameController>();
    }
    void receive(const std::string& text) { controller->handle_ServerResponse(xml(text)); }
    // The cast is to a reference, so calling this after starting at Level::Controller throws
    // std::bad_cast instead of giving a null.
    GameController& game() { return dynamic_cast<GameController&>(*controller); }
    // The action type of the last request sent; 0 before the first.
    static std::string lastSent() {
        // With no request yet the result is an empty string, which the tests compare against to
        // show that nothing was sent.
        auto request = WebServiceWrapper::instance()->lastRequest();
        if (!request)
            return "";
        return platform::core::Xml::firstElement(*request, "action")
            .attribute("actionType")
            .value();
    }

    support::ManualTime time{1'000'000};
    std::shared_ptr<GameModel> model;
    std::shared_ptr<FakeRoot> root;
    // This reference keeps the object alive when the root destroys the controller from inside the
    // controller's own reply handler, and after Controller::instance() has become null.
    std::shared_ptr<Controller> controller;
};

TEST_F(ControllerTest, BindsTheGameTransportAndIsASingleton) {
    start(Level::Game);
    EXPECT_EQ(WebServiceWrapper::instance()->controller(), controller.get());
    EXPECT_EQ(WebServiceWrapper::instance()->model(), model);
    EXPECT_EQ(Controller::instance(), controller);
    // A try block is used instead of EXPECT_THROW because the message text is checked as well as
    // the type.
    try {
        Controller::create<GameController>();
        FAIL() << "no error";
    } catch (const platform::core::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Invalid Singleton access.  Use [IController].instance");
    }
    // The refused second create must leave the first controller in place as the instance.
    EXPECT_EQ(Controller::instance(), controller);
    EXPECT_THROW(Controller::destroy(42), platform::core::Error);
    controller->destroy();
    EXPECT_EQ(Controller::instance(), nullptr);
    EXPECT_EQ(WebServiceWrapper::instance()->controller(), nullptr)
        << "a destroyed controller is no longer called by the transport";
}

TEST_F(ControllerTest, RepliesAreStoredAndRoutedByActionTypeAndLevel) {
    const std::string playGame = reply("PlayGame", std::string(kSuccess) + "<slotGame gsid='77'/>");
    // The configuration travels as text inside CDATA, so parsing the reply yields only a string
    // there. It takes a second parse to get the config elements, and winLines comes out as a
    // document of its own.
    const std::string config =
        reply("GetConfig",
              "<text><![CDATA[<config><winLines><line/></winLines><game/></config>]]>"
              "</text>");
    // The Bonus credit comes first on purpose for the check: a balance of 2500 instead of 5 shows
    // that the credit is chosen by its Money type and not by its position.
    const std::string playerInfo =
        reply("GetPlayerInfo",
              "<brokenGame hasBrokenGame='true'/><mainAccount><credit type='Bonus' amount='5'/>"
              "<credit type='Money' amount='2500'/></mainAccount>");
    struct Case {
        const char* name;
        Level level;
        std::string reply;
        std::function<void(GameModel&, FakeRoot&)> check;
    };
    // Several rows use the same reply at two levels, one that ignores it and one that takes it.
    // The play reply with gsid 77, for example, leaves the gsid at 0 at the Controller level and
    // sets it to 77 at the Game level.
    const std::vector<Case> cases = {
        {"player info at the framework level", Level::Controller, playerInfo,
         [](GameModel& m, FakeRoot&) {
             EXPECT_TRUE(m.brokenGame());
             EXPECT_EQ(m.balance(), "2500");
         }},
        {"play replies are not the framework's", Level::Controller, playGame,
         [](GameModel& m, FakeRoot&) { EXPECT_EQ(m.gsid(), "0"); }},
        {"play replies reach the game level", Level::Game, playGame,
         [](GameModel& m, FakeRoot&) { EXPECT_EQ(m.gsid(), "77"); }},
        {"configuration replies are not the game level's", Level::Game, config,
         [](GameModel& m, FakeRoot&) { EXPECT_EQ(m.gameConfig(), nullptr); }},
        {"configuration replies reach the slot level", Level::Slot, config,
         [](GameModel& m, FakeRoot&) {
             ASSERT_NE(m.gameConfig(), nullptr);
             auto lines = dynamic_cast<SlotGameModel&>(m).winLines();
             ASSERT_NE(lines, nullptr);
             EXPECT_STREQ(lines->document_element().name(), "winLines");
             // The game element in the reply has no attributes, so this width does not come from
             // the server.
             EXPECT_EQ(m.minGameWidth(), 800);
         }},
        {"player info still reaches the slot level", Level::Slot, playerInfo,
         [](GameModel& m, FakeRoot&) { EXPECT_EQ(m.balance(), "2500"); }},
        {"an unsuccessful exit is destroyed once, by the entry", Level::Game,
         reply("ExitGame", kFailure), [](GameModel&, FakeRoot& r) { EXPECT_EQ(r.destroyed, 1); }},
        {"start-play replies set the gsid of the first message's first child", Level::Controller,
         "<root><messages><message><gameInfo gsid='55'/></message></messages>" +
             reply("StartPlayGame", "") + "</root>",
         [](GameModel& m, FakeRoot&) { EXPECT_EQ(m.gsid(), "55"); }},
        {"an unknown type is only stored", Level::Slot, reply("Mystery", "<slotGame gsid='9'/>"),
         [](GameModel& m, FakeRoot& r) {
             EXPECT_EQ(m.gsid(), "0");
             EXPECT_EQ(r.destroyed, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Creating a controller throws while another one is the instance, so the one from the
        // previous row has to go before start runs again.
        clearFramework();
        start(c.level);
        // Attached after start, so changes made during setup are not counted. One reply must give
        // exactly one update event, even if its action type is unknown to the level.
        EventLog log(*model, {"server updated"});
        receive(c.reply);
        EXPECT_EQ(log.seen.size(), 1u);
        ASSERT_NE(model->serverResponse(), nullptr);
        // The exit row has torn the controller down by now, but the fixture's own references keep
        // the model and the root usable for the check.
        c.check(*model, *root);
    }
}

TEST_F(ControllerTest, PlayerInfoWithoutABrokenGameOrAnAccountKeepsTheBalance) {
    start(Level::Game);
    model->setBalance("300");
    // Starts as true so that the false in the first reply is a visible change, while the missing
    // account leaves the 300 alone.
    model->setBrokenGame(true);
    TraceLog trace;
    receive(reply("GetPlayerInfo", "<brokenGame hasBrokenGame='false'/>"));
    EXPECT_FALSE(model->brokenGame());
    EXPECT_EQ(model->balance(), "300");
    // An amount that is not a number is reported through the trace and then dropped, so the
    // balance is still 300 afterwards.
    receive(
        reply("GetPlayerInfo", "<mainAccount><credit type='Money' amount='lots'/></mainAccount>"));
    EXPECT_EQ(model->balance(), "300");
    EXPECT_TRUE(trace.has("Passed invalid balance value"));
}

TEST_F(ControllerTest, SuccessfulPlayReplyWithPendingEndSendsTheEndFirst) {
    start(Level::Game);
    model->setGameAction("SPIN");
    std::vector<std::string> order;
    // Each listener records the state at the moment it runs, so the result proves more than the
    // order of the events. The action was SPIN at the start and must already read END here, with
    // the PlayGame request out, before the bonus start is announced.
    auto c1 = model->addEventListener("round end", [&](auto&) {
        order.push_back("round end after " + model->gameAction() + " " + lastSent());
    });
    auto c2 = model->addEventListener("bonus game START",
                                      [&](auto&) { order.push_back("bonus after " + lastSent()); });
    receive(reply("PlayGame", std::string(kSuccess) +
                                  "<slotGame gsid='12'/><request action='END'/>"
                                  "<response pendingAct='END' gameState='Bonus'/>"));
    EXPECT_EQ(order,
              (std::vector<std::string>{"round end after END PlayGame", "bonus after PlayGame"}));
    EXPECT_TRUE(model->roundOver());
    EXPECT_EQ(model->gsid(), "12");
}

TEST_F(ControllerTest, UnsuccessfulPlayReplyChangesOnlyTheGsid) {
    start(Level::Game);
    EventLog log(*model, {"round end", "bonus game START", "gsid updated"});
    // Carries the same END request, pending END and Bonus state as the successful reply in the
    // test above, so the Error infoType alone explains why no event but the gsid update follows.
    receive(reply("PlayGame", std::string(kFailure) +
                                  "<slotGame gsid='13'/><request action='END'/>"
                                  "<response pendingAct='END' gameState='Bonus'/>"));
    EXPECT_EQ(log.seen, std::vector<std::string>{"gsid updated"});
    EXPECT_EQ(lastSent(), "");
    EXPECT_FALSE(model->roundOver());
    // Success needs exactly one message with an infoType.
    receive(reply("PlayGame",
                  "<clientMessage><message infoType='Success'/>"
                  "<message infoType='Success'/></clientMessage>"
                  "<slotGame gsid='14'/><request action='END'/>"));
    EXPECT_FALSE(model->roundOver());
}

TEST_F(ControllerTest, ARunOfBonusRepliesStartsTheBonusOnce) {
    start(Level::Game);
    EventLog log(*model, {"bonus game START"});
    auto play = [&](const char* state) {
        receive(reply("PlayGame", std::string(kSuccess) +
                                      "<slotGame gsid='1'/><response gameState='" + state + "'/>"));
    };
    // The first Bonus sets the flag and fires the event. BonusEnded does not clear the flag, so
    // the second Bonus stays silent and the count is 1. GameEnded does clear it, which is why the
    // Bonus after it brings the count to 2.
    play("Bonus");
    play("BonusEnded");
    play("Bonus");
    EXPECT_EQ(log.seen.size(), 1u);
    play("GameEnded");
    EXPECT_FALSE(game().inBonus());
    play("Bonus");
    EXPECT_EQ(log.seen.size(), 2u);
    game().bonusGameEnd();
    EXPECT_TRUE(game().inBonus()) << "the bonus end leaves the flag";
}

TEST_F(ControllerTest, SuccessfulExitStopsAndDestroysTheGame) {
    start(Level::Game);
    receive(reply("ExitGame", kSuccess));
    EXPECT_EQ(root->destroyed, 1) << "the handler destroyed it; the entry then stops";
    EXPECT_EQ(Controller::instance(), nullptr);
}

TEST_F(ControllerTest, ResumeTakesTheStoredReplyAndResumesFreeSpinsOnce) {
    start(Level::Game);
    auto resumed =
        reply("GameResumed",
              "<cardGame gsid='31'/><response denom='0.05' gameState='BonusGameSpinPending'/>");
    model->setBalance("12345");
    // The reply is put into the model and not passed to the handler, because resume takes no
    // argument and reads the stored response.
    model->setServerResponse(xml(resumed));
    EventLog log(*model, {"resume game", "gsid updated", "denomination change"});
    controller->resume();
    // The gsid and the denomination change before the resume event fires, so its listeners already
    // see the new values.
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"gsid updated", "denomination change", "resume game"}));
    // The balance is restated in units of the new denomination: 12345 / 100 / 0.05 = 2469.
    EXPECT_EQ(model->balance(), "2469");
    EXPECT_TRUE(game().inFreeSpins());
    EXPECT_EQ(model->gameAction(), "SPIN");
    // The request type and the game action are separate: the request is a GameResumed, while the
    // model's action reads SPIN.
    EXPECT_EQ(lastSent(), "GameResumed");

    auto first = WebServiceWrapper::instance()->lastRequest();
    // The stored reply is unchanged and still asks for free spins, but they are already running,
    // so no new request replaces the last one.
    controller->resume();
    EXPECT_EQ(WebServiceWrapper::instance()->lastRequest(), first) << "free spins resume once";

    // The GameEnded state takes the controller out of free spins, and the pending END then becomes
    // the game action.
    model->setServerResponse(
        xml(reply("GameResumed", "<response gameState='GameEnded' pendingAct='END'/>")));
    controller->resume();
    EXPECT_FALSE(game().inFreeSpins());
    EXPECT_EQ(model->gameAction(), "END") << "a pending END is sent by itself";
}

TEST_F(ControllerTest, SendResumeOnlyWithoutAGameAction) {
    start(Level::Game);
    // A game action that is already set holds the resume back, so the first call sends nothing.
    // Once the action is cleared, the same call sends GameResumed and sets the action to SPIN.
    model->setGameAction("START");
    game().send_Resume();
    EXPECT_EQ(lastSent(), "");
    model->setGameAction("");
    game().send_Resume();
    EXPECT_EQ(lastSent(), "GameResumed");
    EXPECT_EQ(model->gameAction(), "SPIN");
}

TEST_F(ControllerTest, SendOperationsSetTheGameActionAndTheirParameters) {
    start(Level::Game);
    game().send_Cheat();
    // A cheat has no request type of its own: it goes out as a PlayGame whose action is DEMO.
    EXPECT_EQ(model->gameAction(), "DEMO");
    EXPECT_EQ(lastSent(), "PlayGame");
    controller->send_LoginRequest("player", "secret");
    EXPECT_EQ(model->userName(), "player");
    // The model holds a transformed password of 24 characters, not the six-character text that was
    // passed in.
    EXPECT_EQ(model->password().size(), 24u);
    EXPECT_NE(model->password(), "secret");
    EXPECT_EQ(lastSent(), "UserLogin");
    controller->denomination(0.05);
    // The denomination is passed as a number but kept as text, so its formatting matters to
    // whoever reads it.
    EXPECT_EQ(model->selectedDenomination(), "0.05");
    controller->send_GetConfig("44", "de-DE");
    EXPECT_EQ(lastSent(), "GetConfig");
}

TEST_F(ControllerTest, ElementFactoryMakesItsClassesAndNamesAnUnknownOne) {
    start(Level::Game);
    vuvizodizav::ElementParams params;
    params.target = root;
    std::any made = controller->initElement("ICheat", params);
    auto cheat = std::any_cast<std::shared_ptr<vuvizodizav::ICheat>>(made);
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->isCheating());

    params.name = "menu_mc";
    // std::any_cast needs the exact stored type. The factory stores visual elements as pointers to
    // DisplayObject, so asking for a Menu pointer here would throw, and the real class is checked
    // with a pointer cast afterwards.
    auto menu = std::any_cast<std::shared_ptr<platform::display::DisplayObject>>(
        controller->initElement("Menu", params));
    EXPECT_NE(std::dynamic_pointer_cast<vuvizodizav::ui::Menu>(menu), nullptr);
    // The same params object is reused, so the name and target set for the earlier elements are
    // still in it for the exit button.
    params.label = "LEAVE";
    auto exit = std::any_cast<std::shared_ptr<platform::display::DisplayObject>>(
        controller->initElement("ExitButton", params));
    EXPECT_NE(std::dynamic_pointer_cast<vuvizodizav::ui::ExitButton>(exit), nullptr);
    // An unknown class name ends in an exception, so the caller gets no value back, and the
    // message names the class that was asked for.
    try {
        controller->initElement("ColourMap", params);
        FAIL() << "no error";
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ(e.what(),
                     "The class name ColourMap is not handled, and no element can be initiated, "
                     "a NULL [Object] will be returned");
    }
}

TEST_F(ControllerTest, PlaySoundWithoutABufferedSoundDoesNothing) {
    start(Level::Game);
    // Stores text where a sound is expected, so the spin call covers an entry of the wrong type,
    // while the missing calls cover having no entry.
    vuvizodizav::utils::Buffer::addObject("Sound_spin", "not a sound");
    EXPECT_NO_THROW(controller->playSound("spin", true));
    EXPECT_NO_THROW(controller->playSound("missing"));
    EXPECT_NO_THROW(controller->stopSound("missing"));
}

TEST_F(ControllerTest, ExitWithoutTheServerAnnouncesAndDestroys) {
    start(Level::Game);
    EventLog log(*model, {"exit a game loaded without GameWrapper"});
    // No reply is fed in: this call alone raises the event and gets the root destroyed, and the
    // fake root in turn destroys the controller.
    game().exitGameFun();
    EXPECT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(root->destroyed, 1);
}

}  // namespace
}  // namespace framework_test
