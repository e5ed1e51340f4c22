/*
 * Sets up the slot game's injection context, stage and models so that tests can run the control
 * panel without the rest of the game. The constructor maps the types, applies the configuration's
 * rows, joins the view tree and fills the models; build() then writes the button layout into the
 * model and creates the panel from it. Tests fetch objects through get(), send touches through the
 * touch processor and move a manual clock, so slides and timers run when a test advances the time.
 * A test calls build() once, before it uses the panel member.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "platform/viewbridge/StageViewTree.hpp"
#include "support/ManualTime.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/SlotsConfig.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"

namespace panel_test {

namespace slots = vuvizodizav::slots::intern;
namespace display = platform::display;
using slots::model::vo::ButtonVO;

// The game's context with the panel's mappings, a UI stage and an atlas holding every panel
// picture; build() makes the panel as the game's configuration step does.
class PanelRig {
  public:
    // A stop command waits for the reels in the context; the game's teardown lets it go.
    ~PanelRig() { context->destroy(); }

    // On a given stage (a real layer's) with a given UI atlas, or on a stage of its own with
    // plain pieces of every picture.
    explicit PanelRig(std::shared_ptr<display::Stage> onStage = nullptr,
                      std::shared_ptr<display::TextureAtlas> uiAtlas = nullptr)
        : stage(onStage ? std::move(onStage) : std::make_shared<display::Stage>(1136.f, 640.f)) {
        auto& in = context->injector();
        in.mapValue<display::Stage>(stage, "ui");
        in.mapValue<platform::inject::View>(uiRoot);
        // One object answers for both interfaces, so what the rig sets through model is what the
        // game's code reads under either of them.
        in.mapValue<slots::model::ISlotsModelIOS>(model);
        in.mapValue<slots::model::ISlotsModel>(model);
        in.mapSingleton<slots::model::ScreenModel>();
        in.mapSingleton<slots::signal::menu::GameSettingsUpdated>();
        in.mapSingleton<slots::model::GameSettingsModel>();
        in.mapSingleton<slots::signal::ShowNotificationInsideTheGame>();
        in.mapSingleton<slots::signal::menu::LevelUpdated>();
        in.mapSingleton<slots::signal::idle::GameStateIdleSignal>();
        in.mapSingleton<slots::signal::SaveBetOnChangeSignal>();
        in.setFallbackProvider(std::make_shared<slots::config::DefaultFallbackProvider>());
        auto config = platform::inject::construct<slots::config::SlotsConfig>(in);
        for (const auto& row : slots::config::SlotsConfig::commandRows())
            row.apply(*config);
        for (const auto& row : slots::config::SlotsConfig::injectorRows())
            row.apply(*config);
        // The mediator rows go in before the view tree joins the context and uiRoot reaches the
        // stage, so views added later find their mappings in place.
        for (const auto& row : slots::config::SlotsConfig::mediatorRows())
            row.apply(*config);
        context->addViewTree(tree);
        // Has to happen before build(), as the controls are made from this atlas's pictures. The
        // plain atlas is built just when none was handed in.
        in.getInstance<slots::model::SlotsUITextureAtlas>()->setAtlas(uiAtlas ? uiAtlas : atlas());
        in.getInstance<slots::model::GameStateModel>()->addReelsManager(reels.shared());
        stage->addChild(uiRoot);
        // A "betPerLine" game of 20 lines, all selected, 25 per line, 100,000 credits to play.
        auto lines = get<slots::model::winLine::WinLinesModel>();
        for (int id = 1; id <= 20; ++id)
            lines->addWinLine(slots::model::winLine::WinLineVO(std::to_string(id), "11111"));
        lines->setWinLinesSelectable(true);
        lines->setWinLineById("20");
        auto game = std::make_shared<slots::config::GameConfiguration>();
        game->slotGameType = "betPerLine";
        game->betList = {"20",   "40",   "100",  "200",    "400",
                         "1000", "2000", "4000", "100000", "200000"};
        model->setGameConfiguration(game);
        model->setMaxBet(100);
        model->setGameLevel(1);
        auto credits = get<slots::model::credits::CreditModel>();
        credits->addDenomination(1);
        credits->setDenominationByValue(1);
        credits->setMinBet(1);
        // With 20 lines selected this caps the visible totals at 50 x 20 = 1000, so the bet wheel
        // leaves out the entries from 2000 upwards.
        credits->setMaxVisibleBet(50);
        // Credits are kept in hundredths: 10,000,000 / 100 gives the 100,000 to play.
        credits->setCredits(10000000);
        credits->setBet(25);
        // The total has to fit the bet per line: 25 x 20 lines = 500.
        credits->setBetCredits(500);
    }

    // The reply's stops reach the reels, as the spin's reply does.
    void saveStops() { reels.manager().saveNextStopValues(std::vector<std::string>(15, "A"), {}); }

    // Layout records by control name; the settings controls lie in the settings panel.
    void layout() {
        auto ui = std::make_shared<slots::config::UIConfiguration>();
        auto add = [&](const std::string& name, double x, double y, const char* hidden = "false",
                       int minWidth = 0) {
            ui->buttons.emplace(name, ButtonVO(name, hidden, x, y, 1, "", minWidth, 0, 0));
        };
        add("autoSpin", 620, 560);
        add("quitAutoSpin", 620, 560);
        add("continue", 860, 560);
        add("freeSpinsCounter", 760, 500);
        // Spin, stop and collect can share one place because the panel shows one of the three at a
        // time.
        add("spin", 860, 560);
        add("stop", 860, 560);
        add("collect", 860, 560);
        add("winlines", 200, 580, "false", 110);
        add("bet", 340, 580, "false", 130);
        add("userLevels", 10, 10, "false", 150);
        // The "true" here is what sends these four controls to the settings panel instead of the
        // main one.
        add("info", 400, 200, "true");
        add("bgMusic", 400, 260, "true");
        add("gestures", 400, 320, "true");
        add("followMe", 400, 380, "true");
        // Made without add, since a wheel needs a selector width as well. At y 300 and 225 high it
        // ends at 525, above the bet control at 580.
        ButtonVO wheel("betScrollable", "false", 340, 300, 1, "", 0, 0, 0);
        wheel.setSelectorWidth(120);
        ui->buttons.emplace("betScrollable", wheel);
        ButtonVO lines("linesScrollable", "false", 200, 300, 1, "", 0, 0, 0);
        lines.setSelectorWidth(90);
        ui->buttons.emplace("linesScrollable", lines);
        ui->menuTexts.emplace_back("title", "SETTINGS", "568", "40", "center", "center", "true");
        model->setUIConfiguration(ui);
    }

    // The order matters: the layout is in the model before the injector makes the panel, the main
    // buttons are initialized before the panel goes on the stage, and the hideable sprite exists
    // before it gets its background and its buttons. HideableMenuPopulated goes out last, when the
    // settings panel has its content. The panel is returned and also kept in the member, which
    // looksOf reads.
    std::shared_ptr<slots::view::menu::SlotsMenu> build() {
        layout();
        auto& in = context->injector();
        panel = in.getInstance<slots::view::menu::SlotsMenu>();
        panel->initializeButtonForMenu();
        uiRoot->addChild(panel);
        panel->initializeHideableSprite();
        // As large as the stage, so a touch beside the open settings panel's controls lands on its
        // background.
        panel->setHideableBackground(std::make_shared<display::Quad>(1136.f, 640.f, 0x202040));
        panel->initializeButtonsForHideableMenu();
        in.getInstance<slots::signal::config::HideableMenuPopulated>()->dispatch();
        return panel;
    }

    std::vector<std::shared_ptr<display::Image>> wheelPieces() {
        auto atlas = get<slots::model::SlotsUITextureAtlas>();
        std::vector<std::shared_ptr<display::Image>> pieces;
        for (const char* name : {"bgIconTopLeft", "bgIconTopMiddle", "bgIconTopRight",
                                 "bgIconMiddleLeft", "bgIconMiddleMiddle", "bgIconMiddleRight",
                                 "bgIconBottomLeft", "bgIconBottomMiddle", "bgIconBottomRight"})
            pieces.push_back(atlas->getImage(name));
        return pieces;
    }

    // Asks the injector that also built the panel, so for a singleton the test holds the very
    // object the panel works with.
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }

    // One finger down and up at a point (stage units).
    void tap(float x, float y) {
        touches.process(1, display::TouchPhase::BEGAN, x, y);
        // The finger rests 30 ms without moving. No time passes after the lift, so a test that
        // waits for a slide or a timer has to advance the clock itself.
        time.advance(30);
        touches.process(1, display::TouchPhase::ENDED, x, y);
    }
    // A drag from one point to another in steps, then a lift.
    void drag(float x, float y0, float y1, int steps, std::int64_t stepMs) {
        touches.process(1, display::TouchPhase::BEGAN, x, y0);
        // The moves are evenly spaced and the last one lands on y1: from 100 to 200 in 4 steps
        // they are 125, 150, 175 and 200, each after stepMs. The lift follows at once, with no
        // rest in between.
        for (int i = 1; i <= steps; ++i) {
            time.advance(stepMs);
            touches.process(1, display::TouchPhase::MOVED, x, y0 + (y1 - y0) * float(i) / steps);
        }
        touches.process(1, display::TouchPhase::ENDED, x, y1);
    }
    // A centre point of an object in stage units.
    static display::Point centre(const display::DisplayObject& o) {
        // Taken from the bounds and not from x and y, which place the pivot and so need not be the
        // centre.
        const auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // At 17 ms a frame, 60 frames are 1020 ms, which is how the tests wait out a slide.
    void frames(int count, std::int64_t ms = 17) {
        for (int i = 0; i < count; ++i)
            time.advance(ms);
    }

    // Declared first, so the clock exists before the other members and outlives them.
    support::ManualTime time{1'000'000};
    std::shared_ptr<platform::gpu::RecordingPainter> painter =
        std::make_shared<platform::gpu::RecordingPainter>();
    // Must stay above tree and touches: members are initialised in the order of declaration, and
    // both of these dereference the stage.
    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<platform::inject::Context> context = platform::inject::Context::create();
    platform::viewbridge::StageViewTree tree{*stage};
    std::shared_ptr<platform::viewbridge::DisplayView<display::Sprite>> uiRoot =
        std::make_shared<platform::viewbridge::DisplayView<display::Sprite>>();
    std::shared_ptr<slots::model::SlotsModelIOS> model =
        std::make_shared<slots::model::SlotsModelIOS>();
    support::ReelsStandIn reels;
    display::TouchProcessor touches{*stage};
    // Null until build() has run.
    std::shared_ptr<slots::view::menu::SlotsMenu> panel;

  private:
    // The regions all start at 0, 0 of one texture and overlap, because this atlas is there for
    // the names and sizes of the pieces and not for their content. A control that needs a new
    // picture needs a new row in the table.
    std::shared_ptr<display::TextureAtlas> atlas() {
        platform::gpu::Pixels pixels(512, 512);
        auto texture = display::Texture::fromPixels(*painter, pixels);
        auto a = std::make_shared<display::TextureAtlas>(texture);
        struct Piece {
            const char* name;
            float w, h;
        };
        const Piece pieces[] = {
            {"spin", 160, 160},
            {"stop", 160, 160},
            {"collect", 160, 160},
            {"continue", 160, 160},
            {"autoSpin", 120, 120},
            {"quitAutoSpin", 120, 120},
            {"freeSpinsCounter", 80, 80},
            {"bet", 50, 50},
            {"winlines", 50, 50},
            {"info", 60, 60},
            {"userLevels", 40, 40},
            {"gameLevels", 30, 30},
            {"bgIconLeft", 40, 90},
            {"bgIconMiddle", 40, 90},
            {"bgIconRight", 40, 90},
            {"cornerButton_left", 30, 50},
            {"cornerButton_middle", 30, 50},
            {"cornerButton_right", 30, 50},
            {"lobbyLeft", 30, 80},
            {"lobbyMiddle", 30, 80},
            {"lobbyRight", 30, 80},
            {"HomeIcon", 50, 50},
            {"levelMeterBg", 200, 20},
            {"gameLevel_bar", 200, 20},
            {"userLevel_bar", 200, 24},
            {"bgIconTopLeft", 40, 40},
            {"bgIconTopMiddle", 40, 40},
            {"bgIconTopRight", 40, 40},
            {"bgIconMiddleLeft", 40, 40},
            {"bgIconMiddleMiddle", 40, 40},
            {"bgIconMiddleRight", 40, 40},
            {"bgIconBottomLeft", 40, 40},
            {"bgIconBottomMiddle", 40, 40},
            {"bgIconBottomRight", 40, 40},
            {"vSeparator", 2, 30},
        };
        for (const auto& p : pieces)
            a->addRegion(p.name, display::Rect{0, 0, p.w, p.h});
        return a;
    }
};

}  // namespace panel_test
