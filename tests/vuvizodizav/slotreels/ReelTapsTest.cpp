#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "platform/viewbridge/TouchPicking3D.hpp"
#include "support/ManualTime.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/slotreels/intern/command/ReelTapCommands.hpp"
#include "vuvizodizav/slotreels/intern/command/reel/ReelStopClickCommands.hpp"
#include "vuvizodizav/slotreels/intern/view/IReel.hpp"
#include "vuvizodizav/slotreels/intern/view/SymbolTapWindow.hpp"

namespace {

namespace scene3d = platform::scene3d;
namespace sig = vuvizodizav::slotreels::intern::signal::reel;
namespace view = vuvizodizav::slotreels::intern::view;
namespace command = vuvizodizav::slotreels::intern::command;
using platform::display::TouchPhase;

// A flat rectangle centred on the origin at depth z. The two triangles share the edge between
// corners 1 and 2 and wind the same way, so both face the same side.
std::shared_ptr<scene3d::Mesh> quad(float w, float h, float z) {
    auto g = std::make_shared<scene3d::Geometry>();
    scene3d::SubGeometry s;
    s.positions = {{-w / 2, -h / 2, z}, {w / 2, -h / 2, z}, {-w / 2, h / 2, z}, {w / 2, h / 2, z}};
    s.indices = {0, 1, 2, 1, 3, 2};
    g->addSubGeometry(s);
    return std::make_shared<scene3d::Mesh>(g);
}

// A visible symbol tile as the reel view must make one: it reports its releases as single and
// double taps with the symbol it shows.
class Tile : public scene3d::ObjectContainer3D, public view::ISymbolReel {
  public:
    // Only the mesh can be picked, while the listener sits on the tile around it, so the release
    // has to travel up from the child. The mesh lies at depth 0.5, apart from the reel background
    // at 0.
    Tile(std::int32_t cell, platform::inject::Injector& in) : cell_(cell) {
        auto mesh = quad(1.6f, 0.9f, 0.5f);
        mesh->setPickingEnabled(true);
        addChild(mesh);
        // Held weakly so that a tile does not keep the signals alive. The listener locks them
        // without a check, so the injector must still own them whenever a touch is delivered.
        std::weak_ptr<sig::ReelTapped> tapped = in.getInstance<sig::ReelTapped>();
        std::weak_ptr<sig::ReelClicked> clicked = in.getInstance<sig::ReelClicked>();
        release_ =
            addEventListener(scene3d::PointerEvent3D::UP, [=, this](platform::core::Event& e) {
                // The listener gets only a reference, while the signal wants shared ownership, so
                // the event is copied.
                auto event = std::make_shared<scene3d::PointerEvent3D>(
                    static_cast<scene3d::PointerEvent3D&>(e));
                const std::string shows = "S" + std::to_string(cell_);
                // Each call records the release as well as judging it, so it must be made exactly
                // once per release. Every tile has its own window, which is why quick taps on two
                // neighbours count as two singles.
                if (window_.release() == view::SymbolTapWindow::Tap::SINGLE)
                    tapped.lock()->dispatch(shows, event);
                else
                    clicked.lock()->dispatch(shows, event);
            });
    }
    std::int32_t symbolID() const override { return cell_; }

  private:
    std::int32_t cell_;
    view::SymbolTapWindow window_;
    // Declared last, so it is destroyed first and the listener is gone before the window it uses.
    platform::core::ScopedConnection release_;
};

// A reel as the touch paths see it: a background that takes presses and moves while the gate
// is open and the reel is touchable and spinning, and tiles hidden while it spins.
class Reel : public scene3d::ObjectContainer3D, public view::IReel {
  public:
    Reel(std::string id, platform::inject::Injector& in) : id_(std::move(id)) {
        background_ = quad(1.8f, 3.f, 0);
        addChild(background_);
        symbols_ = std::make_shared<scene3d::ObjectContainer3D>();
        addChild(symbols_);
        // Presses and moves feed the same signal. That is what lets a finger already down stop
        // further reels as it slides over them.
        std::weak_ptr<sig::ClickSingleReel> click = in.getInstance<sig::ClickSingleReel>();
        for (const char* type : {scene3d::PointerEvent3D::DOWN, scene3d::PointerEvent3D::MOVE})
            listeners_.emplace_back(
                background_->addEventListener(type, [click](platform::core::Event& e) {
                    click.lock()->dispatch(std::make_shared<scene3d::PointerEvent3D>(
                        static_cast<scene3d::PointerEvent3D&>(e)));
                }));
    }
    const std::string& id() const override { return id_; }
    scene3d::ObjectContainer3D& symbols() { return *symbols_; }

