/*
 * Runs the sample game with a real 3D view on a recording painter and checks two things that meet
 * in that view. One test loads win-line assets from disk into the slots model between creating and
 * starting the game, then shows and removes a line and watches the frame rate. The other puts a
 * mesh in front of the reels and sends a touch through the 2D layer to see it arrive. Both map the
 * bridge signals in the lobby's context before the game is created, and both end the game through
 * a local guard.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Touch.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/scene3d/GlbLoader.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/PointerInput3D.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace {

namespace sig = vuvizodizav::slots::intern::signal;
using kx7::zorvek::winLines3D::api::manager::IWinLine3DManager;

// Reads the whole file unchanged; binary mode prevents any newline translation. The empty braces
// stand for the end-of-stream iterator. A path that cannot be opened gives an empty vector, not an
// error.
std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sample game with its win-line assets in the slot model: the configuration builds the 3D
// win lines on the game's view, and a shown line keeps the game at its frame rate.
TEST(SlotWinLines, TheGameBuildsItsWinLinesAndAShownLineKeepsItBusy) {
    slots_test::SlotGameRig rig;
    platform::gpu::RecordingPainter painter;
    auto proxy = std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1024, 768);
    auto lobby = platform::inject::Context::create();
    // Mapped before the context is initialized and before the game takes it as its lobby, since
    // the game reaches into it for these shared signals.
    lobby->injector().mapSingleton<sig::menu::LevelUpdated>();
    lobby->injector().mapSingleton<sig::MaxBetOfPlayingGameUpdated>();
    lobby->injector().mapSingleton<sig::menu::UpdateSettingsInsideGame>();
    lobby->initialize();
    auto settings =
        std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, true, 500);
    auto game = vuvizodizav::slots::SlotsGame::create(proxy, "44", nullptr, std::nullopt,
                                                      "lobby-token", settings, lobby);

    const std::string assets = std::string(ML_ASSETS_DIR) + "/game/";
    auto& model = *game->slotsModel();
    // The assets have to be in the model before rig.start(), because the configuration run by the
    // start builds the win lines from them.
    model.setWinLineSpriteSheetByteArray(std::make_shared<const std::vector<std::uint8_t>>(
        bytesOf(assets + "Binary/game/slotGame/spriteSheet/FestolinP/winLine.txt")));
    std::ifstream table(assets + "Text/FestolinP/winLineJSON.json");
    model.setWinLineSpriteSheetJSON(
        std::make_shared<const nlohmann::json>(nlohmann::json::parse(table)));
    // The first child of the loaded root has to be a mesh: the cast below gives null for any other
    // node. Only its geometry is handed to the model.
    auto half = platform::scene3d::GlbLoader()
                    .load(bytesOf(assets + "AWD/FestolinP/winLine3dSymbol.glb"))
                    ->getChildAt(0);
    model.setWinLine3DSymbolGeometry(
        std::dynamic_pointer_cast<platform::scene3d::Mesh>(half)->geometry());
    // Ends the game when the test leaves its scope, also when a failed ASSERT returns early.
    // Declared after the rig, painter and proxy, it is destroyed before them.
    struct Ends {
        std::shared_ptr<vuvizodizav::slots::SlotsGame> game;
        ~Ends() { game->destroyGame(); }
    } ends{game};
    ASSERT_TRUE(rig.start(*game));

    auto& in = game->context()->injector();
    ASSERT_TRUE(in.satisfies<IWinLine3DManager>());
    auto manager = in.getInstance<IWinLine3DManager>();
    // The five reels, and the five frames and six connectors in one container beside them.
    EXPECT_EQ(6, game->view3D()->scene().numChildren());

    auto& scheduler = rig.time.scheduler();
    manager->showOneWinLine(4, "12321", 0);
    // Longer than the five quiet seconds after which an idle game drops to a rate of 1, so a rate
    // of 30 can only come from the shown line.
    rig.time.advance(6000);
    EXPECT_EQ(30, scheduler.frameRate()) << "a shown line keeps the game busy";
    manager->removeWinLine3d();
    // Just over five seconds again, counted from the removal: with no line shown, the game may
    // fall back to its idle rate.
    rig.time.advance(5100);
    EXPECT_EQ(1, scheduler.frameRate());
}

// A touch that no 2D control of the user-interface layer takes reaches the mesh under it in
// the game's 3D view.
TEST(SlotWinLines, TouchesTheUserInterfaceLeavesReachThe3DView) {
    slots_test::SlotGameRig rig;
    platform::gpu::RecordingPainter painter;
    auto proxy = std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1024, 768);
    auto lobby = platform::inject::Context::create();
    lobby->injector().mapSingleton<sig::menu::LevelUpdated>();
    lobby->injector().mapSingleton<sig::MaxBetOfPlayingGameUpdated>();
    lobby->injector().mapSingleton<sig::menu::UpdateSettingsInsideGame>();
    lobby->initialize();
    auto settings =
        std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, true, 500);
    auto game = vuvizodizav::slots::SlotsGame::create(proxy, "44", nullptr, std::nullopt,
                                                      "lobby-token", settings, lobby);
    // The same guard as above, so a failed start still ends the game.
    struct Ends {
        std::shared_ptr<vuvizodizav::slots::SlotsGame> game;
        ~Ends() { game->destroyGame(); }
    } ends{game};
    ASSERT_TRUE(rig.start(*game));

    // A square over the whole middle of the view, in front of the reels' tiles (which take
    // touches too).
    auto view = game->view3D();
    auto g = std::make_shared<platform::scene3d::Geometry>();
    platform::scene3d::SubGeometry s;
    // Four corners at depth 500, around the origin of the scene. The triangles 0-1-2 and 1-3-2
    // share the edge from 1 to 2 and run in the same winding direction, so both halves face the
    // same way.
    s.positions = {{-500, -500, 500}, {500, -500, 500}, {-500, 500, 500}, {500, 500, 500}};
    s.indices = {0, 1, 2, 1, 3, 2};
    g->addSubGeometry(s);
    auto mesh = std::make_shared<platform::scene3d::Mesh>(g);
    mesh->setPickingEnabled(true);
    view->scene().addChild(mesh);
    int presses = 0;
    auto id = mesh->addEventListener(platform::scene3d::PointerEvent3D::DOWN,
                                     [&](platform::core::Event&) { ++presses; });
    // The point (512, 384) is the middle of the 1024 by 768 view, where the square lies. No frame
    // runs between the touch and the check, so the event has to arrive within this call.
    game->uiLayer()->injectTouch(1, platform::display::TouchPhase::BEGAN, 512, 384);
    EXPECT_EQ(1, presses);
}

}  // namespace
