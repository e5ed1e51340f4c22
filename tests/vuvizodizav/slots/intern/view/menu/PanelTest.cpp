#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PanelRig.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/service/TouchGestureService.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/creditValue/CreditValueSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"

namespace panel_test {
namespace {

namespace b = slots::view::menu::button;
namespace sel = slots::view::menu::selector;
namespace spin = slots::signal::spin;
using Signal0 = platform::signals::Signal<>;

// Counts the dispatches of a payload-less signal.
struct Counter {
    // The listener holds this object's address, so a Counter has to stay where it was made.
    // Dispatches from before its construction are not counted, which makes the place where a test
    // creates it matter.
    explicit Counter(platform::signals::Signal<>& s) : c(s.add([this] { ++n; })) {}
    int n = 0;
    platform::core::ScopedConnection c;
};

// --- the button base -------------------------------------------------------------------------

struct ButtonOnStage {
    // The quad makes the button cover x 100 to 200 and y 100 to 150, so a touch at 120, 120 hits
    // it while 10, 10 and 350, 280 miss.
    ButtonOnStage() {
        button->addChild(std::make_shared<display::Quad>(100.f, 50.f));
        button->setX(100);
        button->setY(100);
        stage->addChild(button);
        button->setClickedSignal(clicked);
    }
    support::ManualTime time{0};
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(400.f, 300.f);
    std::shared_ptr<b::SpinButton> button = std::make_shared<b::SpinButton>();
    std::shared_ptr<Signal0> clicked = std::make_shared<Signal0>();
    display::TouchProcessor touches{*stage};
};

TEST(PanelButton, ASingleFingerLiftedAnywhereAfterTouchingTheButtonClicks) {
    struct Case {
        const char* what;
        std::function<void(ButtonOnStage&)> touch;
        int clicks;
    } cases[] = {
        {"lifted on the button",
         [](ButtonOnStage& r) {
             r.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
             r.touches.process(1, display::TouchPhase::ENDED, 120, 120);
         },
         1},
        {"lifted outside it",
         [](ButtonOnStage& r) {
             r.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
             // The touch stays with the button it began on, so leaving its area does not cancel
             // the click.
             r.touches.process(1, display::TouchPhase::MOVED, 350, 280);
             r.touches.process(1, display::TouchPhase::ENDED, 350, 280);
         },
         1},
        {"one of two fingers lifted over it",
         [](ButtonOnStage& r) {
             // The second finger is down first, away from the button, and is never lifted, so two
             // touches are present when the first one ends.
             r.touches.process(2, display::TouchPhase::BEGAN, 10, 10);
             r.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
             r.touches.process(1, display::TouchPhase::ENDED, 120, 120);
         },
         0},
        {"begun elsewhere",
         [](ButtonOnStage& r) {
             r.touches.process(1, display::TouchPhase::BEGAN, 10, 10);
             r.touches.process(1, display::TouchPhase::MOVED, 120, 120);
             r.touches.process(1, display::TouchPhase::ENDED, 120, 120);
         },
         0},
        {"on an inactive button",
         [](ButtonOnStage& r) {
             r.button->setActive(false);
             r.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
             r.touches.process(1, display::TouchPhase::ENDED, 120, 120);
         },
         0},
    };
    for (const auto& c : cases) {
        // A new rig for each case, because a click leaves the button disabled and a finger still
        // resting on the stage would carry over.
        ButtonOnStage rig;
        Counter clicks(*rig.clicked);
        c.touch(rig);
        EXPECT_EQ(c.clicks, clicks.n) << c.what;
    }
}

TEST(PanelButton, ATouchClickBlocksKeyClicksUntilTheNextActivationAndLockingDims) {
    ButtonOnStage rig;
    Counter clicks(*rig.clicked);
    rig.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
    rig.touches.process(1, display::TouchPhase::ENDED, 120, 120);
    // After a touch click the button is not enabled but still drawn at full alpha: the enabled
    // state blocks key clicks, whereas dimming belongs to a button that is not active.
    EXPECT_EQ(1.f, rig.button->alpha());
    EXPECT_FALSE(rig.button->isEnabled());
    rig.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
    rig.touches.process(1, display::TouchPhase::ENDED, 120, 120);
    EXPECT_EQ(2, clicks.n) << "touches keep working";
    rig.button->setClickedSignal(rig.clicked);
    EXPECT_TRUE(rig.button->isEnabled()) << "a new click signal activates again";

    rig.button->setLocked(true);
    // The lock wins over setActive(true): the button goes to half alpha and takes no touches, so
    // the count remains 2.
    rig.button->setActive(true);
    EXPECT_EQ(0.5f, rig.button->alpha());
    rig.touches.process(1, display::TouchPhase::BEGAN, 120, 120);
    rig.touches.process(1, display::TouchPhase::ENDED, 120, 120);
    EXPECT_EQ(2, clicks.n);
}

TEST(PanelButton, AlignmentPutsThePivotAtTheWholeHalfOrTheFullWidth) {
    auto button = std::make_shared<b::BaseButton>();
    button->addChild(std::make_shared<display::Quad>(91.6f, 20.f));
    button->setHAlign("center");
    // 91.6 / 2 is 45.8, and the pivot takes the whole part, 45.
    EXPECT_EQ(45.f, button->pivotX());
    button->setHAlign("right");
    EXPECT_FLOAT_EQ(91.6f, button->pivotX());
    button->setHAlign("left");
    EXPECT_FLOAT_EQ(91.6f, button->pivotX()) << "left leaves the pivot where it was";
}

TEST(PanelButton, TextLayoutWidensTheBackgroundForALabelWithoutIcon) {
    platform::gpu::RecordingPainter painter;
    auto texture = display::Texture::fromPixels(painter, platform::gpu::Pixels(20, 40));
    struct Case {
        bool icon;
        double minWidth, labelWidth, labelX, backgroundWidth;
    } cases[] = {
        {false, 45, 10, 10, 55},
        {false, 45, 60, 10, 80},
        {true, 100, 30, 60, 100},
    };
    // A label of 60 with 10 on each side gives 60 + 20 = 80. A label of 10 would need just 30, so
    // the minimum of 45 rules and the background becomes 55, which is 10 wider. With an icon the
    // background keeps the minimum of 100 and the label goes to the right, where 60 + 30 leaves 10
    // to the edge.
    for (const auto& c : cases) {
        auto button = std::make_shared<b::TextButton>();
        // The button's own label is swapped for a field of a fixed width, so the result does not
        // depend on a font.
        button->removeChild(button->labelTextField().get());
        auto label = std::make_shared<display::TextField>(float(c.labelWidth), 20.f, "");
        button->addChild(label);
        button->setLabelTextField(label);
        button->setMinWidth(c.minWidth);
        if (c.icon)
            button->setIcon(std::make_shared<display::Image>(texture));
        auto bg = std::make_shared<b::BaseButton::Background>(
            std::make_shared<display::Image>(texture), std::make_shared<display::Image>(texture),
            std::make_shared<display::Image>(texture));
        // Comes last, since it works out the layout from the label, minimum width and icon set
        // above.
        button->init(bg, c.icon);
        EXPECT_FLOAT_EQ(float(c.labelX), label->x()) << c.labelWidth;
        EXPECT_FLOAT_EQ(float(c.backgroundWidth), bg->width()) << c.labelWidth;
    }
}

// --- the panel and its settings panel ---------------------------------------------------------

TEST(ControlPanel, HiddenControlsGoToTheSettingsPanelWhichSlidesAndToggles) {
    PanelRig rig;
    auto panel = rig.build();
    auto info = rig.get<b::InfoMenuButton>();
    EXPECT_EQ(panel->hideableMenu().get(), info->parent());
    EXPECT_EQ(panel.get(), rig.get<b::SpinButton>()->parent());
    EXPECT_EQ(0, panel->getChildIndex(panel->showMenuButton().get()));
    // A closed settings panel waits at y 640, directly below the stage of that height; at 0 it is
    // fully open.
    EXPECT_EQ(640.f, panel->hideableMenu()->y());

    // The payload tells whether the settings panel was open before the click, hence false, true,
    // false for open, close and open again. The last one is false although the panel is still
    // sliding, as it counts as closed from the moment the close begins.
    std::vector<bool> payloads;
    platform::core::ScopedConnection c =
        panel->menuButtonClicked()->add([&](bool open) { payloads.push_back(open); });
    int slidAway = 0;
    // Despite its name this signal comes when the panel has slid out of view, downwards or to the
    // left, and not when it appears.
    platform::core::ScopedConnection s = panel->hideableMenuVisibleSignal.add([&] { ++slidAway; });
    panel->showMenuButton()->doClick();
    EXPECT_TRUE(panel->showed());
    EXPECT_TRUE(panel->hideableMenu()->visible());
    rig.frames(60);
    EXPECT_EQ(0.f, panel->hideableMenu()->y());
    panel->hideMenuButton()->doClick();
    // 170 ms, so the close is still under way at the next click.
    rig.frames(10);
    // Toggled again while closing: back up from where it is, the abandoned close ends nothing.
    panel->showMenuButton()->doClick();
    rig.frames(60);
    EXPECT_EQ(std::vector<bool>({false, true, false}), payloads);
    EXPECT_TRUE(panel->hideableMenu()->visible());
    EXPECT_EQ(0.f, panel->hideableMenu()->y());
    EXPECT_EQ(0, slidAway);
    panel->show();
    EXPECT_TRUE(panel->showed()) << "show while open does nothing";
    panel->hide();
    rig.frames(60);
    EXPECT_FALSE(panel->hideableMenu()->visible());
    EXPECT_EQ(1, slidAway);

    // The paytable opened over the closed panel: it slides left and comes back still closed.
    panel->showInfo();
    rig.frames(80);
    EXPECT_EQ(2, slidAway);
    panel->hideInfo();
    EXPECT_TRUE(panel->hideableMenu()->visible());
    rig.frames(80);
    EXPECT_EQ(0.f, panel->hideableMenu()->x());
    EXPECT_EQ(640.f, panel->hideableMenu()->y());
    EXPECT_FALSE(panel->showed());
}

TEST(ControlPanel, TouchesOnTheOpenSettingsPanelStayThereButItsSwipesCount) {
    PanelRig rig;
    auto panel = rig.build();
    panel->show();
    rig.frames(60);
    int rootTouches = 0;
    // Listens on the parent of the whole panel, so a touch that the settings panel lets through
    // bubbles up and is counted.
    platform::core::ScopedConnection c = rig.uiRoot->addEventListener(
        display::DisplayEvents::TOUCH, [&](platform::core::Event&) { ++rootTouches; });
    rig.tap(1000, 600);
    EXPECT_EQ(0, rootTouches);
    // A two-finger swipe down on the open panel closes it.
    ASSERT_TRUE(panel->showed());
    for (int id : {1, 2})
        rig.touches.process(id, display::TouchPhase::BEGAN, 500.f + 60.f * float(id), 100);
    for (int i = 1; i <= 4; ++i) {
        rig.time.advance(20);
        for (int id : {1, 2})
            rig.touches.process(id, display::TouchPhase::MOVED, 500.f + 60.f * float(id),
                                100.f + 40.f * float(i));
    }
    for (int id : {1, 2})
        rig.touches.process(id, display::TouchPhase::ENDED, 500.f + 60.f * float(id), 260);
    EXPECT_FALSE(panel->showed());
    EXPECT_EQ(0, rootTouches);
}

TEST(ControlPanel, TheGesturesSwitchTurnsSwipesAndReelTapsOffAndShowsIt) {
    PanelRig rig;
    auto panel = rig.build();
    auto gestures = rig.get<b::SpinStopGestureButton>();
    EXPECT_EQ("ON", gestures->label());
    panel->show();
    rig.frames(60);
    // Measured after the slide has ended, because the button moves with the settings panel and
    // would otherwise still lie below the stage.
    const auto at = PanelRig::centre(*gestures);
    rig.tap(at.x, at.y);
    EXPECT_EQ("OFF", gestures->label());
    // The test needs listening() from the concrete service, so it casts what the injector gives
    // for the interface; mapping another implementation would break the cast.
    EXPECT_FALSE(
        static_cast<slots::service::TouchGestureService&>(*rig.get<slots::IKeyDownService>())
            .listening());
    EXPECT_FALSE(rig.reels.manager().touchable());
    rig.tap(at.x, at.y);
    EXPECT_EQ("ON", gestures->label()) << "a switch can be tapped again at once";
    EXPECT_TRUE(rig.reels.manager().touchable());
}

// --- the state machine --------------------------------------------------------------------------

struct Looks {
    // The brace lists below and looksOf fill these eleven flags by position, so a change of order
    // here has to be made there too.
    bool spinShown, spinActive, stopShown, stopActive, collectShown, autoShown, autoActive,
        quitShown, betActive, linesActive, homeOn;
    bool operator==(const Looks&) const = default;
};
[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const Looks& l) {
    return o << "spin " << l.spinShown << l.spinActive << " stop " << l.stopShown << l.stopActive
             << " collect " << l.collectShown << " auto " << l.autoShown << l.autoActive << " quit "
             << l.quitShown << " bet " << l.betActive << " lines " << l.linesActive << " home "
             << l.homeOn;
}

// Reads the controls as they are now. It uses rig.panel, so build() must have run.
Looks looksOf(PanelRig& rig) {
    auto spinB = rig.get<b::SpinButton>();
    auto stopB = rig.get<b::StopButton>();
    return Looks{spinB->visible(),
                 spinB->active(),
                 stopB->visible(),
                 stopB->active(),
                 rig.get<b::CollectButton>()->visible(),
                 rig.get<b::AutoButton>()->visible(),
                 rig.get<b::AutoButton>()->active(),
                 rig.get<b::QuitAutoButton>()->visible(),
                 rig.get<b::BetButton>()->active(),
                 rig.get<b::LinesButton>()->active(),
                 rig.panel->homeButton()->touchable()};
}

TEST(ControlPanelStates, EachEventGivesTheControlsTheirLooks) {
    PanelRig rig;
    rig.build();
    auto& reels = rig.reels.manager();
    // The reels start before the signal goes out, so whatever reacts to RequestSpin already finds
    // them spinning.
    auto startSpin = [&] {
        reels.startSpinning();
        rig.get<spin::RequestSpin>()->dispatch();
    };
    auto stopReels = [&] {
        reels.stop();
        rig.reels.finishStop();
    };
    // Freshly built the hidden stop is still active; after a spin it stays as the spin left it.
    const Looks built{true, true, false, true, false, true, true, false, true, true, true};
    const Looks ready{true, true, false, false, false, true, true, false, true, true, true};
    const Looks spinning{false, false, true, false, false, true, false, false, false, true, false};
    // The steps run in this order on one rig, each starting from the state the one before left;
    // moving or removing one changes what the later ones should expect.
    struct Step {
        const char* event;
        std::function<void()> run;
        Looks looks;
    } steps[] = {
        {"built", [] {}, built},
        {"a spin the rules refused (a lobby notice is showing)",
         [&] {
             // With the notice flag set the request changes nothing, so the looks stay as built.
             // The flag is cleared again, or the next step's spin would be refused too.
             rig.model->setNotificationIsActive(true);
             rig.get<spin::RequestSpin>()->dispatch();
             rig.model->setNotificationIsActive(false);
         },
         built},
        {"RequestSpin", startSpin, spinning},
        {"ReadyToCollect",
         [&] {
             stopReels();
             rig.get<slots::signal::credits::ReadyToCollect>()->dispatch();
         },
         {false, false, false, false, true, true, false, false, false, true, false}},
        {"ReadyToSpin", [&] { rig.get<spin::ReadyToSpin>()->dispatch(); }, ready},
        {"StartAutoPlay after its first spin",
         [&] {
             rig.get<slots::model::AutoPlayModel>()->start();
             startSpin();
             rig.get<slots::signal::autoPlay::StartAutoPlay>()->dispatch();
         },
         {false, false, true, false, false, false, false, true, false, true, false}},
        {"ReadyToSpin in auto play changes visibility only",
         [&] {
             // Spin comes into view while staying inactive, and the quit button keeps the place of
             // the auto button.
             stopReels();
             rig.get<spin::ReadyToSpin>()->dispatch();
         },
         {true, false, false, false, false, false, false, true, false, true, false}},
        {"RequestAutoSpin",
         [&] {
             reels.startSpinning();
             rig.get<slots::signal::autoPlay::RequestAutoSpin>()->dispatch();
         },
         {false, false, true, false, false, false, false, true, false, true, false}},
        {"AutoPlayQuited while spinning",
         [&] { rig.get<slots::model::AutoPlayModel>()->quit(); },
         {false, false, true, false, false, true, true, false, false, true, false}},
        {"ReadyToSpin",
         [&] {
             // With auto play ended, the same signal also makes spin and bet active again.
             stopReels();
             rig.get<spin::ReadyToSpin>()->dispatch();
         },
         ready},
        {"NoMoreCredits",
         [&] { rig.get<slots::signal::credits::NoMoreCredits>()->dispatch(); },
         {true, false, false, false, false, true, false, false, false, false, true}},
        {"ReadyToSpin after credits came back", [&] { rig.get<spin::ReadyToSpin>()->dispatch(); },
         ready},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(step.looks, looksOf(rig)) << step.event;
    }
}

TEST(ControlPanelStates, TheSettingsPanelHoldsSpinUntilItHasClosed) {
    PanelRig rig;
    auto panel = rig.build();
    bool menuShowed = false;
    platform::core::ScopedConnection c =
        rig.get<slots::signal::menu::MenuShowed>()->add([&](bool was) { menuShowed = was; });
    auto spinB = rig.get<b::SpinButton>();
    panel->showMenuButton()->doClick();
    EXPECT_FALSE(spinB->active());
    // ReadyToSpin otherwise makes spin active; here it just shows the button, and the activation
    // is held back until the close has finished.
    rig.get<spin::ReadyToSpin>()->dispatch();
    EXPECT_TRUE(spinB->visible());
    EXPECT_FALSE(spinB->active()) << "spin waits while the settings panel is open";
    // The back key closes it.
    rig.get<slots::model::ScreenModel>()->backButtonSignal.dispatch();
    EXPECT_TRUE(menuShowed);
    // 20 frames are 340 ms, in the middle of the slide; the 40 after that bring it to 1020 ms,
    // past its end.
    rig.frames(20);
    EXPECT_FALSE(spinB->active()) << "not before the slide has ended";
    rig.frames(40);
    EXPECT_TRUE(spinB->active());
}

TEST(ControlPanelStates, WheelsLockPlayUntilTheLastOneCloses) {
    PanelRig rig;
    rig.build();
    auto enabled = rig.get<slots::signal::menu::ScrollableNumberSelectorEnabled>();
    auto spinB = rig.get<b::SpinButton>();
    // The flags are set by hand and no wheel is opened. A payload of true reports a closing wheel:
    // with both flags set play stays locked, and with the bet flag alone still set it is released,
    // so the closing wheel's own flag need not be cleared yet.
    rig.model->setBetSelectorActive(true);
    rig.model->setLinesSelectorActive(true);
    enabled->dispatch(true);
    EXPECT_FALSE(spinB->active()) << "both open: one closing keeps play locked";
    rig.model->setLinesSelectorActive(false);
    enabled->dispatch(true);
    EXPECT_TRUE(spinB->active());
}

TEST(ControlPanelStates, AWheelClosedDuringASpinLeavesThePlayControlsAsTheSpinHasThem) {
    struct Case {
        const char* what;
        bool autoPlay;
        bool stoppableWhileOpen;
    } cases[] = {
        {"manual spin, closed before the reels can stop", false, false},
        {"auto play, closed before the reels can stop", true, false},
        {"manual spin, the reels became stoppable while it was open", false, true},
    };
    for (const auto& c : cases) {
        PanelRig rig;
        rig.build();
        std::vector<std::string> reasons;
        platform::core::ScopedConnection stops = rig.get<spin::StopSpinning>()->add(
            [&](const std::shared_ptr<slots::model::spin::StopReasonVO>& r) {
                reasons.push_back(r->reason());
            });
        auto enabled = rig.get<slots::signal::menu::ScrollableNumberSelectorEnabled>();
        auto stopB = rig.get<b::StopButton>();
        rig.reels.manager().startSpinning();
        if (c.autoPlay) {
            rig.get<slots::model::AutoPlayModel>()->start();
            rig.get<spin::RequestSpin>()->dispatch();
            rig.get<slots::signal::autoPlay::StartAutoPlay>()->dispatch();
        } else {
            rig.get<spin::RequestSpin>()->dispatch();
        }
        // Stands for an opened lines wheel: the flag first, then the signal with false, which
        // locks the play controls.
        rig.model->setLinesSelectorActive(true);
        enabled->dispatch(false);
        // Stops alone do not let the reels stop; the start animation has to be complete too. The
        // third case completes it while the wheel is open, the other two after it has closed.
        rig.saveStops();
        if (c.stoppableWhileOpen)
            rig.reels.completeStartAnimation();
        rig.model->setLinesSelectorActive(false);
        enabled->dispatch(true);
        EXPECT_FALSE(rig.get<b::SpinButton>()->active()) << c.what;
        EXPECT_FALSE(rig.get<b::AutoButton>()->active()) << c.what;
        if (c.autoPlay) {
            EXPECT_TRUE(rig.get<b::QuitAutoButton>()->active()) << c.what << ": auto play can end";
        }
        EXPECT_EQ(c.stoppableWhileOpen, stopB->active()) << c.what;
        // In the third case this is the second completion, and the list still holds a single
        // "timer", so that stop is sent once for a spin.
        rig.reels.completeStartAnimation();
        EXPECT_EQ(std::vector<std::string>{"timer"}, reasons) << c.what << ": the reels stop";
        EXPECT_TRUE(stopB->active()) << c.what;
    }
}

// --- play buttons -------------------------------------------------------------------------------

TEST(PlayButtons, ATapOnSpinRequestsASpin) {
    PanelRig rig;
    rig.build();
    Counter spins(*rig.get<spin::RequestSpin>());
    const auto at = PanelRig::centre(*rig.get<b::SpinButton>());
    rig.tap(at.x, at.y);
    EXPECT_EQ(1, spins.n);
}

TEST(PlayButtons, TheStopIsSentOnceTheReelsCanStopAndATapCutsItShort) {
    PanelRig rig;
    rig.build();
    std::vector<std::string> reasons;
    platform::core::ScopedConnection c = rig.get<spin::StopSpinning>()->add(
        [&](const std::shared_ptr<slots::model::spin::StopReasonVO>& r) {
            reasons.push_back(r->reason());
        });
    rig.reels.manager().startSpinning();
    rig.get<spin::RequestSpin>()->dispatch();
    auto state = rig.get<slots::model::GameStateModel>();
    auto stopB = rig.get<b::StopButton>();
    rig.saveStops();
    EXPECT_FALSE(stopB->active()) << "the start animation has not finished";
    // Both conditions are now met: StopSpinning goes out with "timer", the stop button becomes
    // active and the response no longer counts as available.
    rig.reels.completeStartAnimation();
    EXPECT_TRUE(stopB->active());
    EXPECT_FALSE(state->responseAvailable());
    const auto at = PanelRig::centre(*stopB);
    rig.tap(at.x, at.y);
    // The tap sends StopSpinning a second time with its own reason, so listeners have to expect
    // two for one spin.
    EXPECT_EQ(std::vector<std::string>({"timer", "user_request"}), reasons);
}

TEST(PlayButtons, CollectHappensOnceByTapShowEndOrTimer) {
    struct Case {
        const char* what;
        const char* lines;
        std::function<void(PanelRig&)> after;
        int collects;
    } cases[] = {
        {"won lines: at the end of the show", R"(<line l="1" p="0-0-" w="20" m="1" b=""/>)",
         [](PanelRig& r) { r.get<slots::signal::messages::WinLinesCompleted>()->dispatch(); }, 1},
        {"won lines: a tap first, the end of the show then adds nothing",
         R"(<line l="1" p="0-0-" w="20" m="1" b=""/>)",
         [](PanelRig& r) {
             r.get<b::CollectButton>()->doClick();
             r.get<slots::signal::messages::WinLinesCompleted>()->dispatch();
         },
         1},
        {"a line that starts a bonus: 1500 ms later",
         R"(<line l="1" p="0-0-" w="20" m="1" b="bonus"/>)",
         [](PanelRig& r) { r.time.advance(1500); }, 1},
        {"no lines: 1500 ms later, not before", "", [](PanelRig& r) { r.time.advance(1400); }, 0},
    };
    for (const auto& c : cases) {
        PanelRig rig;
        rig.build();
        pugi::xml_document reply;
        reply.load_string((std::string("<winLines>") + c.lines + "</winLines>").c_str());
        // The won lines must be in place before ReadyToCollect, as they decide what triggers the
        // collect: the end of the line show, or a timer of 1500 ms for a bonus line and for no
        // lines.
        rig.get<slots::model::spin::SpinResponseVO>()->setWonLines(reply.child("winLines"));
        Counter collects(*rig.get<slots::signal::credits::CollectCredits>());
        rig.get<slots::signal::credits::ReadyToCollect>()->dispatch();
        c.after(rig);
        EXPECT_EQ(c.collects, collects.n) << c.what;
    }
}

TEST(PlayButtons, ANewWinCancelsTheCollectTimerOfTheLastOne) {
    PanelRig rig;
    rig.build();
    Counter collects(*rig.get<slots::signal::credits::CollectCredits>());
    rig.get<slots::signal::credits::ReadyToCollect>()->dispatch();
    rig.time.advance(1000);
    rig.get<slots::signal::credits::ReadyToCollect>()->dispatch();
    // This is 1600 ms after the first win but 600 after the second. The 900 below make it 1500
    // after the second, when its own timer ends.
    rig.time.advance(600);
    EXPECT_EQ(0, collects.n) << "the first win's timer is gone";
    rig.time.advance(900);
    EXPECT_EQ(1, collects.n);
}

TEST(PlayButtons, EachFreeSpinIsRequestedOnceByTapOrTimer) {
    PanelRig rig;
    rig.build();
    Counter requests(*rig.get<slots::signal::spin::freeSpin::RequestFreeSpin>());
    auto freeSpins = rig.get<slots::model::freeSpin::FreeSpinAutoPlayModel>();
    // First round: the tap requests the free spin, and neither the end of the win lines nor 2000
    // ms more request it again.
    rig.get<slots::signal::freeSpin::ReadyToContinueFreeSpins>()->dispatch();
    rig.get<b::ContinueButton>()->doClick();
    rig.get<slots::signal::winLine::AllWinLinesDisplayedOnce>()->dispatch();
    rig.time.advance(2000);
    EXPECT_EQ(1, requests.n);
    // Cleared by hand so that the second round counts as a new free spin. This time the win lines
    // end first, which sets the timer, and the later tap is ignored; the request comes from the
    // timer within 900 ms.
    freeSpins->setFreeSpinTriggered(false);
    rig.get<slots::signal::freeSpin::ReadyToContinueFreeSpins>()->dispatch();
    rig.get<slots::signal::winLine::AllWinLinesDisplayedOnce>()->dispatch();
    rig.get<b::ContinueButton>()->doClick();
    rig.time.advance(900);
    EXPECT_EQ(2, requests.n) << "a tap after the timer was set does nothing";
}

// --- key and swipe routing
// ------------------------------------------------------------------------

TEST(KeyRouting, EachCodeClicksItsControl) {
    // settingsOpen is the state after the code has been handled, so a panel that was opened in
    // setup and closed by the code reads false.
    struct Outcome {
        int spins, stops, infos;
        bool settingsOpen;
        bool operator==(const Outcome&) const = default;
    };
    // Being hidden, not being inactive, keeps stop from being clicked in the first case: a freshly
    // built stop button is hidden but still active.
    struct Case {
        const char* what;
        std::function<void(PanelRig&)> setup;
        std::uint32_t code;
        Outcome outcome;
    } cases[] = {
        {"32 in the ready state spins, the hidden stop is not clicked",
         [](PanelRig&) {},
         32,
         {1, 0, 0, false}},
        {"32 while an overlay is on",
         [](PanelRig& r) { r.get<slots::model::ScreenModel>()->setNewLevelNotificationOn(true); },
         32,
         {0, 0, 0, false}},
        {"32 while the reels can be stopped",
         [](PanelRig& r) {
             // This setup already accounts for one spin and for the "timer" stop at the end of the
             // start animation. Code 32 then clicks the stop button, which makes it two stops and
             // no further spin.
             r.reels.manager().startSpinning();
             r.get<spin::RequestSpin>()->dispatch();
             r.saveStops();
             r.reels.completeStartAnimation();
         },
         32,
         {1, 2, 0, false}},
        {"107 opens the settings panel", [](PanelRig&) {}, 107, {0, 0, 0, true}},
        {"109 with the settings panel closed does nothing",
         [](PanelRig&) {},
         109,
         {0, 0, 0, false}},
        {"109 closes the open settings panel",
         [](PanelRig& r) { r.panel->showMenuButton()->doClick(); },
         109,
         {0, 0, 0, false}},
        {"66 opens the paytable from the closed settings panel",
         [](PanelRig&) {},
         66,
         {0, 0, 1, false}},
        {"38 is no swipe's code", [](PanelRig&) {}, 38, {0, 0, 0, false}},
    };
    for (const auto& c : cases) {
        PanelRig rig;
        rig.build();
        // Created before setup runs, so signals sent by a setup are part of the expected counts.
        Counter spins(*rig.get<spin::RequestSpin>());
        Counter infos(*rig.get<slots::signal::info::ShowInfo>());
        int stops = 0;
        platform::core::ScopedConnection s =
            rig.get<spin::StopSpinning>()->add([&](const auto&) { ++stops; });
        c.setup(rig);
        rig.get<slots::IKeyDownService>()->keyCodeSignal().dispatch(c.code);
        EXPECT_EQ(c.outcome, (Outcome{spins.n, stops, infos.n, rig.panel->showed()})) << c.what;
    }
}

TEST(KeyRouting, AOneFingerSwipeDownSpinsOncePerSecond) {
    PanelRig rig;
    rig.build();
    Counter spins(*rig.get<spin::RequestSpin>());
    auto swipe = [&] {
        rig.touches.process(1, display::TouchPhase::BEGAN, 500, 100);
        for (int i = 1; i <= 4; ++i) {
            rig.time.advance(20);
            rig.touches.process(1, display::TouchPhase::MOVED, 500, 100.f + 40.f * float(i));
        }
        rig.touches.process(1, display::TouchPhase::ENDED, 500, 260);
    };
    swipe();
    EXPECT_EQ(1, spins.n);
    // Makes the panel ready again, so the one-second lock is left as the reason why the next swipe
    // does not spin.
    rig.get<spin::ReadyToSpin>()->dispatch();
    rig.time.advance(400);
    swipe();
    EXPECT_EQ(1, spins.n) << "locked for a second";
    // The first swipe ended 400 + 80 + 700 = 1180 ms ago, longer than the lock. The ignored swipe
    // of 700 ms ago has not renewed it.
    rig.time.advance(700);
    swipe();
    EXPECT_EQ(2, spins.n);
    rig.get<slots::IKeyDownService>()->toggleListeners(false);
    rig.get<spin::ReadyToSpin>()->dispatch();
    // Past the lock and with spin ready, so the switch alone explains the missing spin.
    rig.time.advance(1100);
    swipe();
    EXPECT_EQ(2, spins.n) << "swipes off";
}

// --- the number wheel
// ------------------------------------------------------------------------------

struct WheelRig {
    // Numbers go in from the largest to the smallest, so with 20 rows index 0 is "2000" and index
    // 18 is "200". The window shows 225 / 45 = 5 rows and lies at y 50 to 275 of the stage.
    explicit WheelRig(int rows) {
        std::vector<std::string> numbers;
        for (int i = rows; i >= 1; --i)
            numbers.push_back(std::to_string(i * 100));
        auto texture = display::Texture::fromPixels(painter, platform::gpu::Pixels(40, 40));
        sel::ScrollableNumberSelector::Pieces pieces;
        for (int i = 0; i < 9; ++i)
            pieces.push_back(std::make_shared<display::Image>(texture));
        wheel->setX(100);
        wheel->setY(50);
        stage->addChild(wheel);
        wheel->initTextures(120, 225, 45, "bitmapFont", 20, numbers, pieces);
    }
    double offset() const { return wheel->scrollContainer()->y(); }
    void settle() {
        // 700 frames of 17 ms are 11.9 seconds, time for the throw and the return to a row to end.
        for (int i = 0; i < 700; ++i)
            time.advance(17);
    }

