// The event-based pick games' base: the reply as the model reads it, the requests the
// controller makes of it, and the views on a bonus layer of their own on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Display2DLayer.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Info.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/MessageWindow.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Outcome.hpp"

namespace {

namespace sg = vuvizodizav::game::bonusGames::slotGames;
using platform::display::Image;
using platform::display::MovieClip;
using platform::display::TextField;
using platform::display::Texture;
using sg::GameEvent;

// A model whose one asset is a picture pack of the shipped pick games.
class PackModel : public sg::Model {
  protected:
    // Both XML names lead to the same file, so the cache can be asked for one atlas under two
    // descriptions. A name it does not know gives no value, which the model turns into an
    // ArgumentError.
    std::optional<std::string> embeddedAsset(const std::string& name) override {
        const auto dir = std::filesystem::path(ML_ASSETS_DIR) / "embedded" / "mCryptMobile2";
        const char* file = name == "atlas"      ? "AtlasSprite.png"
                           : name == "atlasXml" ? "AtlasSpriteXML.xml"
                           : name == "otherXml" ? "AtlasSpriteXML.xml"
                                                : nullptr;
        if (!file)
            return std::nullopt;
        std::ifstream in(dir / file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

// An outcome view that reveals at once and hands on.
class RevealAtOnce : public sg::Outcome {
  public:
    using Outcome::Outcome;
    // When the result counts as revealed; none: on its start.
    bool holdBack = false;
    // The start of an outcome is meant for the view whose id matches the picked item. Other views,
    // and one that holds back, drop the event here and do not pass it to the base; events of other
    // types go on to it.
    void update(GameEvent& event) override {
        if (event.type() == GameEvent::SHOW_OUTCOME_START) {
            auto* item = dynamic_cast<sg::ClickableObject*>(event.object.get());
            if (item && item->id() == id() && !holdBack)
                reveal();
            return;
        }
        Outcome::update(event);
    }
    // The result is marked available and shown before the controller is told, because
    // showOutcomeComplete may send the next request straight away.
    void reveal() {
        available = true;
        show();
        controller->showOutcomeComplete();
    }
};

// A board of six items with their outcome views, a message window and a credits panel.
class Board : public sg::Display2DLayer {
  public:
    // Board overrides createObjects, which a base constructor could not reach, so boards are made
    // through View::create. By the time the objects are built the painter is already stored, and
    // texture() can use it.
    Board(std::shared_ptr<sg::Model> m, std::shared_ptr<sg::Controller> c,
          std::shared_ptr<platform::gpu::Painter> painter)
        : Display2DLayer(std::move(m), std::move(c)), painter_(std::move(painter)) {}

    std::vector<std::shared_ptr<sg::ClickableObject>> items;
    std::vector<std::shared_ptr<RevealAtOnce>> outcomes;
    std::shared_ptr<sg::Info> info;
    std::shared_ptr<TextField> bonusWin, baseWin;
    std::vector<std::string> heard;

    void update(GameEvent& event) override {
        // Keeps what follows the last dot of the type. Without a dot rfind gives npos, and npos +
        // 1 wraps to 0, so the whole name is kept. It is recorded before the base reacts.
        heard.push_back(event.type().substr(event.type().rfind('.') + 1));
        Display2DLayer::update(event);
    }

  protected:
    void createObjects() override {
        int i = 0;
        // Two runs of ids, so that a level can list one of them (17 to 19) and leave the other
        // alone.
        for (int id : {5, 6, 7, 17, 18, 19}) {
            auto picture = std::make_shared<Image>(texture());
            // The even ones loop their clip, the odd ones play it once.
            auto clip = std::make_shared<MovieClip>(
                std::vector<std::shared_ptr<Texture>>{texture(), texture(), texture()}, 10);
            // Even and odd mean the position in the list, not the id: 5, 7 and 18 loop, while 6,
            // 17 and 19 play once. Three frames at 10 a second last 300 ms.
            auto item = View::create<sg::ClickableObject>(id, model, controller, picture, clip,
                                                          i++ % 2 == 0);
            auto outcome = View::create<RevealAtOnce>(
                id, model, controller,
                std::vector<std::shared_ptr<platform::display::DisplayObject>>{
                    std::make_shared<TextField>(40.f, 20.f)});
            item->setOutcomeImg(outcome);
            // The counter was already raised above, so the first item stands at 60 and the last at
            // 360. With pictures 40 wide, a gap of 20 stays between them.
            item->setX(float(60 * i));
            addChild(item);
            addChild(outcome);
            items.push_back(item);
            outcomes.push_back(outcome);
        }
        baseWin = std::make_shared<TextField>(100.f, 20.f);
        bonusWin = std::make_shared<TextField>(100.f, 20.f);
        info = View::create<sg::Info>(baseWin, bonusWin);
        addChild(info);
        _messageWindow = std::make_shared<sg::MessageWindow>(
            std::make_shared<TextField>(200.f, 40.f), std::make_shared<Image>(texture()));
        addChild(_messageWindow);
    }
    void addEventListeners() override {
        Display2DLayer::addEventListeners();
        // Added on top of the base's own types so that heard also records levels and clicks.
        for (const auto& type : {GameEvent::SHOW_LEVEL, GameEvent::OBJECT_CLICKED})
            listenTo(type);
    }

  private:
    std::shared_ptr<Texture> texture() {
        return Texture::fromPixels(*painter_, platform::gpu::Pixels(40, 40));
    }
    std::shared_ptr<platform::gpu::Painter> painter_;
};

class EventBase : public ::testing::Test {
  protected:
    void SetUp() override {
        adapter->setDisplayFramework(layer);
        layer->start();
        model = sg::Model::create<PackModel>();
        controller = sg::Controller::create<sg::Controller>(model);
        // With this signal in place the game counts as hosted, and its requests land in the list
        // as id/level, such as 7/4, without going over a network.
        model->gameRequestSignal =
            std::make_shared<vuvizodizav::slots::bonus::BonusRequestSignal>();
        model->gameRequestSignal->add([this](pugi::xml_node r) {
            requests.push_back(std::string(r.attribute("objectId").value()) + "/" +
                               r.attribute("bonLevel").value());
        });
    }
    // The board leaves the stage while model and controller still exist, as its views work with
    // both. The controller then goes before the model.
    void TearDown() override {
        if (board)
            board->removeFromParent(true);
        board.reset();
        sg::Controller::releaseInstance();
        sg::Model::releaseInstance();
    }
    // A reply: the response's attributes as XML text.
    void reply(const std::string& response, const std::string& actionType = "PlayGame") {
        // Wraps the attributes in the nesting of a real answer, with 77 as the session. The
        // handler is given the action element itself, not the document around it.
        pugi::xml_document doc;
        doc.load_string(("<action actionType=\"" + actionType +
                         "\"><messages><message><slotGame gsid=\"77\"><response " + response +
                         "/></slotGame></message></messages></action>")
                            .c_str());
        controller->handlerServerResponse(doc.document_element());
    }
    void makeBoard() { board = sg::View::create<Board>(model, controller, painter); }
    void showBoard() {
        if (!board)
            makeBoard();
        layer->stage().addChild(board);
    }
    void step(std::int64_t ms) {
        // Time moves in slices of 10 ms with a frame after each, so timers and animations advance
        // together. A length that is no multiple of 10 is rounded up: 15 gives two slices.
        for (std::int64_t t = 0; t < ms; t += 10) {
            time.advance(10);
            layer->nextFrame();
        }
    }
    std::vector<std::string> events(const std::vector<std::string>& types) { return types; }

    support::ManualTime time{1'000'000};
    std::shared_ptr<platform::gpu::RecordingPainter> painter =
        std::make_shared<platform::gpu::RecordingPainter>();
    std::shared_ptr<platform::display::Layer> layer = std::make_shared<platform::display::Layer>(
        *painter, platform::display::Rect{0, 0, 1136, 640});
    std::shared_ptr<sg::Main> adapter = std::make_shared<sg::Main>();
    std::shared_ptr<PackModel> model;
    std::shared_ptr<sg::Controller> controller;
    std::shared_ptr<Board> board;
    std::vector<std::string> requests;
};

TEST_F(EventBase, TheModelReadsTheLastReplyAndHasDefaultsWithoutOne) {
    EXPECT_EQ("noServerResponse", model->actionType());
    EXPECT_EQ("", model->gameState());
    EXPECT_EQ("", model->subGame());
    EXPECT_EQ(0, model->bonusLevel());
    // 1 without any reply, yet 0 once a reply has come that lacks the attribute, as checked below.
    EXPECT_EQ(1, model->bonMultNum());

    reply(R"(gameState="BonusGameSelectionPending" bonLevel="3.7" bonValue="2" bonWin="8600" )"
          R"(baseWin="300" bonCurrWin="1500.9" pendingAct="X" credits="12000")");
    EXPECT_EQ("PlayGame", model->actionType()) << "from the action passed alone";
    EXPECT_EQ(3, model->bonusLevel()) << "integers drop the fraction";
    EXPECT_EQ(0, model->bonMultNum()) << "a reply without it";
    EXPECT_DOUBLE_EQ(1500.9, model->bonusCurrentWin());
    EXPECT_DOUBLE_EQ(12000, model->credits()) << "credits anywhere in the reply";
    EXPECT_EQ("X", model->pendingAction());

    // Here the action sits inside another root element, so its type has to be searched for. The
    // level shows that the new reply has replaced the old one.
    pugi::xml_document whole;
    whole.load_string(
        R"(<reply><action actionType="GameResumed"><response bonLevel="2"/></action></reply>)");
    controller->handlerServerResponse(whole.document_element());
    EXPECT_EQ("GameResumed", model->actionType()) << "from the first action inside";
    EXPECT_EQ(2, model->bonusLevel());
}

TEST_F(EventBase, OneModelAndOneControllerAtATime) {
    try {
        // The constructor itself refuses while the fixture's model is registered, so even
        // bypassing create cannot make a second one.
        PackModel second;
        ADD_FAILURE() << "a second model";
    } catch (const platform::core::ArgumentError& e) {
        EXPECT_STREQ("Invalid Singleton access.  Use [Model].instance.", e.what());
    }
    try {
        sg::Controller second(model);
        ADD_FAILURE() << "a second controller";
    } catch (const platform::core::ArgumentError& e) {
        EXPECT_STREQ("Invalid Singleton access.  Use Controller.instance.", e.what());
    }
    // Releasing takes away the registration, not the objects: the fixture still holds the old
    // model when the next one is created.
    sg::Controller::releaseInstance();
    sg::Model::releaseInstance();
    EXPECT_FALSE(sg::Model::instance());
    // The ended game's objects may linger; the next game still makes its own.
    auto next = sg::Model::create<PackModel>();
    EXPECT_EQ(next, sg::Model::instance());
    controller = sg::Controller::create<sg::Controller>(next);
    // The fixture now holds the new pair, and its teardown releases that one.
    model = next;
}

// When each play state asks for its next step: at once, after the reveal, or not at all.
TEST_F(EventBase, RepliesAskForTheNextStepWhenTheirStateSays) {
    struct Case {
        const char* response;
        const char* actionType;
        // Both are the full request list at their moment, not the difference. Two entries after
        // the reveal thus mean one sent at once and one more after the reveal.
        std::vector<std::string> atOnce, afterReveal;
    };
    // An advance asks at once on level 0 and waits for the reveal on level 2. A collect waits
    // after a live play but asks at once on a resume. A selection asks at neither point, as the
    // player has to choose.
    const Case cases[] = {
        {R"(gameState="BonusGameAdvancePending" bonLevel="0")",
         "PlayGame",
         {"0/0"},
         {"0/0", "0/0"}},
        {R"(gameState="BonusGameAdvancePending" bonLevel="2" subGame="ADVANCE")",
         "PlayGame",
         {},
         {"0/0"}},
        {R"(gameState="BonusGameCollectPending" bonLevel="1" subGame="COLLECT")",
         "PlayGame",
         {},
         {"0/0"}},
        {R"(gameState="BonusGameCollectPending" bonLevel="1")",
         "GameResumed",
         {"0/0"},
         {"0/0", "0/0"}},
        {R"(gameState="BonusGameAdvancePending" bonLevel="2")", "GameResumed", {}, {"0/0"}},
        {R"(gameState="BonusGameSelectionPending" bonLevel="1")", "PlayGame", {}, {}},
    };
    for (const auto& c : cases) {
        requests.clear();
        reply(c.response, c.actionType);
        EXPECT_EQ(c.atOnce, requests) << c.response << " " << c.actionType;
        // Called directly in place of a view that has finished its reveal, since no board exists
        // in this test.
        controller->showOutcomeComplete();
        EXPECT_EQ(c.afterReveal, requests) << c.response << " " << c.actionType;
    }
    EXPECT_FALSE(model->waitingForResponse) << "hosted, nothing waits";
    EXPECT_EQ("77", model->gsid) << "a resume takes the session";
}

TEST_F(EventBase, APickAsksWithItsIdAtTheLevelAndOutcomesCarryTheirValue) {
    // The board is never put on the stage; the controller just needs an item with an id. Index 2
    // is id 7, which with level 4 gives the request 7/4.
    makeBoard();
    reply(R"(gameState="BonusGameSelectionPending" bonLevel="4" subGame="SelectionBonus")");
    std::vector<std::pair<std::string, int>> outcomes;
    auto heard = model->addEventListener(GameEvent::SHOW_OUTCOME_START, [&](auto& e) {
        auto& g = static_cast<GameEvent&>(e);
        outcomes.emplace_back(g.outcome, g.value);
    });
    controller->objectClicked(board->items[2]);
    EXPECT_EQ((std::vector<std::string>{"7/4"}), requests);
    EXPECT_EQ(board->items[2], model->objectClicked());
    EXPECT_TRUE(model->animating);
    // A multiplier carries bonValue, here 3, and not the 900 of its win. The bonus after it
    // carries its win with the fraction dropped, so 1500.9 becomes 1500.
    reply(
        R"(gameState="BonusGameSelectionPending" bonLevel="4" subGame="MULTIPLIER" bonValue="3" bonCurrWin="900")");
    reply(
        R"(gameState="BonusGameSelectionPending" bonLevel="4" subGame="BONUS" bonCurrWin="1500.9")");
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"MULTIPLIER", 3}, {"BONUS", 1500}}),
              outcomes);
    // The hosted request is the bare request element of the play body.
    const auto sent = controller->lastEnvelope->select_node("//request").node();
    EXPECT_STREQ("BONUS", sent.attribute("action").value());
    // The order of the attributes is part of the expected request, with lin in front.
    EXPECT_STREQ("lin", sent.first_attribute().name());
}