    // With the tiles hidden, a touch during the spin cannot land on a symbol and can only reach
    // the background.
    void spin() {
        state = "SPINNING";
        symbols_->setVisible(false);
    }
    // Takes over the touchable flag as it is at this moment. Turning touchable off closes the
    // background at once, but turning it on again does not reopen it; that takes another call
    // here.
    void openGate() { background_->setPickingEnabled(touchable); }
    void setTouchable(bool v) {
        touchable = v;
        if (!v)
            background_->setPickingEnabled(false);
    }
    // The reel mediator's answer to a tap-to-stop.
    void onStopClick(const std::string& reelId, std::vector<std::string>& log) {
        // The stop signal goes to every reel, so each compares the id. Only a spinning reel
        // answers, so further moves across one that is already stopping add nothing to the log.
        if (reelId != id_ || state == "IDLE" || state != "SPINNING")
            return;
        state = "STOPPING";
        // Closing the background and showing the tiles hands later touches back to the symbols.
        // Their taps are still dispatched, but while the reels are not idle none of them reaches
        // the log.
        background_->setPickingEnabled(false);
        symbols_->setVisible(true);
        // The 0.25 is fixed text for the log; nothing here waits that long.
        log.push_back("stop " + id_ + " in 0.25");
    }

    std::string state = "IDLE";
    bool touchable = true;

  private:
    std::string id_;
    std::shared_ptr<scene3d::Mesh> background_;
    std::shared_ptr<scene3d::ObjectContainer3D> symbols_;
    std::vector<platform::core::ScopedConnection> listeners_;
};

// Three reels of three rows at x 2, 0, -2 under an orthographic camera: on the 120 x 80 view
// reel k stands at x 100 - 40k and row r at y 20r.
struct TouchedReels {
    // The order of the members matters. The proxy and the layer use the painter, and the picking
    // uses the layer and the view, so each comes after what it needs. Destruction runs backwards,
    // so the connections go before the reels and the log that their callbacks touch.
    support::ManualTime time;
    support::ReelsStandIn reels;
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<scene3d::GpuContextProxy> proxy =
        std::make_shared<scene3d::GpuContextProxy>(painter, 120, 80);
    std::shared_ptr<scene3d::View3D> view = std::make_shared<scene3d::View3D>(proxy);
    platform::display::Layer layer{painter, {0, 0, 120, 80}};
    std::unique_ptr<platform::viewbridge::TouchPicking3D> picking;
    std::vector<std::shared_ptr<Reel>> reel;
    std::vector<std::string> log;
    std::vector<platform::signals::ScopedConnection> keep;