    support::ManualTime time{5000};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(400.f, 400.f);
    std::shared_ptr<sel::LinesSelectorScrollable> wheel =
        std::make_shared<sel::LinesSelectorScrollable>();
    display::TouchProcessor touches{*stage};
};

TEST(NumberWheel, AThrowComesToRestWithARowAtTheTopInsideTheRange) {
    WheelRig rig(20);
    // 900 for the rows less the window's 225 leaves 675, or 15 rows, so the lower end of the range
    // also has a row at the top.
    EXPECT_EQ(20 * 45 - 225, rig.wheel->scrollRange());
    // A quick flick upwards.
    rig.touches.process(1, display::TouchPhase::BEGAN, 150, 250);
    for (int i = 1; i <= 4; ++i) {
        rig.time.advance(30);
        rig.touches.process(1, display::TouchPhase::MOVED, 150, 250.f - 30.f * float(i));
    }
    rig.touches.process(1, display::TouchPhase::ENDED, 150, 130);
    rig.settle();
    const double rest = rig.offset();
    EXPECT_LT(rest, -120) << "the throw carried the list on";
    EXPECT_GE(rest, -rig.wheel->scrollRange());
    EXPECT_EQ(0, std::fmod(-rest, 45.0)) << "a row rests at the top";
}

TEST(NumberWheel, PulledPastAnEndTheListFollowsAtHalfSpeedAndComesBack) {
    struct Case {
        int rows;
        float from, to;
        double rest;
    } cases[] = {
        {20, 100, 200, 0},  // pulled down past the top
        {4, 250, 150, 0},   // rows that fit: always back to 0
    };
    for (const auto& c : cases) {
        // Four rows take 180 of the 225, so that wheel has no range at all and a drag in either
        // direction pulls it past an end.
        WheelRig rig(c.rows);
        rig.touches.process(1, display::TouchPhase::BEGAN, 150, c.from);
        rig.time.advance(60);
        rig.touches.process(1, display::TouchPhase::MOVED, 150, c.to);
        // The first case gives (200 - 100) / 2 = 50, the second (150 - 250) / 2 = -50.
        EXPECT_EQ((c.to - c.from) / 2, rig.offset()) << c.rows;
        // The finger rests before the lift, so this is a release and not a flick.
        rig.time.advance(200);
        rig.touches.process(1, display::TouchPhase::ENDED, 150, c.to);
        rig.settle();
        EXPECT_EQ(c.rest, rig.offset()) << c.rows;
    }
}

TEST(NumberWheel, ATouchIsATapWithinHalfARowAndPicksTheRowUnderIt) {
    struct Case {
        float moved;
        int selected;
    } cases[] = {{-21, 1}, {22, 1}, {-22, -1}, {23, -1}};
    // Half a row is 22.5, but the limits are not mirror images: 22 downwards is still a tap while
    // 22 upwards is already a drag.
    for (const auto& c : cases) {
        WheelRig rig(20);
        Counter picks(rig.wheel->numberSelected());
        // Row 1 spans 45..90 of the window, which lies at y 50.
        rig.touches.process(1, display::TouchPhase::BEGAN, 150, 120);
        rig.time.advance(100);
        rig.touches.process(1, display::TouchPhase::MOVED, 150, 120 + c.moved);
        rig.time.advance(100);
        rig.touches.process(1, display::TouchPhase::ENDED, 150, 120 + c.moved);
        EXPECT_EQ(c.selected, rig.wheel->selectedIndex()) << c.moved;
        EXPECT_EQ(c.selected >= 0 ? 1 : 0, picks.n) << c.moved;
    }
}

TEST(NumberWheel, PreselectionTakesTheValueBelowAndScrollsTheEndToTheBottom) {
    WheelRig rig(20);
    Counter picks(rig.wheel->numberSelected());
    rig.wheel->setSelectedValue("250");
    EXPECT_EQ("200", rig.wheel->selectedNumberValue());
    EXPECT_EQ(1, picks.n);
    // Row 18 would need -18 x 45 = -810 to reach the top, but the range ends at -675.
    EXPECT_EQ(225 - 20 * 45, rig.offset()) << "one of the last rows: the end sits at the bottom";
    rig.wheel->setSelectedValue("200");
    EXPECT_EQ(1, picks.n) << "the selected row again dispatches nothing";
    rig.wheel->setSelectedValue("50");
    EXPECT_EQ("200", rig.wheel->selectedNumberValue()) << "nothing listed below";
    rig.wheel->setSelectedValue("1000");
    // Row 10 can reach the top, since 450 is inside the range of 675.
    EXPECT_EQ(-(10 * 45), rig.offset());
}

TEST(NumberWheel, TheBetButtonOpensItsWheelAndATapOutsideClosesIt) {
    PanelRig rig;
    rig.build();
    auto wheel = rig.get<sel::BetSelectorScrollable>();
    int hints = 0;
    platform::core::ScopedConnection h =
        rig.get<slots::signal::ShowNotificationInsideTheGame>()->add(
            [&](const std::string& key) { hints += key == "betHintOnLevelZero"; });
    auto at = PanelRig::centre(*rig.get<b::BetButton>());
    rig.tap(at.x, at.y);
    EXPECT_TRUE(wheel->stage()) << "the tap that opened it does not close it";
    EXPECT_EQ(1, hints);
    auto& keys =
        static_cast<slots::service::TouchGestureService&>(*rig.get<slots::IKeyDownService>());
    // An open wheel locks play and switches swipes off, so a drag on its list does not count as a
    // swipe.
    EXPECT_FALSE(rig.get<b::SpinButton>()->active());
    EXPECT_FALSE(keys.listening());
    // Outside the wheel's area of x 340 to 460 and y 300 to 525.
    rig.tap(1000, 100);
    EXPECT_FALSE(wheel->stage());
    EXPECT_TRUE(rig.get<b::SpinButton>()->active());
    EXPECT_TRUE(keys.listening());
    // Open, then the bet button again: no second hint, and that tap closes the wheel.
    rig.tap(at.x, at.y);
    // The bet button lies below the wheel's window, so this tap counts as one outside it and must
    // not open the wheel again.
    rig.tap(at.x, at.y);
    EXPECT_EQ(2, hints);
    EXPECT_FALSE(wheel->stage());
    // With gestures switched off, closing keeps swipes off.
    rig.get<slots::model::GameSettingsModel>()->setGestures(false);
    rig.tap(at.x, at.y);
    rig.tap(1000, 100);
    // Closing gives the swipes back according to the gestures setting and not unconditionally.
    EXPECT_FALSE(keys.listening());
}

TEST(BetWheel, OpeningShowsTheAffordableTotalsAndOnlyAPickSetsTheBet) {
    PanelRig rig;
    rig.build();
    auto credits = rig.get<slots::model::credits::CreditModel>();
    credits->setCredits(30000);  // 300 to play
    auto wheel = rig.get<sel::BetSelectorScrollable>();
    auto at = PanelRig::centre(*rig.get<b::BetButton>());
    rig.tap(at.x, at.y);
    ASSERT_TRUE(wheel->stage());
    // Largest on top, cut at the largest visible total for the selected lines.
    std::vector<std::string> shown;
    // Rows carry display text with a dot for thousands, so 1000 is compared as "1.000".
    for (const auto& row : wheel->numberTextFields())
        shown.push_back(row->text());
    // 50 per line x 20 lines = 1000 is the largest total shown; 2000 and more are left out.
    EXPECT_EQ(std::vector<std::string>({"1.000", "400", "200", "100", "40", "20"}), shown);
    // 25 x 20 = 500 is not in the list. 25 becomes 20, and 20 x 20 gives 400.
    EXPECT_EQ("400", wheel->selectedNumberValue()) << "25 per line, rounded to tens, 20 lines";
    EXPECT_EQ(25, credits->bet()) << "opening the wheel leaves the bet alone";
    EXPECT_EQ(500, credits->betCredits());
    // 300 to play covers 200 but not 400, so row 1 is dimmed and row 2 is not.
    EXPECT_EQ(0.5f, wheel->numberTextFields()[1]->alpha()) << "400 is more than the credits";
    EXPECT_EQ(1.f, wheel->numberTextFields()[2]->alpha());
    // The list sits one row up (the preselected row at the top); row 2 lies at 345..390.
    rig.tap(400, 365);
    // Six rows take 270 and the window 225, so the list is moved up by 45. The tap gives 365 - 300
    // + 45 = 110, which is inside row 2, from 90 to 135, the 200.
    EXPECT_EQ("200", wheel->selectedNumberValue());
    // The pick is a total: 200 / 20 lines = 10 per line.
    EXPECT_EQ(10, credits->bet());
    EXPECT_EQ(200, credits->betCredits());
    EXPECT_EQ("200", rig.get<b::BetButton>()->label());
}

}  // namespace
}  // namespace panel_test