TEST_F(EventBase, AMessageHidesAfterItsOwnDurationAndANewOneCancelsTheOld) {
    int hides = 0;
    auto heard = model->addEventListener(GameEvent::HIDE_MESSAGE, [&](auto&) { ++hides; });
    controller->showMessage("stays");
    step(10'000);
    EXPECT_EQ(0, hides) << "without a duration it stays";
    // Shown at 0 s with its hide due at 5 s. The second message comes at 1 s and is due at 3 s, so
    // 1990 ms later nothing is hidden yet and 20 ms more bring the one hide.
    controller->showMessage("five", 5);
    step(1000);
    controller->showMessage("two", 2);
    step(1990);
    EXPECT_EQ(0, hides);
    step(20);
    EXPECT_EQ(1, hides) << "2 s after the second";
    // Runs past the 5 s of the first message, whose hide would have raised the count to 2.
    step(5000);
    EXPECT_EQ(1, hides) << "the first one's hide was dropped";

    controller->showMessage("resumed", 2);
    // Released while a hide is still due in 2 s. The 3 s that follow show that the pending call
    // went with the controller.
    sg::Controller::releaseInstance();
    step(3000);
    EXPECT_EQ(1, hides) << "a released controller's calls do not run";
    sg::Model::releaseInstance();
    // A new pair replaces the released one, so the fixture again has a registered model and
    // controller to take down.
    model = sg::Model::create<PackModel>();
    controller = sg::Controller::create<sg::Controller>(model);
}

TEST_F(EventBase, AResumeInSelectionShowsItsLevelAndTheResumedMessage) {
    std::vector<std::string> seen;
    auto a = model->addEventListener(GameEvent::SHOW_LEVEL, [&](auto& e) {
        auto& g = static_cast<GameEvent&>(e);
        seen.push_back("level " + std::to_string(g.value) + (g.resume ? " resumed" : ""));
    });
    auto b = model->addEventListener(
        GameEvent::SHOW_MESSAGE, [&](auto& e) { seen.push_back(static_cast<GameEvent&>(e).text); });
    auto c =
        model->addEventListener(GameEvent::HIDE_MESSAGE, [&](auto&) { seen.push_back("hide"); });
    // One resumed reply must give the level first, marked as resumed, and then the message. The
    // two steps put the checks on either side of the message's 2 s.
    reply(R"(gameState="BonusGameSelectionPending" bonLevel="3")", "GameResumed");
    step(1990);
    EXPECT_EQ((std::vector<std::string>{"level 3 resumed", "GAME RESUMED"}), seen);
    step(20);
    EXPECT_EQ("hide", seen.back());
    EXPECT_TRUE(requests.empty());
}

TEST_F(EventBase, EnvelopesFollowThePlayModeAndCarryTheTokens) {
    model->playMode = "Money";
    // The envelope depends on both the mode and the action: a play for money goes into ExecuteXml,
    // while a login stays in PreExecuteXml even then, and so does a play for fun.
    auto envelope = controller->createMessage("PlayGame");
    EXPECT_STREQ("ExecuteXml", envelope->document_element().name());
    EXPECT_EQ("/ExecuteXml", controller->URLSuffix());
    pugi::xml_node action = envelope->select_node("/ExecuteXml/xmlElement/action").node();
    EXPECT_STREQ("PlayGame", action.attribute("actionType").value());
    EXPECT_STREQ("en-GB", action.attribute("lang").value());
    std::vector<std::string> order;
    // The children are compared as a list because their order matters here, not just their
    // presence.
    for (auto child : action.children())
        order.push_back(child.name());
    EXPECT_EQ((std::vector<std::string>{"messages", "error", "creditBalance"}), order);
    EXPECT_STREQ("Main", action.select_node("messages/message").node().attribute("type").value());
    EXPECT_STREQ("PreExecuteXml",
                 controller->createMessage("UserLogin")->document_element().name());
    model->playMode = "Fun";
    EXPECT_STREQ("PreExecuteXml", controller->createMessage("PlayGame")->document_element().name());

    // Sending is what adds the tokens. The user token is made by now, while the game-instance
    // token is left out for as long as the model has none.
    controller->bonusGameAdvancePending();
    pugi::xml_node sent = controller->lastEnvelope->select_node("//action").node();
    EXPECT_FALSE(sent.attribute("ugiToken")) << "no game-instance token yet";
    const std::string token = sent.attribute("uToken").value();
    EXPECT_EQ(36u, token.size());
    EXPECT_EQ(std::string::npos, token.find_first_of("ABCDEF")) << "lower case";
    model->ugiToken = "g1";
    // The second send must repeat the same user token and, now that the model has a game-instance
    // token, carry that as well.
    controller->sendPlayGame();
    sent = controller->lastEnvelope->select_node("//action").node();
    EXPECT_EQ(token, sent.attribute("uToken").value()) << "made once and kept";
    EXPECT_STREQ("g1", sent.attribute("ugiToken").value());
    EXPECT_STREQ("slotGame", sent.select_node("messages/message").node().first_child().name());
}

TEST_F(EventBase, AssetsAreBuiltOncePerNameAndAnUnknownNameFails) {
    auto atlas = model->getAtlas("atlas", "atlasXml");
    ASSERT_TRUE(atlas);
    // Once an atlas is built its name alone finds it, and the XML name of a later call has no
    // effect.
    EXPECT_EQ(atlas, model->getAtlas("atlas", "otherXml")) << "cached under the atlas alone";
    EXPECT_EQ(atlas, model->gameAtlases.at("atlas"));
    EXPECT_EQ(model->getTexture("atlas"), model->getTexture("atlas"));
    EXPECT_THROW(model->getTexture("nothing"), platform::core::ArgumentError);
}

TEST_F(EventBase, TheRootViewAsksForTheFirstStepOnlyForAFreshBonusOrALevelZeroResume) {
    struct Case {
        const char* response;
        const char* actionType;
        std::size_t requests;
    };
    // No reply means a fresh bonus, which asks for its first step. A resume asks on level 0 and
    // stays quiet in a selection on level 2.
    for (const auto& c :
         {Case{nullptr, "", 1},
          Case{R"(gameState="BonusGameAdvancePending" bonLevel="0")", "GameResumed", 1},
          Case{R"(gameState="BonusGameSelectionPending" bonLevel="2")", "GameResumed", 0}}) {
        if (c.response)
            reply(c.response, c.actionType);
        // Handling the reply may itself have sent something, so the list is emptied to count just
        // what showing the board adds.
        requests.clear();
        showBoard();
        EXPECT_EQ(c.requests, requests.size()) << (c.response ? c.response : "no reply");
        board->removeFromParent(true);
        board.reset();
        // Without this the next case would start with the reply of the one before.
        model->clearServerResponse();
    }
}

// An item's reveal waits for its outcome and 900 ms of shaking: it comes at the first 90 ms
// tick when both hold.
TEST_F(EventBase, APickedItemShakesUntilItsOutcomeAndNineHundredMilliseconds) {
    showBoard();
    reply(R"(gameState="BonusGameSelectionPending" bonLevel="1" subGame="SelectionBonus")");
    // The ticks fall at multiples of 90 ms. An outcome at 300 has to wait for the tenth tick at
    // 900; one at 2000 has missed the tick at 1980 and is noticed at 23 * 90 = 2070.
    for (const auto& [outcomeAt, revealAt] : {std::pair{300, 900}, std::pair{2000, 2070}}) {
        auto item = board->items[0];
        auto outcome = board->outcomes[0];
        // Both rounds use the same item, so it is armed again here, and its outcome is made
        // unavailable and held back until the test reveals it by hand.
        item->init();
        outcome->available = false;
        outcome->holdBack = true;
        item->pick();
        EXPECT_FALSE(item->touchable());
        EXPECT_TRUE(item->shaking());
        EXPECT_FALSE(board->items[1]->shaking()) << "only the picked one";
        int revealedAt = -1;
        // The first slice without shaking is the moment of the reveal. The loop ends at 3 s, and a
        // reveal that never came would leave -1.
        for (int t = 10; t <= 3000 && revealedAt < 0; t += 10) {
            step(10);
            if (t == outcomeAt)
                outcome->reveal();
            if (!item->shaking())
                revealedAt = t;
        }
        EXPECT_EQ(revealAt, revealedAt) << "outcome at " << outcomeAt;
        EXPECT_FALSE(model->animating) << "a looping clip reports at once";
    }
}

TEST_F(EventBase, AOneShotClipReportsTheEndOfItsAnimationWhenItEnds) {
    showBoard();
    // Index 1 has a clip that plays once, unlike the looping one at index 0, which reports as soon
    // as the item is revealed.
    auto item = board->items[1];
    int ended = 0;
    auto heard = model->addEventListener(GameEvent::ANIMATION_COMPLETE, [&](auto&) { ++ended; });
    item->pick();
    reply(R"(gameState="BonusGameSelectionPending" bonLevel="1" subGame="BONUS" bonCurrWin="5")");
    // The outcome arrives right after the pick, so the 900 ms of shaking decide. The clip then
    // needs 300 ms, which the next 400 ms cover.
    step(900);
    EXPECT_FALSE(item->shaking());
    EXPECT_EQ(0, ended) << "the clip plays first";
    step(400);
    EXPECT_EQ(1, ended);
    EXPECT_FALSE(model->animating);
    step(400);
    // After its end the clip stays on the board, dimmed to half.
    EXPECT_NEAR(0.5, item->animation->alpha(), 0.01);
}

TEST_F(EventBase, LevelsReArmTheListedItemsAndAResumeTakesItsItem) {
    showBoard();
    // Everything is switched off first, so an item that can be touched afterwards must have been
    // armed by showing the level.
    for (auto& item : board->items)
        item->setTouchable(false);
    reply(R"(gameState="BonusGameSelectionPending" bonLevel="2" bonObject="17;18;19")");
    controller->showLevel(2);
    // The listed ids are exactly those from 17 up, so one comparison checks the armed items and
    // the others alike.
    for (const auto& item : board->items)
        EXPECT_EQ(item->id() >= 17, item->touchable()) << item->id();
    for (auto& item : board->items)
        item->setTouchable(false);
    reply(R"(gameState="BonusGameSelectionPending" bonLevel="2" bonObject="")");
    controller->showLevel(2);
    for (const auto& item : board->items)
        EXPECT_FALSE(item->touchable()) << "an empty list re-arms none";
    EXPECT_EQ("SHOW_LEVEL", board->heard.back()) << "the root view hears it after its items";

    // The item is armed again first, so that its loss of touch below comes from the resumed
    // outcome and not from the loop above.
    board->items[0]->init();
    // The item is found by its id: 5 is the one at index 0. It ends as a pick would leave it, with
    // its clip stopped and dimmed and its outcome showing, while its neighbour's outcome stays
    // hidden.
    controller->resumeOutcome(5, "BONUS", 100);
    EXPECT_FALSE(board->items[0]->touchable());
    EXPECT_FALSE(board->items[0]->animation->isPlaying());
    EXPECT_FLOAT_EQ(0.3f, board->items[0]->animation->alpha());
    EXPECT_TRUE(board->outcomes[0]->visible());
    EXPECT_FALSE(board->outcomes[1]->visible());
}

TEST_F(EventBase, TheCreditsPanelShowsFromTheFirstLevelWithItsAmountsGrouped) {
    showBoard();
    reply(R"(bonWin="1234567" baseWin="abc" credits="500")");
    GameEvent ready(GameEvent::GAME_READY);
    // Sent by hand to make the panel read the reply. It fills in the amounts, but visibility
    // depends on a level being shown.
    model->dispatchEvent(ready);
    EXPECT_FALSE(board->info->visible()) << "refreshed, still hidden";
    EXPECT_EQ("1.234.567", board->bonusWin->text());
    EXPECT_EQ("", board->baseWin->text()) << "no number shows nothing";
    controller->showLevel(1);
    EXPECT_TRUE(board->info->visible());
}

TEST_F(EventBase, TheMessageWindowFadesInAndGoesAtOnce) {
    showBoard();
    auto window = board->messageWindow();
    EXPECT_FALSE(window->visible());
    controller->showMessage("hello");
    EXPECT_EQ("hello", window->textField()->text());
    // Half way through the fade the opacity lies between its ends; 350 ms after the message it has
    // reached 1.
    step(150);
    EXPECT_GT(window->alpha(), 0.3f);
    EXPECT_LT(window->alpha(), 1.f);
    step(200);
    EXPECT_FLOAT_EQ(1, window->alpha());
    controller->hideMessage();
    EXPECT_FALSE(window->visible()) << "at once";
    // Shown again right after hiding, so a window that had kept its old opacity would fail the
    // check below.
    controller->showMessage("again");
    EXPECT_TRUE(window->visible());
    EXPECT_LT(window->alpha(), 0.1f) << "from 0 again";
    // The window leaves the stage together with its board, and a message sent afterwards must not
    // bring it back.
    board->removeFromParent();
    controller->showMessage("gone");
    EXPECT_FALSE(window->parent()) << "off the stage it is done";
    EXPECT_FALSE(window->textField()) << "and lets its text go";
}

TEST_F(EventBase, StandaloneTheGameFillsTheHeightAndIsCentred) {
    // Standalone mode and the game's own size are set before the board is shown, and the stage
    // size changes after it, so the board has to follow the resize.
    model->isStandalone = true;
    model->gameWidth = 1280;
    model->gameHeight = 1024;
    showBoard();
    layer->stage().setStageSize(1920, 1080);
    // The height decides: 1080 / 1024 = 1.0546875. The width becomes 1280 * 1.0546875 = 1350, and
    // the rest is split evenly, (1920 - 1350) / 2 = 285 on the left.
    EXPECT_FLOAT_EQ(1.0546875f, board->scaleX());
    EXPECT_FLOAT_EQ(1.0546875f, board->scaleY());
    EXPECT_FLOAT_EQ(1350, layer->stage().stageWidth());
    EXPECT_FLOAT_EQ(1080, layer->stage().stageHeight());
    EXPECT_FLOAT_EQ(285, layer->viewport().x);
    EXPECT_FLOAT_EQ(1350, layer->viewport().width);
    EXPECT_FLOAT_EQ(1080, layer->viewport().height);
}

TEST_F(EventBase, AClickCallsItsHandlerUntilUnbound) {
    showBoard();
    auto view = sg::View::create<sg::View>(model, controller);
    auto quad =
        std::make_shared<Image>(Texture::fromPixels(*painter, platform::gpu::Pixels(50, 50)));
    view->addChild(quad);
    // Moved clear of the board's items, which end at 400. The quad covers 700 to 750, so a tap at
    // 720, 20 hits it.
    view->setX(700);
    layer->stage().addChild(view);
    std::vector<int> got;
    // The values bound with the click come back to the handler as std::any. any_cast throws unless
    // the type is exactly int, so the 42 must arrive unconverted.
    view->click([&](const std::vector<std::any>& p) { got.push_back(std::any_cast<int>(p[0])); },
                {42});
    // A touch that begins and ends on the same point is what counts as a click.
    auto tap = [&] {
        layer->injectTouch(1, platform::display::TouchPhase::BEGAN, 720, 20);
        layer->injectTouch(1, platform::display::TouchPhase::ENDED, 720, 20);
    };
    tap();
    EXPECT_EQ(std::vector<int>{42}, got);
    // The second tap lands on the same spot, so the unchanged list can come from nothing but the
    // unbinding.
    view->unbind("click");
    tap();
    EXPECT_EQ(std::vector<int>{42}, got);
    view->removeFromParent(true);
}

}  // namespace
