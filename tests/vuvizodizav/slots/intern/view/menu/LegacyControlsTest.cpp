/*
 * Taps the older buttons and selectors at stage positions and checks which signals come out. The
 * first test builds its own stage and clock and wires a click signal by hand; the others take
 * controls and signals from the panel rig's injector and add the controls to its UI root, where
 * its taps land. Listeners are connected before the first tap, since the tests count dispatches.
 */
#include <gtest/gtest.h>

#include "PanelRig.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LegacyButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/PlusMinusSelectors.hpp"

namespace panel_test {
namespace {

namespace b = slots::view::menu::button;
namespace sel = slots::view::menu::selector;

TEST(LegacyControls, ImageButtonTakesOneTouchUntilEnabledAgain) {
    support::ManualTime time{0};
    auto stage = std::make_shared<display::Stage>(200.f, 200.f);
    display::TouchProcessor touches{*stage};
    auto button = std::make_shared<b::ImageBaseButton>();
    // The button gets its touchable area from this child, which covers the point 10, 10 used for
    // the taps.
    button->addChild(std::make_shared<display::Quad>(50.f, 50.f));
    stage->addChild(button);
    auto clicked = std::make_shared<platform::signals::Signal<>>();
    int n = 0;
    platform::core::ScopedConnection c = clicked->add([&] { ++n; });
    button->setClickedSignal(clicked);
    EXPECT_EQ(1.f, button->alpha());
    // Two full taps give one click: the first one switches the button off, and the second finds it
    // inactive.
    for (int i = 0; i < 2; ++i) {
        touches.process(1, display::TouchPhase::BEGAN, 10, 10);
        touches.process(1, display::TouchPhase::ENDED, 10, 10);
    }
    EXPECT_EQ(1, n);
    // Activating it again is up to the owner; without this call the third tap would not count
    // either.
    button->setActive(true);
    touches.process(1, display::TouchPhase::BEGAN, 10, 10);
    touches.process(1, display::TouchPhase::ENDED, 10, 10);
    EXPECT_EQ(2, n);
}

// Unlike the image button above, these stay active after a tap, so two taps on one button send two
// requests.
TEST(LegacyControls, MaxAndMinAskForTheirBetOnEveryTap) {
    PanelRig rig;
    std::vector<std::pair<bool, bool>> asked;
    platform::core::ScopedConnection c = rig.get<slots::signal::credits::RequestMaxBet>()->add(
        [&](const auto& vo) { asked.emplace_back(vo->max, vo->min); });
    auto max = rig.get<b::MaxBetButton>();
    auto min = rig.get<b::MinBetButton>();
    for (const std::shared_ptr<b::TextButton>& button :
         {std::shared_ptr<b::TextButton>(max), std::shared_ptr<b::TextButton>(min)}) {
        // Without icon and default background the added quad gives each button a known area, so
        // the taps do not depend on pictures.
        button->setUseIcon(false);
        button->setUseDefaultBackground(false);
        button->addChild(std::make_shared<display::Quad>(60.f, 40.f));
    }
    // Moves the second button clear of the first one's 60 wide quad, so the tap at 110 reaches
    // only this one.
    min->setX(100);
    rig.uiRoot->addChild(max);
    rig.uiRoot->addChild(min);
    rig.tap(10, 10);
    rig.tap(10, 10);
    rig.tap(110, 10);
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {false, true}}),
              asked);
    EXPECT_EQ("MAX", max->label());
}

TEST(LegacyControls, SelectorHalvesStepDownAndUpAndLockedLinesStayInactive) {
    PanelRig rig;
    auto selector = rig.get<sel::BetSelector>();
    selector->setName("betSelector");
    selector->setBackground(std::make_shared<b::BaseButton::Background>(
        rig.get<slots::model::SlotsUITextureAtlas>()->getImage("bgIconLeft"),
        rig.get<slots::model::SlotsUITextureAtlas>()->getImage("bgIconMiddle"),
        rig.get<slots::model::SlotsUITextureAtlas>()->getImage("bgIconRight")));
    rig.uiRoot->addChild(selector);
    int up = 0, down = 0;
    platform::core::ScopedConnection u =
        rig.get<slots::signal::betPerLine::IncreaseBet>()->add([&] { ++up; });
    platform::core::ScopedConnection d =
        rig.get<slots::signal::betPerLine::DecreaseBet>()->add([&] { ++down; });
    // The step's command changes the bet and so the label's width: the half is taken anew.
    auto half = [&] { return float(std::int32_t(selector->width()) >> 1); };
    // One unit left of the half steps down, the half itself steps up. Calling half again for the
    // second tap picks up the new width.
    rig.tap(half() - 1, 5);
    rig.tap(half(), 5);
    EXPECT_EQ(1, down);
    EXPECT_EQ(1, up) << "the exact half counts as plus";
    // Key codes 39 and 37 step it too.
    rig.get<slots::IKeyDownService>()->keyCodeSignal().dispatch(39);
    // The count rises from 1 to 2 without a touch, so the key reaches the same signal as the plus
    // side.
    EXPECT_EQ(2, up);

    auto lines = rig.get<sel::LinesSelector>();
    // Deactivating must win over later calls: neither setActive nor setEnabled brings the selector
    // back, and it stays at half opacity.
    lines->deactivateSelector();
    lines->setActive(true);
    lines->setEnabled(true);
    EXPECT_EQ(0.5f, lines->alpha());
    EXPECT_FALSE(lines->isEnabled());
}

}  // namespace
}  // namespace panel_test
