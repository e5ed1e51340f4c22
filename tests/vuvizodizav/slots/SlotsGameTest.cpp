/*
 * Takes the sample game through its life as the lobby sees it: creation, start, failed starts,
 * drawing, settings, idling, bridge signals and teardown. The fixture makes games on one recording
 * painter and one lobby context; the tests start them on the rig's manual clock and read the
 * results from the game's models, from signals and from the painter's log. To break or change a
 * configuration, a test maps an extra command to the ConfigureUI signal before the start. The
 * managed element and the model instance are static, so one game has to end before the next is
 * made. The last test stands apart and compares the configuration's mapping tables with the
 * expected order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx7/A3D/Views/A3D.hpp"
#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/config/SlotsConfig.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace {

using platform::gpu::RecordingPainter;
using Op = RecordingPainter::Op;
using vuvizodizav::slots::SlotsGame;
using vuvizodizav::slots::SlotsGameSettingsVO;
namespace sig = vuvizodizav::slots::intern::signal;

// A lobby's context as far as the game reaches into it: the bridge signals it shares.
std::shared_ptr<platform::inject::Context> lobbyContext() {
    auto context = platform::inject::Context::create();
    auto& in = context->injector();
    // The commands a game hooks onto these signals have to go with the game, while the signals
    // stay with the lobby; the bridge test checks this on LevelUpdated.
    in.mapSingleton<sig::menu::LevelUpdated>();
    in.mapSingleton<sig::MaxBetOfPlayingGameUpdated>();
    in.mapSingleton<sig::menu::UpdateSettingsInsideGame>();
    context->initialize();
    return context;
}

// googletest builds a new fixture for each test, so the rig, painter and lobby start fresh. Games
// do not: a test that makes several has to end each one itself.
class SlotsGameTest : public ::testing::Test {
  protected:
    // The defaults give a game from the catalogue with follow-me on. The player's bet of 20 on
    // line "5" is what the start test later finds as 100 bet credits, and the last constructor
    // argument, 500, as the maximum bet.
    std::shared_ptr<SlotsGame> make(std::string id = "44", bool followMe = true) {
        auto settings = std::make_shared<SlotsGameSettingsVO>(true, true, true, followMe, 500);
        settings->setPlayerBet(20);
        settings->setPlayerLine("5");
        return SlotsGame::create(proxy, std::move(id), nullptr, std::nullopt, "lobby-token",
                                 settings, lobby);
    }
    // What one frame drew, as names: the marker quad of each layer (the layers' own content,
    // batched with it or not, is passed over) and the 3D pass.
    std::vector<std::string> frame() {
        // The log is emptied first, so the result covers just the one frame run next. An empty
        // result means that nothing was drawn, not even a clear.
        painter.clear();
        rig.frames(1);
        std::vector<std::string> out;
        // Merges neighbours only: two meshes in a row give one "mesh", but a layer drawn again
        // after another one shows up twice. The order of the layers and any split between them
        // stay visible this way.
        auto add = [&out](const char* name) {
            if (out.empty() || out.back() != name)
                out.push_back(name);
        };
        for (const Op& op : painter.ops()) {
            // Pushed directly, past the merging, so two clears in one frame would appear as two
            // entries.
            if (op.kind == Op::Clear) {
                out.push_back("clear");
            } else if (op.kind == Op::Mesh) {
                // The reels and any model in the view draw as one 3D pass.
                add("mesh");
            } else {
                for (const auto& quad : painter.quads(painter.calls()[op.index])) {
                    // One corner is enough, because a marker quad is made with a single colour.
                    const auto& v = quad.v[0];
                    // Packs the channels as 0xRRGGBB, so red 255 with green and blue 0 gives
                    // 0xFF0000. The casts widen the bytes before the shifts. Colours that match no
                    // case add no name.
                    switch ((std::uint32_t(v.r) << 16) | (std::uint32_t(v.g) << 8) | v.b) {
                        case 0xFF0000:
                            add("background");
                            break;
                        case 0x00FF00:
                            add("ui");
                            break;
                        case 0x0000FF:
                            add("bonus");
                            break;
                    }
                }
            }
        }
        return out;
    }
    // Something to see on each layer and one model in the 3D view.
    void fill(SlotsGame& game) {
        // The three colours have to match the cases in frame(); a marker in another colour would
        // go unnoticed there.
        game.backgroundLayer()->stage().addChild(
            std::make_shared<platform::display::Quad>(10.f, 10.f, 0xFF0000));
        game.uiLayer()->stage().addChild(
            std::make_shared<platform::display::Quad>(10.f, 10.f, 0x00FF00));
        game.display2DBonus()->stage().addChild(
            std::make_shared<platform::display::Quad>(10.f, 10.f, 0x0000FF));
        // Comes from the shared buffer, so the game must have been started first. If the model is
        // missing, the assertion leaves only this helper.
        auto model = vuvizodizav::utils::Buffer::getObjectByKey("AWD_reel3dColor")
                         .object<platform::scene3d::ObjectContainer3D>();
        ASSERT_TRUE(model);
        game.view3D()->scene().addChild(model);
    }

    slots_test::SlotGameRig rig;
    RecordingPainter painter;
    // Keeps using the painter declared above it, which therefore has to be constructed first and
    // destroyed last.
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1024, 768);
    std::shared_ptr<platform::inject::Context> lobby = lobbyContext();
};

// Checks the same game before and after the start. The lobby's settings, the name and the device's
// suffix are there right after creation; the configuration's part, such as win lines, credits and
// info pages, is read once the start has run.
TEST_F(SlotsGameTest, ComesUpAsAFrameworkGameWithTheLobbysSettings) {
    auto game = make();
    auto model = game->slotsModel();
    EXPECT_EQ(game.get(), vuvizodizav::managers::GameManager::managedElement());
    EXPECT_EQ("FestolinP", game->name());
    EXPECT_EQ("Money", model->playMode());
    EXPECT_EQ("slotGame", model->gameType());
    EXPECT_EQ(500, model->maxBet());
    EXPECT_EQ(model->deviceInfo().suffix, model->sufix()) << "no suffix given: the device's";
    const auto& settings = *game->gameSettingsModel();
    EXPECT_EQ("44", settings.gameId());
    EXPECT_EQ(20, settings.playerBet());
    EXPECT_EQ("5", settings.playerLine());
    // A game counts as failed until its start has succeeded, so one that ends early needs no extra
    // mark.
    EXPECT_TRUE(game->error());

    ASSERT_TRUE(rig.start(*game));
    EXPECT_FALSE(game->error());
    EXPECT_TRUE(model->standAlone()) << "hosted, the game still runs on its own";
    EXPECT_EQ(1024, game->designWidth());
    EXPECT_EQ(768, game->designHeight());
    EXPECT_TRUE(game->context()->initialized());
    EXPECT_EQ(lobby, game->context()->parent());
    // The configuration asks for the tilt camera and the player's follow-me is on.
    EXPECT_TRUE(settings.followMe());
    // The tilt camera's limits on the controller show that it was really set up, beyond the
    // setting being on.
    EXPECT_EQ(-10.f, game->cameraController()->minPanAngle());
    EXPECT_EQ(0.f, game->cameraController()->maxTiltAngle());
    // The rules' models from the configuration: all lines selected at the player's bet.
    auto& in = game->context()->injector();
    auto winLines = in.getInstance<vuvizodizav::slots::intern::model::winLine::WinLinesModel>();
    // All five lines are selected, so the line id is "5" and the bet comes to 5 lines times 20
    // credits, the 100 expected below.
    EXPECT_EQ(5u, winLines->length());
    EXPECT_EQ("5", winLines->actualWinLineId());
    EXPECT_EQ(
        100,
        in.getInstance<vuvizodizav::slots::intern::model::credits::CreditModel>()->betCredits());
    EXPECT_EQ("Welcome! Good luck!",
              in.getInstance<vuvizodizav::slots::intern::model::message::MessagesModel>()
                  ->currentGameStateMessage());
    auto info = in.getInstance<vuvizodizav::slots::intern::model::info::InfoModel>();
    ASSERT_TRUE(info->infoVO());
    EXPECT_EQ(3u, info->infoVO()->infoStates.size());
    EXPECT_EQ(2u, info->symbolVOCollection().size()) << "the paytable page's symbols have tips";
    EXPECT_TRUE(info->tipInfoVO());
    game->destroyGame();
}

// The configuration of this game does ask for the tilt camera, as the test above shows, so it is
// the player's setting that decides here.
TEST_F(SlotsGameTest, FollowMeOffKeepsTheTiltCameraOffForTheGame) {
    auto game = make("44", false);
    ASSERT_TRUE(rig.start(*game));
    EXPECT_FALSE(game->gameSettingsModel()->followMe());
    game->destroyGame();
}

// The game has no name as soon as it is created, but the failure is announced only when the clock
// moves. That leaves the caller time to attach its listener after create() returns.
TEST_F(SlotsGameTest, AnIdOutsideTheCatalogueFailsTheStartCleanly) {
    auto game = make("999999");
    EXPECT_EQ("", game->slotsModel()->gameName());
    int ended = 0;
    game->gameDestroyed.add([&] { ++ended; });
    // One tick is enough and rig.start() is not involved: the game ends by itself, without a call
    // to destroyGame().
    rig.time.advance(1);
    EXPECT_EQ(1, ended);
    EXPECT_TRUE(game->error());
    EXPECT_EQ(0u, rig.server.requestCount()) << "nothing is asked of the server";
    EXPECT_FALSE(vuvizodizav::mvc::Model::instance());
}

// A reader that fails, as the UI reader does on a broken configuration.
struct FailingReader : platform::inject::Command {
    // The exception has to be turned into a failed start inside the game; the test expects
    // rig.start() to return false, not to throw.
    void execute() override { throw std::runtime_error("no uiContainer in the configuration"); }
};

TEST_F(SlotsGameTest, AConfigurationReaderErrorIsAFailedStart) {
    auto game = make();
    // Adds a command to a signal the game dispatches while it starts, so the mapping has to be
    // made between make() and rig.start().
    game->context()->commandMap().map<sig::config::ConfigureUI>().toCommand<FailingReader>();
    int ended = 0;
    game->gameDestroyed.add([&] { ++ended; });
    EXPECT_FALSE(rig.start(*game, false));
    // The game announces its end exactly once, and the test makes no destroyGame() call of its
    // own.
    EXPECT_EQ(1, ended);
    EXPECT_TRUE(game->error()) << "the lobby treats the game as failed";
    EXPECT_FALSE(vuvizodizav::managers::GameManager::managedElement());
}

// Swaps in a configuration without reels and symbols once the UI is read.
struct DropReels : platform::inject::Command {
    // Takes the model when the command is built. The commands derived from this one inherit it and
    // replace only execute().
    explicit DropReels(platform::inject::Injector& in)
        : model(in.getInstance<vuvizodizav::slots::intern::model::ISlotsModelIOS>()) {}
    void execute() override {
        // append_copy makes a deep copy of the root element, so the edits below leave the old
        // document as it was. The game sees them once setGameConfig() puts the new document in
        // place.
        auto doc = std::make_shared<pugi::xml_document>();
        doc->append_copy(model->gameConfig()->document_element());
        // The inner loop is a search followed by at most one removal: its step sets n to a null
        // node, which ends it. A name that is not found gives a null node at once and is skipped,
        // and only the first element of a name is removed.
        for (const char* name : {"reels", "symbols"})
            for (pugi::xml_node n = doc->find_node(
                     [&](pugi::xml_node e) { return std::string_view(e.name()) == name; });
                 n; n = pugi::xml_node())
                n.parent().remove_child(n);
        model->setGameConfig(doc);
    }
    std::shared_ptr<vuvizodizav::slots::intern::model::ISlotsModelIOS> model;
};

// Both missing parts have to be named in one message, reels before symbols, so whoever reads the
// trace learns everything at once.
TEST_F(SlotsGameTest, AConfigurationLackingWhatTheGameNeedsReturnsToTheLobbyNamingIt) {
    auto game = make();
    game->context()->commandMap().map<sig::config::ConfigureUI>().toCommand<DropReels>();
    EXPECT_FALSE(rig.start(*game, false));
    EXPECT_TRUE(game->error());
    EXPECT_FALSE(vuvizodizav::managers::GameManager::managedElement());
    int named = 0;
    // Adds 1 for each trace line containing the text, since the comparison is done before the
    // addition. The expected 1 thus also rules out a repeated message.
    for (const auto& l : rig.trace.lines)
        named += l.text.find("missing reels; missing symbols") != std::string::npos;
    EXPECT_EQ(1, named);
}

// Takes the spin button's layout record out once the panel is built from it.
struct DropSpinRecord : DropReels {
    using DropReels::DropReels;
    void execute() override {
        auto doc = std::make_shared<pugi::xml_document>();
        doc->append_copy(model->gameConfig()->document_element());
        // Tests the tag as well as the name, because another kind of element could also be called
        // spin. pugixml gives an empty string for a missing attribute, so buttons without a name
        // are passed over.
        pugi::xml_node spin = doc->find_node([](pugi::xml_node e) {
            return std::string_view(e.name()) == "button" &&
                   std::string_view(e.attribute("name").value()) == "spin";
        });
        spin.parent().remove_child(spin);
        model->setGameConfig(doc);
    }
};

// Here the message has to name both the control and the layer where it was expected. The rest
// matches the other failed starts: an error is set and no managed element is left.
TEST_F(SlotsGameTest, APanelControlWithoutItsLayoutRecordReturnsToTheLobbyNamingIt) {
    auto game = make();
    game->context()->commandMap().map<sig::config::ConfigureUI>().toCommand<DropSpinRecord>();
    EXPECT_FALSE(rig.start(*game, false));
    EXPECT_TRUE(game->error());
    EXPECT_FALSE(vuvizodizav::managers::GameManager::managedElement());
    int named = 0;
    for (const auto& l : rig.trace.lines)
        named +=
            l.text.find("missing the layout record of spin in the menu layer") != std::string::npos;
    EXPECT_EQ(1, named);
}

// Follows the drawn frames through the two modes. In ui mode the background lies under the 3D
// pass, with the ui and bonus layers over it; in bonus mode nothing but the bonus layer is drawn.
TEST_F(SlotsGameTest, DrawsItsLayersAroundThe3DViewAndSwitchesModes) {
    auto game = make();
    ASSERT_TRUE(rig.start(*game));
    fill(*game);
    const std::vector<std::string> uiFrame = {"clear", "background", "mesh", "ui", "bonus"};
    const std::vector<std::string> bonusFrame = {"clear", "bonus"};
    EXPECT_EQ(uiFrame, frame());
    // Counted over one more frame: the layers and the 3D pass share a single present, though they
    // draw separately.
    const auto presents = proxy->presents();
    EXPECT_EQ(uiFrame, frame());
    EXPECT_EQ(presents + 1, proxy->presents()) << "one present per frame";

    auto& in = game->context()->injector();
    auto info = in.getInstance<vuvizodizav::slots::intern::model::info::InfoModel>();
    int tipsClosed = 0;
    // Counts how often open tips are told to close. A dispatch of false adds one even when the
    // mode does not change, and true adds none, so the count goes from 1 to 2 and stays there.
    info->menuOnScreenSignal.add([&tipsClosed] { ++tipsClosed; });
    in.getInstance<sig::GameVisible>()->dispatch(false);
    EXPECT_FALSE(info->tipEnabled()) << "no symbol tips under a bonus";
    EXPECT_EQ(1, tipsClosed);
    EXPECT_EQ("bonus", game->mode());
    EXPECT_EQ(bonusFrame, frame());
    EXPECT_TRUE(game->display2DBonus()->isStarted());
    EXPECT_FALSE(game->uiLayer()->isStarted()) << "no touches reach the game under the bonus";
    EXPECT_FALSE(game->uiLayer()->stage().visible());
    EXPECT_FALSE(game->view3D()->visible());

    // Going to the background and back during the bonus: still only the bonus runs.
    game->deactivate();
    // Coming back must not restart the ui layer while the bonus is shown; activation has to
    // respect the current mode.
    game->activate();
    EXPECT_TRUE(frame().empty()) << "an unchanged bonus draws nothing";
    EXPECT_FALSE(game->uiLayer()->isStarted());
    // The bonus layer draws on request, so one explicit request brings back exactly one bonus
    // frame.
    game->display2DBonus()->requestFrame();
    EXPECT_EQ(bonusFrame, frame());

    in.getInstance<sig::GameVisible>()->dispatch(false);
    EXPECT_TRUE(frame().empty()) << "switching to the current mode changes nothing";
    EXPECT_EQ(2, tipsClosed) << "but a repeated false closes an open tip again";
    in.getInstance<sig::GameVisible>()->dispatch(true);
    EXPECT_TRUE(info->tipEnabled());
    EXPECT_EQ(2, tipsClosed);
    EXPECT_EQ("ui", game->mode());
    // All layers are back in their old order, which shows that the ui layer and the 3D view were
    // only paused and hidden, not taken apart.
    EXPECT_EQ(uiFrame, frame());
    EXPECT_FALSE(game->display2DBonus()->isStarted());

    // In the background the UI mode draws nothing.
    game->deactivate();
    EXPECT_TRUE(frame().empty());
    game->activate();
    EXPECT_EQ(uiFrame, frame());
    game->destroyGame();
}

// Works on one running game, so each change to a switch carries over to the checks after it.
TEST_F(SlotsGameTest, MenuSignalsSwitchTipsAndSettings) {
    auto game = make();
    ASSERT_TRUE(rig.start(*game));
    auto& in = game->context()->injector();
    using vuvizodizav::slots::intern::model::GameSettingsModel;
    auto settings = in.getInstance<GameSettingsModel>();
    auto info = in.getInstance<vuvizodizav::slots::intern::model::info::InfoModel>();

    // The settings panel opening (the main panel was showing: false) and closing.
    in.getInstance<sig::menu::MenuShowed>()->dispatch(false);
    // The argument says whether the main panel is showing, not the settings panel: false, sent
    // when the settings open, turns the tips off.
    EXPECT_FALSE(info->tipEnabled());
    in.getInstance<sig::menu::MenuShowed>()->dispatch(true);
    EXPECT_TRUE(info->tipEnabled());

    const auto state = [&] {
        // The order here is the order of the names list further down, so entry i of the expected
        // values belongs to names[i].
        return std::vector<bool>{settings->bgMusic(), settings->soundFx(), settings->followMe(),
                                 settings->gestures()};
    };
    in.getInstance<sig::menu::SoundFxButtonClicked>()->dispatch();
    std::vector<bool> expected = {true, false, true, true};
    EXPECT_EQ(expected, state());
    in.getInstance<sig::menu::SoundFxButtonClicked>()->dispatch();
    expected[1] = true;
    EXPECT_EQ(expected, state());

    // The sample game enables the tilt camera: the switch turns it off and on.
    auto camera = in.getInstance<kx7::A3D::Views::A3D>();
    // The camera must be on to begin with; otherwise finding it off after the click would prove
    // nothing.
    ASSERT_TRUE(camera->enabled());
    int updates = 0;
    // Two updates come with each follow-me click, so the count reads 2 after the first click and 4
    // after the second.
    in.getInstance<sig::menu::GameSettingsUpdated>()->add([&updates](const auto&) { ++updates; });
    // Turned away from zero first, so that the later angle of 0 shows a real return to the home
    // view.
    game->cameraController()->setPanAngle(8);
    in.getInstance<sig::menu::FollowMeButtonClicked>()->dispatch();
    EXPECT_FALSE(settings->followMe());
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(2, updates) << "the switch, then the written result";
    // A little more than a second, the time the view needs to turn home.
    rig.time.advance(1020);
    EXPECT_EQ(0, game->cameraController()->panAngle()) << "the view is home";
    in.getInstance<sig::menu::FollowMeButtonClicked>()->dispatch();
    EXPECT_TRUE(settings->followMe());
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(4, updates);

    const std::vector<std::string> names = {"bgMusic", "soundFx", "followMe", "gestures"};
    // The flips add up: all four switches are on before the loop and off after it. Comparing the
    // whole state each time also shows that a name leaves the other three alone.
    for (std::size_t i = 0; i < names.size(); ++i) {
        in.getInstance<sig::menu::UpdateGameSettings>()->dispatch(names[i]);
        expected[i] = !expected[i];
        EXPECT_EQ(expected, state()) << names[i];
    }
    // Names have to match exactly, including case: "BgMusic" changes nothing although "bgMusic" is
    // a switch.
    for (const std::string other : {"", "music", "BgMusic", "trigger"}) {
        in.getInstance<sig::menu::UpdateGameSettings>()->dispatch(other);
        EXPECT_EQ(expected, state()) << "'" << other << "' is no switch";
    }
    game->destroyGame();
}

// Turns the configuration's tilt camera off once the UI is read.
struct NoTiltCamera : DropReels {
    using DropReels::DropReels;
    void execute() override {
        auto doc = std::make_shared<pugi::xml_document>();
        doc->append_copy(model->gameConfig()->document_element());
        // Changes the text of the element but keeps the element itself, so the game still reads a
        // complete configuration that simply asks for no tilt camera.
        doc->find_node([](pugi::xml_node e) { return std::string_view(e.name()) == "a3D"; })
            .text()
            .set("false");
        model->setGameConfig(doc);
    }
};

// Compares what the player sees on the buttons with what the sound tool and the camera really do,
// so a label cannot drift from the state behind it. Each case runs on a new game with the default
// settings.
TEST_F(SlotsGameTest, TheMusicAndFollowMeSwitchesSetTheVolumeAndTheTiltCamera) {
    namespace btn = vuvizodizav::slots::intern::view::menu::button;
    using Sound = kx7::tools::sound::api::KORVAManager;
    // The button labels on one side, and the output volume and the camera's state on the other,
    // all read once the view has had time to settle.
    struct Look {
        std::string music, followMe;
        double volume;
        bool camera;
    };
    // The action gets the running game's injector as its argument, because the game does not exist
    // yet when the table is built.
    struct Case {
        const char* what;
        bool tilt;  // the configuration's a3D
        std::function<void(platform::inject::Injector&)> act;
        Look look;
    } cases[] = {
        {"music off",
         true,
         [](auto& in) {
             // In a generic lambda the type of the parameter depends on the call, so the word
             // template is needed for the angle bracket to be read as a template argument list.
             in.template getInstance<sig::menu::BackgroundMusicButtonClicked>()->dispatch();
         },
         {"OFF", "ON", 0, true}},
        {"music off and on again",
         true,
         [](auto& in) {
             // Two clicks lead from ON to OFF and back, so the expected look is that of an
             // untouched game.
             for (int i = 0; i < 2; ++i)
                 in.template getInstance<sig::menu::BackgroundMusicButtonClicked>()->dispatch();
         },
         {"ON", "ON", 1, true}},
        {"the lobby mutes the device",
         true,
         [](auto& in) {
             // The first value is the music setting and is the only one turned off, so the label
             // changes to OFF and the volume to 0 while the follow-me switch keeps its ON.
             in.template getInstance<sig::menu::UpdateSettingsInsideGame>()->dispatch(
                 std::make_shared<vuvizodizav::slots::intern::model::vo::GameSettingsVO>(
                     false, true, true, true));
         },
         {"OFF", "ON", 0, true}},
        {"follow-me off",
         true,
         [](auto& in) { in.template getInstance<sig::menu::FollowMeButtonClicked>()->dispatch(); },
         {"ON", "OFF", 1, false}},
        {"follow-me off and on again",
         true,
         [](auto& in) {
             for (int i = 0; i < 2; ++i)
                 in.template getInstance<sig::menu::FollowMeButtonClicked>()->dispatch();
         },
         {"ON", "ON", 1, true}},
        {"no tilt camera: follow-me stays off",
         false,
         [](auto& in) {
             // The odd count matters: a switch that worked from OFF would read ON after three
             // clicks, so a final OFF shows that the clicks are ignored without the tilt camera.
             for (int i = 0; i < 3; ++i)
                 in.template getInstance<sig::menu::FollowMeButtonClicked>()->dispatch();
         },
         {"ON", "OFF", 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = make();
        // Mapped before the start, since the configuration is read during it.
        if (!c.tilt)
            game->context()->commandMap().map<sig::config::ConfigureUI>().toCommand<NoTiltCamera>();
        ASSERT_TRUE(rig.start(*game));
        auto& in = game->context()->injector();
        // The same offset is set in every case before the action, so a camera that is switched off
        // has something to turn back from.
        game->cameraController()->setPanAngle(8);
        c.act(in);
        rig.time.advance(1020);
        const Look look{in.getInstance<btn::BackgroundMusicButton>()->label(),
                        in.getInstance<btn::FollowMeReelsButton>()->label(),
                        in.getInstance<Sound>()->soundTransform().volume,
                        in.getInstance<kx7::A3D::Views::A3D>()->enabled()};
        EXPECT_EQ(c.look.music, look.music);
        EXPECT_EQ(c.look.followMe, look.followMe);
        EXPECT_EQ(c.look.volume, look.volume);
        EXPECT_EQ(c.look.camera, look.camera);
        // Only a camera that ended up off has to be home; one that is still on may stand at
        // another angle.
        if (!look.camera) {
            EXPECT_EQ(0, game->cameraController()->panAngle()) << "turned home in a second";
        }
        // Must come before the next round's make(), as the managed game is held in a static place.
        game->destroyGame();
    }
}

// Covers both orders: a volume given before the start has to be kept until the sound tool exists,
// and one given to a running game has to reach it directly.
TEST_F(SlotsGameTest, TheLobbysFirstVolumeReachesTheSoundToolOnce) {
    using Sound = kx7::tools::sound::api::KORVAManager;
    auto early = make();
    early->setInitialVolume({0});
    ASSERT_TRUE(rig.start(*early));
    EXPECT_EQ(0, early->context()->injector().getInstance<Sound>()->soundTransform().volume);
    // The first game has to be gone before the second is made, so the two never share the static
    // managers.
    early->destroyGame();

    auto late = make();
    ASSERT_TRUE(rig.start(*late));
    auto sound = late->context()->injector().getInstance<Sound>();
    // Full volume is the starting point without a lobby value, so the 0 below can only come from
    // the call.
    EXPECT_EQ(1, sound->soundTransform().volume);
    late->setInitialVolume({0});
    EXPECT_EQ(0, sound->soundTransform().volume) << "applied at once to a running game";
    // A second value is ignored: the volume stays 0 and does not return to 1. Later changes have
    // to come through the settings signals instead.
    late->setInitialVolume({1});
    EXPECT_EQ(0, sound->soundTransform().volume) << "only the first is taken";
    late->destroyGame();
}

TEST_F(SlotsGameTest, IntroAndGameStartedComeOnceHalfASecondAfterTheFirstFrame) {
    auto game = make();
    ASSERT_TRUE(rig.start(*game));
    auto& in = game->context()->injector();
    int intro = 0, started = 0, loaded = 0;
    // The listeners are added after the start but before the first frame, which is what sets the
    // half second going, so neither signal can be missed.
    in.getInstance<sig::sounds::IntroSound>()->add([&] { ++intro; });
    in.getInstance<sig::GameStarted>()->add([&] { ++started; });
    game->loadFinished.add([&] { ++loaded; });
    rig.frames(1);
    EXPECT_EQ(1, loaded);
    // The accessor gives null until the game has really started; afterwards it returns the same
    // signal object the injector holds.
    EXPECT_FALSE(game->gameStarted());
    // The checks bracket the moment: nothing after 400 milliseconds, both signals after 600. The
    // long wait at the end shows that neither is sent again.
    rig.time.advance(400);
    EXPECT_EQ(0, intro);
    rig.time.advance(200);
    EXPECT_EQ(1, intro);
    EXPECT_EQ(1, started);
    EXPECT_EQ(in.getInstance<sig::GameStarted>(), game->gameStarted());
    rig.time.advance(3000);
    EXPECT_EQ(1, intro);
    EXPECT_EQ(1, started);
    game->destroyGame();
}

TEST_F(SlotsGameTest, IdleRateAfterFiveQuietSecondsUntilATouch) {
    auto& scheduler = rig.time.scheduler();
    // Read before a game exists, because the game changes the rate of the shared scheduler and has
    // to put this value back when it ends.
    const double lobbyRate = scheduler.frameRate();
    auto game = make();
    ASSERT_TRUE(rig.start(*game));
    auto stateSignal = game->context()->injector().getInstance<sig::idle::GameStateIdleSignal>();
    std::vector<bool> states;
    stateSignal->add([&](bool idle) { states.push_back(idle); });

    // Stops 10 milliseconds short of five seconds; the next step of 20 crosses the limit to 5010.
    // The same pair is used again further down.
    rig.time.advance(4990);
    EXPECT_EQ(lobbyRate, scheduler.frameRate());
    rig.time.advance(20);
    EXPECT_EQ(1, scheduler.frameRate()) << "the countdown starts at the set-up";
    // Drops what was recorded during the first idle spell, so the later comparison covers just the
    // two changes that follow.
    states.clear();
    // False marks the game as busy and brings back the rate of 30 at once. True does not lower it
    // directly but starts a new countdown.
    game->idleableSignal().dispatch(false);
    EXPECT_EQ(30, scheduler.frameRate());
    game->idleableSignal().dispatch(true);
    rig.time.advance(4990);
    EXPECT_EQ(30, scheduler.frameRate());
    rig.time.advance(20);
    EXPECT_EQ(1, scheduler.frameRate());
    EXPECT_EQ((std::vector<bool>{false, true}), states);

    int touches = 0;
    game->uiLayer()->stage().addEventListener(platform::display::DisplayEvents::TOUCH,
                                              [&](platform::core::Event&) { ++touches; });
    // A touch on the idle game has two jobs: to wake it and to reach its listeners. The count of 1
    // shows that waking neither swallows nor repeats it.
    game->uiLayer()->injectTouch(1, platform::display::TouchPhase::BEGAN, 10, 10);
    EXPECT_EQ(30, scheduler.frameRate());
    EXPECT_EQ(1, touches) << "the game hears the touch once, at its normal rate";
    rig.time.advance(5010);
    EXPECT_EQ(1, scheduler.frameRate());

    game->destroyGame();
    EXPECT_EQ(lobbyRate, scheduler.frameRate()) << "the lobby gets its rate back";
    game->uiLayer();
}

TEST_F(SlotsGameTest, BridgeSignalsReachTheGameUntilItEnds) {
    auto game = make();
    ASSERT_TRUE(rig.start(*game));
    auto model = game->slotsModel();
    auto levels = lobby->injector().getInstance<sig::menu::LevelUpdated>();
    using sig::menu::PlayerLevelVO;
    // The expected levels are those after the row's update, so values carry over: the second row
    // changes the player's level and leaves the game's level at 3.
    struct Row {
        const char* type;
        double level;
        int gameLevel, playerLevel;
    } rows[] = {
        {PlayerLevelVO::LEVEL_TYPE_GAME_LEVEL, 3.7, 3, 0},
        {PlayerLevelVO::LEVEL_TYPE_PLAYER_LEVEL, 12, 3, 12},
        {"weeklyLevels", 40, 3, 12},
    };
    // The first row sends 3.7 and expects 3, so the fraction is dropped, not rounded up. The type
    // in the last row is unknown to the game, and its 40 reaches neither level.
    for (const Row& row : rows) {
        levels->dispatch(std::make_shared<PlayerLevelVO>(row.level, 0, 100, row.type));
        EXPECT_EQ(row.gameLevel, model->gameLevel()) << row.type;
        EXPECT_EQ(row.playerLevel, model->playerLevel()) << row.type;
    }
    lobby->injector().getInstance<sig::MaxBetOfPlayingGameUpdated>()->dispatch(2500);
    EXPECT_EQ(2500, model->maxBet());
    lobby->injector().getInstance<sig::menu::UpdateSettingsInsideGame>()->dispatch(
        std::make_shared<vuvizodizav::slots::intern::model::vo::GameSettingsVO>(false, true, true,
                                                                                true));
    EXPECT_FALSE(game->gameSettingsModel()->bgMusic());
    // Confirms that the game is hooked onto the lobby's signal, which gives the opposite check
    // after destroyGame() its meaning.
    EXPECT_TRUE(levels->hasDispatchHooks());

    game->destroyGame();
    EXPECT_FALSE(levels->hasDispatchHooks()) << "the game's commands ended with its context";
    // The lobby goes on sending after the game has ended; with the hooks gone, the dispatch must
    // not touch anything of the old context.
    levels->dispatch(std::make_shared<PlayerLevelVO>(9, 0, 100));
}

TEST_F(SlotsGameTest, TeardownLeavesNothingBehind) {
    std::weak_ptr<SlotsGame> gameLeft;
    // Weak pointers to void can watch objects of any type, so one loop can check all four. They
    // live outside the block below, while the last strong references of the test end with it.
    std::weak_ptr<void> modelLeft, contextLeft, viewLeft, layerLeft;
    auto& scheduler = rig.time.scheduler();
    const double lobbyRate = scheduler.frameRate();
    {
        auto game = make();
        ASSERT_TRUE(rig.start(*game));
        fill(*game);
        rig.frames(2);
        // Leaves the game busy at its higher rate, so the teardown has a changed rate to put back.
        game->idleableSignal().dispatch(false);
        gameLeft = game;
        modelLeft = game->slotsModel();
        contextLeft = game->context();
        viewLeft = game->view3D();
        layerLeft = game->uiLayer();
        int ended = 0;
        game->gameDestroyed.add([&] { ++ended; });
        const auto presentsBefore = proxy->presents();
        // The element manager's exit step and the teardown both ask for the UI teardown,
        // which ends with one present.
        game->endUI();
        // The repeated calls have to change nothing: the whole sequence adds one present and one
        // gameDestroyed.
        game->destroyGame();
        game->destroyGame();
        rig.stage->removeChildren();
        EXPECT_EQ(presentsBefore + 1, proxy->presents());
        EXPECT_EQ(1, ended);
        EXPECT_FALSE(game->error());
        EXPECT_FALSE(game->context());
    }
    EXPECT_FALSE(vuvizodizav::managers::GameManager::managedElement());
    EXPECT_FALSE(vuvizodizav::mvc::Model::instance());
    EXPECT_TRUE(vuvizodizav::utils::Buffer::getCollectionByPrefix("").empty());
    EXPECT_EQ(lobbyRate, scheduler.frameRate());
    painter.clear();
    // Taken after the teardown's own present, so any further count would come from something still
    // running.
    const auto presents = proxy->presents();
    rig.frames(10);
    // Ten seconds is longer than the intro's half second and the five-second idle countdown, so a
    // timer left over from either would have fired by now.
    rig.time.advance(10000);
    EXPECT_TRUE(painter.ops().empty()) << "no frame handler is left";
    EXPECT_EQ(presents, proxy->presents());
    // The audio engine is the application's and outlives games; it polls every frame.
    vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
    // The largest value means that the scheduler has nothing waiting.
    EXPECT_EQ(INT64_MAX, scheduler.nextDeadline()) << "no timer, delayed call or frame left";
    for (auto* left : {&modelLeft, &contextLeft, &viewLeft, &layerLeft})
        EXPECT_TRUE(left->expired());
    // Checked apart from the loop because its weak pointer has the game's own type. It also shows
    // that no listener or command still holds the game.
    EXPECT_TRUE(gameLeft.expired());
}

// Rows of the mappings in the game's full order; later features fill the numbers between.
TEST(SlotsConfigRows, FollowTheGamesMappingOrder) {
    using vuvizodizav::slots::intern::config::SlotsConfig;
    // Pairs one of the configuration's row tables with the numbers and texts expected in it.
    // Numbers may have gaps, as from 6 to 8 in the commands, and one row may stand for a group, as
    // 9 does for the panel before 25.
    struct Expected {
        std::span<const SlotsConfig::Row> rows;
        std::vector<std::pair<int, std::string>> wanted;
    } tables[] = {
        {SlotsConfig::commandRows(),
         {{1, "GameReadyToPlay -> GameReadyToPlayCommand"},
          {2, "GameVisible -> GameVisibleCommand"},
          {3, "ConfigureVO -> ConfigureVOCommand"},
          {4, "ConfigureUI -> ConfigureUICommand"},
          {5, "GameConfigured -> OnGameConfigured"},
          {6, "PopulateWinLines -> PopulateWinLinesCommand"},
          {8, "IncreaseCreditValue -> IncreaseCreditValueCommand"},
          {9, "DecreaseCreditValue -> DecreaseCreditValueCommand"},
          {10, "CheckCredits -> CheckCreditsCommand"},
          {11, "GameConfigured -> CheckCreditsCommand"},
          {12, "NoMoreCredits -> NoMoreCreditsLeftCommand"},
          {13, "TweenCreditsComplete -> TweenCreditsCompleteCommand"},
          {14, "IncreaseWinLine -> IncreaseWinLineCommand"},
          {15, "DecreaseWinLine -> DecreaseWinLineCommand"},
          {16, "ShowWinningLine -> ShowWinningLineCommand"},
          {17, "RemoveWinningLine -> RemoveWinningLineCommand"},
          {18, "CollectCredits -> ResetWinLinesShowedOnceSignalCommand"},
          {19, "RequestSpin -> RemoveWinningLineRequestCommand"},
          {20, "RequestFreeSpin -> RemoveWinningLineRequestCommand"},
          {21, "RequestAutoSpin -> RemoveWinningLineRequestCommand"},
          {22, "ShowWinLineOnce -> ShowWinLineOnceCommand"},
          {23, "TestWinTypeForAnimationSignal -> TestWinTypeForAnimationCommand"},
          {24,
           "UpdateMaxFreeSpinWinTypeForAnimationSignal -> "
           "UpdateMaxFreeSpinWinTypeForAnimationCommand"},
          {25,
           "TestWinTypeForAnimationAfterBonusSignal -> TestWinTypeForAnimationAfterBonusCommand"},
          {26, "AllWinLinesDisplayedOnce -> AllWinLinesDisplayedOnceCommand"},
          {27, "WinLine3DChanged -> WinLine3DChangedCommand"},
          {28, "UpdatedWinLine -> OnUpdatedWinLineCommand"},
          {29, "IncreaseBet -> IncreaseBetCommand"},
          {30, "DecreaseBet -> DecreaseBetCommand"},
          {31, "RequestMaxBet -> RequestMaxBetCommand"},
          {32, "ShowInfo -> AddInfoCommand"},
          {33, "ExitInfo -> ExitInfoCommand"},
          {34, "InfoButtonClicked -> InfoButtonClickedCommand"},
          {35, "PreviousInfo -> PreviousInfoCommand"},
          {36, "InfoInitialized -> InfoInitializedCommand"},
          {37, "ExitGameSignal -> ExitGameCommand"},
          {38, "RetrySpinMessage -> RetrySpinMessageCommand"},
          {39, "StartAutoPlay -> StartAutoPlayCommand"},
          {40, "QuitAutoPlay -> QuitAutoPlayCommand"},
          {41, "TestAutoPlay -> TestAutoPlayCommand"},
          {42, "RequestAutoSpin -> RequestSpinCommand"},
          {43, "RequestSpin -> RequestSpinCommand"},
          {44, "ReadResponseSpin -> ReadResponseSpinCommand"},
          {45, "StopSpinning -> StopSpinningCommand"},
          {46, "NotificationForNewLevelChecked -> NewLevelNotificationCheckedCommand"},
          {47, "TestWiningSpin -> TestWinningSpinCommand"},
          {48, "WonSpin -> OnWonSpinCommand"},
          {49, "CollectCredits -> CollectCreditsCommand"},
          {50, "UpdateCreditMeterInsideGameForNewLevel -> UpdateCreditMeterQuilloIosCommand"},
          {51, "NewLevelNotificationReady -> NewLeveNofiticationReadyCommand"},
          {52, "UpdateSettingsInsideGame -> UpdateSettingsInsideGameCommand"},
          {53, "PromoCodeGameNotificationReadySignal -> NewPromoCodeReadyCommand"},
          {54, "RequestFreeSpin -> RequestFreeSpinCommand"},
          {55, "WonFreeSpin -> WonFreeSpinCommand"},
          {56, "FreeSpinStarted -> OnFreeSpinStartedCommand"},
          {57, "TestFreeSpin -> TestFreeSpinAutoPlayCommand"},
          {58, "WonWhileFreeSpin -> OnWonWhileFreeSpinCommand"},
          {59, "EndFreeSpin -> EndFreeSpinCommand"},
          {60, "BonusServerUpdate -> BonusServerUpdateCommand"},
          {61, "BonusServerRequest -> BonusServerRequestCommand"},
          {62, "AddBonus -> AddBonusCommand"},
          {63, "PopulateBonusSetters -> PopulateBonusSettersCommand"},
          {64, "BonusFinished -> BonusFinishedCommand"},
          {65, "UpdateCreditsAfterBonus -> UpdateCreditsAfterBonusCommand"},
          {66, "BonusGameResumed -> BonusGameResumedCommand"},
          {67, "FreeSpinResumed -> FreeSpinResumedCommand"},
          {68, "CreateBonus -> CreateBonusCommand"},
          {69, "Resize -> ResizeCommand"},
          {70, "RequestFreeSpin -> RequestFreeSpinMessageCommand"},
          {71, "WonWhileFreeSpin -> WonSpinMessageCommand"},
          {72, "ReadyToContinueFreeSpins -> ReadyToSpinMessageCommand"},
          {73, "ReadyToSpin -> ReadyToSpinMessageCommand"},
          {74, "WonSpin -> WonSpinMessageCommand"},
          {75, "RequestSpin -> RequestSpinMessageCommand"},
          {76, "RequestAutoSpin -> RequestAutoSpinMessageCommand"},
          {77, "WinLineTick -> ShowWinLineCreditsCommand"},
          {78, "WinLinesCompleted -> RemoveAnimatedMessageCommand"},
          {79, "LostSpin -> ShowGameSuggestionCommand"},
          {80, "PlayWinningLinesSound -> PlaySoundBlankCommand"},
          {81, "PlayMuteSpinSound -> PlaySoundBlankCommand"},
          {82, "PlayMuteAutoSpinSound -> PlaySoundBlankCommand"},
          {83, "PlayTipOpenSound -> PlaySoundBlankCommand"},
          {84, "PlayTipCloseSound -> PlaySoundBlankCommand"},
          {85, "PlayCollectSound -> PlaySoundBlankCommand"},
          {86, "MenuShowed -> MenuShowedCommand"},
          {87, "ScreenActive -> ScreenActiveCommand"},
          {88, "BackgroundMusicButtonClicked -> BackgroundSettingsCommand"},
          {89, "SoundFxButtonClicked -> SoundFxSettingsCommand"},
          {90, "FollowMeButtonClicked -> FollowMeSettingsCommand"},
          {91, "SpinStopGesturesButtonClicked -> SpinStopGestureCommand"},
          {92, "UpdateGameSettings -> UpdateGameSettingsCommand"},
          {93, "UpdateProgressBar -> UpdateProgressBarCommand"},
          {94, "RequestPlayerLevel -> UpdateProgressBarCommand"},
          {96, "MaxBetOfPlayingGameUpdated -> HandleMaxBetOfPlayingGameUpdatedCommand"},
          {97, "LevelUpdated -> LevelUpdatedCommand"}}},
        {SlotsConfig::injectorRows(),
         {{1, "DoCollect"},
          {2, "ShowWinningAnimationSignal"},
          {3, "SlotsMessageBody"},
          {4, "WinLinesModel"},
          {5, "SlotsUITextureAtlas"},
          {6, "CreditModel"},
          {7, "InfoModel"},
          {8, "AutoPlayModel"},
          {9, "the panel and its controls"},
          {25, "GsidUpdated"},
          {31, "BetButtonClicked"},
          {32, "LinesButtonClicked"},
          {37, "EnableExitGameAutoSpinNoMoreCredits"},
          {38, "MessagesModel"},
          {40, "GameSuggestionMessage"},
          {41, "ShowGameStateMessage"},
          {42, "ShowGameSuggestionMessage"},
          {43, "ShowAnimatedMessage"},
          {44, "RemoveAnimatedMessage"},
          {45, "ShowWiningsWhileFreeSpins"},
          {46, "CreditsCounter"},
          {47, "WonCounter"},
          {48, "ScrollableNumberSelectorEnabled"},
          {49, "NoConnectionWarning"},
          {50, "SpinVO"},
          {51, "SpinResponseVO"},
          {52, "KORVAManager"},
          {53, "InfoUIContainer"},
          {54, "FreeSpinAutoPlayModel"},
          {55, "IKeyDownService -> TouchGestureService"},
          {56, "BonusModel"},
          {57, "IdleableModel"},
          {58, "GameStateModel"},
          {59, "HideableMenuPopulated"},
          {61, "LevelButtonClicked"},
          {62, "ISelectedWinLine -> WinLinesModel"},
          {63, "SpinStake"}}},
        {SlotsConfig::mediatorRows(),
         {{1, "UIContainer -> UIContainerMediator"},
          {2, "SlotsMenu -> SlotsMenuMediator"},
          {3, "GameSuggestionMessage -> GameSuggestionMessageMediator"},
          {4, "BaseCounter -> BaseCounterMediator"},
          {5, "WonCounter -> WonCounterMediator"},
          {6, "CreditsCounter -> CreditsCounterMediator"},
          {7, "BaseButton -> BaseButtonMediator"},
          {8, "panel controls -> their mediators"},
          {24, "level meters -> their mediators"},
          {26, "ProgressBar -> ProgressBarMediator"},
          {31, "ScrollableNumberSelector -> ScrollableNumberSelectorMediator"},
          {34, "InfoUIContainer -> InfoUIContainerMediator"},
          {35, "TipInfo -> TipInfoMediator"},
          {36, "BonusMultiplier -> BonusMultiplierMediator"},
          {37, "IButtonClickable -> IButtonClickableMediator"},
          {38, "ISelectorClickable -> ISelectorClickableMediator"},
          {39, "IIdleable -> IIdleableMediator"},
          {40, "IHideableUI -> IHideableUIMediator"},
          {41, "WinLinesIDContainer -> WinLinesIDContainerMediator"},
          {42, "WinLineCredits -> WinLineCreditsMediator"},
          {43, "IHideAndSeek -> IHideAndSeekMediator"},
          {44, "InfoButton -> InfoUIButtonMediator"}}},
    };
    // Compares whole lists, so a missing, extra, renamed or moved row fails; a new mapping needs
    // its row here too. The order also covers signals with several commands: RequestSpin stands at
    // 19, 43 and 75, removing the winning line, requesting the spin and then setting the message.
    for (const auto& table : tables) {
        std::vector<std::pair<int, std::string>> got;
        for (const auto& row : table.rows)
            got.emplace_back(row.number, row.what);
        EXPECT_EQ(table.wanted, got);
    }
}

}  // namespace