    explicit TouchedReels(bool gestures) {
        // The view and the reels are registered first, so that commands and tiles created later
        // can be given them.
        auto& in = reels.injector();
        in.mapValue(view);
        in.mapValue(reels.shared());
        // Heard by every reel, mapped to no command.
        in.mapSingleton<sig::StopSingleReelClick>();
        auto commands = in.getInstance<platform::inject::SignalCommandMap>();
        commands->map<sig::ReelTapped>().toCommand<command::ReelTappedCommand>();
        commands->map<sig::ReelClicked>().toCommand<command::ReelClickedCommand>();
        commands->map<sig::ClickSingleReel>().toCommand<command::reel::ClickSingleReelCommand>();
        commands->map<sig::SingleReelStopClick>()
            .toCommand<command::reel::StopSingleReelClickCommand>();

        // Four units of height on 80 pixels make 20 pixels a unit. Reels 2 units apart therefore
        // stand 40 pixels apart, and rows 1 unit apart stand 20.
        view->camera().setLens(std::make_shared<scene3d::OrthographicLens>(4.f, 1.f, 100.f));
        // A temporary, built just for its effect on the camera and gone at the end of the
        // statement.
        scene3d::HoverController(view->cameraPtr(), {0, 0, 0}, 0, 0, 10);
        for (int k = 0; k < 3; ++k) {
            auto r = std::make_shared<Reel>(std::to_string(k), in);
            r->setX(2.f - 2.f * float(k));
            for (int row = 1; row <= 3; ++row) {
                // Cells are numbered row by row from 1: reel 1 in row 2 gets (2 - 1) * 3 + 1 + 1 =
                // 5, shown as S5 in the expected texts.
                auto tile = std::make_shared<Tile>((row - 1) * 3 + k + 1, in);
                // Row 1 is at y 1 and row 3 at y -1, so rows count downwards on the screen.
                tile->setY(2.f - float(row));
                r->symbols().addChild(tile);
            }
            view->scene().addChild(r);
            reel.push_back(r);
        }
        auto& facade = reels.manager();
        // These subscriptions come before the setTouchable call further down, so that the first
        // setting can already reach the reels.
        keep.push_back(in.getInstance<sig::NewSpinAllReels>()->add([this] {
            for (auto& r : reel)
                r->spin();
        }));
        keep.push_back(facade.reelsStoppableOnClickSignal().add([this] {
            for (auto& r : reel)
                r->openGate();
        }));
        keep.push_back(in.getInstance<sig::SetSlotReelsTouchable>()->add([this](bool v) {
            for (auto& r : reel)
                r->setTouchable(v);
        }));
        keep.push_back(
            in.getInstance<sig::StopSingleReelClick>()->add([this](const std::string& id) {
                for (auto& r : reel)
                    r->onStopClick(id, log);
            }));
        // One formatter serves both tap kinds. It logs the symbol text, the reel id, the cell
        // taken from the tile itself and the position, so a mix-up between tile and reel shows up
        // in the text.
        auto describe = [this](const char* kind, const auto& vo) {
            std::ostringstream s;
            s << kind << " " << vo->symbolID() << " reel " << vo->id() << " cell "
              << vo->iSymbolReel()->symbolID() << " at " << vo->positionX() << ","
              << vo->positionY();
            log.push_back(s.str());
        };
        auto clicked = std::make_shared<vuvizodizav::slotreels::api::impl::ReelClickedAPI>();
        auto tapped = std::make_shared<vuvizodizav::slotreels::api::impl::ReelTappedAPI>();
        keep.push_back(clicked->add([describe](const auto& vo) { describe("double", vo); }));
        keep.push_back(tapped->add([describe](const auto& vo) { describe("single", vo); }));
        facade.setReelClicked(clicked);
        facade.setReelTapped(tapped);
        // Governs tap-to-stop only. The tiles stay pickable, which is why an idle symbol still
        // reports its tap with gestures off.
        facade.setTouchable(gestures);
        layer.start();
        picking = std::make_unique<platform::viewbridge::TouchPicking3D>(layer, view);
    }
};

// Each case brings new reels to the wanted state, plays its touches and compares the whole log, so
// an extra report fails just like a missing one.
TEST(ReelTaps, SymbolTapsAndTapToStopThroughPicking) {
    enum Reels { IDLE, SPINNING_GATE_CLOSED, SPINNING_GATE_OPEN };
    struct Touch {
        // Counted from the previous touch, not from the start. In the double tap case the releases
        // fall at 50 and at 50 + 250 + 50 = 350 ms, which is 0.3 s apart.
        int waitMs;
        int finger;
        TouchPhase phase;
        int reel, row;
    };
    constexpr auto P = TouchPhase::BEGAN, M = TouchPhase::MOVED, R = TouchPhase::ENDED;
    struct Case {
        const char* what;
        Reels state;
        bool gestures;
        std::vector<Touch> touches;
        std::vector<std::string> result;
    } cases[] = {
        {"a single tap on an idle symbol",
         IDLE,
         true,
         {{0, 1, P, 1, 2}, {50, 1, R, 1, 2}},
         {"single S5 reel 1 cell 5 at 60,40"}},
        {"two releases 0.3 s apart: a single then a double tap",
         IDLE,
         true,
         {{0, 1, P, 0, 1}, {50, 1, R, 0, 1}, {250, 1, P, 0, 1}, {50, 1, R, 0, 1}},
         {"single S1 reel 0 cell 1 at 100,20", "double S1 reel 0 cell 1 at 100,20"}},
        {"0.6 s apart: two single taps",
         IDLE,
         true,
         {{0, 1, P, 2, 3}, {50, 1, R, 2, 3}, {550, 1, P, 2, 3}, {50, 1, R, 2, 3}},
         {"single S9 reel 2 cell 9 at 20,60", "single S9 reel 2 cell 9 at 20,60"}},
        {"two tiles within 0.5 s: two single taps",
         IDLE,
         true,
         {{0, 1, R, 1, 2}, {100, 1, R, 2, 2}},
         {"single S5 reel 1 cell 5 at 60,40", "single S6 reel 2 cell 6 at 20,40"}},
        {"a third quick tap starts a new pair",
         IDLE,
         true,
         {{0, 1, R, 1, 1}, {100, 1, R, 1, 1}, {100, 1, R, 1, 1}},
         {"single S2 reel 1 cell 2 at 60,20", "double S2 reel 1 cell 2 at 60,20",
          "single S2 reel 1 cell 2 at 60,20"}},
        {"gestures off: idle symbols still take taps",
         IDLE,
         false,
         {{0, 1, R, 0, 3}},
         {"single S7 reel 0 cell 7 at 100,60"}},
        {"before the stops are saved a press stops nothing",
         SPINNING_GATE_CLOSED,
         true,
         {{0, 1, P, 1, 2}, {50, 1, R, 1, 2}},
         {}},
        {"a press stops its reel once; its symbols then reach nobody",
         SPINNING_GATE_OPEN,
         true,
         {{0, 1, P, 1, 2}, {50, 1, R, 1, 2}, {50, 1, P, 1, 2}, {50, 1, R, 1, 2}},
         {"stop 1 in 0.25"}},
        {"a finger swept across three reels stops each once",
         SPINNING_GATE_OPEN,
         true,
         {{0, 1, P, 0, 2},
          {16, 1, M, 0, 1},
          {16, 1, M, 1, 2},
          {16, 1, M, 1, 3},
          {16, 1, M, 2, 2},
          {16, 1, R, 2, 2}},
         {"stop 0 in 0.25", "stop 1 in 0.25", "stop 2 in 0.25"}},
        {"two fingers on two reels",
         SPINNING_GATE_OPEN,
         true,
         {{0, 1, P, 0, 2}, {0, 2, P, 2, 1}},
         {"stop 0 in 0.25", "stop 2 in 0.25"}},
        {"gestures off: no reel stops by a tap",
         SPINNING_GATE_OPEN,
         false,
         {{0, 1, P, 0, 2}, {16, 1, M, 1, 2}},
         {}},
    };
    for (const Case& c : cases) {
        // Built anew for every case, since tap windows and reel states would otherwise carry over.
        TouchedReels t(c.gestures);
        auto& facade = t.reels.manager();
        // Both spinning states go through startSpinning and stop. Only the call below opens the
        // backgrounds, so the closed case has reels in motion that no press can reach.
        if (c.state != IDLE) {
            facade.startSpinning();
            facade.stop();
        }
        if (c.state == SPINNING_GATE_OPEN)
            facade.setReelsStoppableOnClick(true);
        for (const Touch& touch : c.touches) {
            // The clock moves before the touch is delivered, because the tap window judges a
            // release by the time at which it arrives. Reel 1 in row 2 is touched at 60.5,40.5 and
            // logged as 60,40.
            t.time.advance(touch.waitMs);
            // Off the middle by half a pixel: the records keep whole pixels.
            t.layer.injectTouch(touch.finger, touch.phase, 100.5f - 40.f * float(touch.reel),
                                20.f * float(touch.row) + 0.5f);
        }
        EXPECT_EQ(c.result, t.log) << c.what;
    }
}

}  // namespace
