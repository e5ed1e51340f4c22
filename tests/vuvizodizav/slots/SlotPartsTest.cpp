/*
 * Checks small parts of the slots game one at a time, each on a fresh injection context or
 * constructed directly, with no server and no drawing. What a part needs is mapped before the part
 * is constructed. Listeners record what it announces, and the expectations compare those records.
 * Where a test runs over a table of rows, the parts are built anew for each row, so no state
 * carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/inject/Context.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/slots/intern/command/ViewCommands.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/view/LayerRoots.hpp"

namespace {

namespace intern = vuvizodizav::slots::intern;
using platform::inject::Context;
using platform::runtime::KeyEvent;

TEST(DefaultFallbackProvider, MakesUnmappedSignalsSingletonsAndAnswersNothingElse) {
    auto context = Context::create();
    auto& in = context->injector();
    in.setFallbackProvider(std::make_shared<intern::config::DefaultFallbackProvider>());
    auto first = in.getInstance<intern::signal::GameStarted>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, in.getInstance<intern::signal::GameStarted>());
    // The child injector has no mapping of its own, so a second instance here would mean that
    // listeners and dispatchers in different scopes miss each other.
    EXPECT_EQ(first, in.createChild()->getInstance<intern::signal::GameStarted>())
        << "a command's scope gets the game's instance";
    // The name is part of the lookup key: the same type under another name is a separate
    // singleton.
    auto named = in.getInstance<intern::signal::GameStarted>("other");
    EXPECT_TRUE(named);
    EXPECT_NE(first, named);
    EXPECT_FALSE(in.getInstance<platform::signals::Signal<>>()) << "the base class itself";
    EXPECT_FALSE(in.getInstance<intern::model::ScreenModel>()) << "not a signal";
    context->destroy();
}

TEST(ResizeCommand, CentresTheBackgroundRootRoundingDown) {
    // The expected x is half the difference of the widths, rounded towards minus infinity: (10 -
    // 13) / 2 = -1.5 gives -2, where a plain integer cast would give -1, and (11 - 0) / 2 = 5.5
    // gives 5.
    struct Row {
        float stageWidth, rootWidth, x;
    } rows[] = {{1136, 0, 568}, {10, 13, -2}, {11, 0, 5}};
    for (const Row& row : rows) {
        auto context = Context::create();
        auto stage = std::make_shared<platform::display::Stage>(row.stageWidth, 100.f);
        auto root = std::make_shared<intern::view::SlotsGameBackground>();
        // A width of 0 leaves the root without children, which covers centring an empty container.
        if (row.rootWidth > 0)
            root->addChild(std::make_shared<platform::display::Quad>(row.rootWidth, 1.f));
        stage->addChild(root);
        context->injector().mapValue(stage, "background");
        platform::inject::construct<intern::command::ResizeCommand>(context->injector())->execute();
        EXPECT_EQ(row.x, root->x()) << row.stageWidth << " - " << row.rootWidth;
        context->destroy();
    }
}

TEST(ScreenModel, TheBackKeyNeverLeavesTheGame) {
    // With "Game" active or no screen set, the key is signalled only while the settings are open.
    // From "CreditsMenu" it leads back to "Game" and sends no back signal.
    struct Row {
        const char* screen;  // none: never set
        bool settings;
        std::vector<std::string> changes;
        int backSignals;
    } rows[] = {
        {"Game", false, {}, 0}, {"Game", true, {}, 1},   {"CreditsMenu", false, {"Game"}, 0},
        {nullptr, true, {}, 1}, {nullptr, false, {}, 0},
    };
    for (const Row& row : rows) {
        intern::model::ScreenModel screen;
        if (row.screen)
            screen.setActiveScreen(row.screen);
        screen.setSettings(row.settings);
        std::vector<std::string> changes;
        int back = 0;
        // Attached after the setup above, so that only what the key press causes is recorded, not
        // the row's own setActiveScreen call.
        screen.screenChanged.add([&](const std::string& s) { changes.push_back(s); });
        screen.backButtonSignal.add([&] { ++back; });
        KeyEvent key;
        key.keyCode = platform::runtime::KeyCode::Back;
        screen.handleAndroidButtons(key);
        // Holds for the rows that signal nothing too: the key is consumed even when there is
        // nothing to go back from.
        EXPECT_TRUE(key.defaultPrevented());
        EXPECT_EQ(row.changes, changes) << (row.screen ? row.screen : "unset");
        EXPECT_EQ(row.backSignals, back) << (row.screen ? row.screen : "unset");
    }
    intern::model::ScreenModel screen;
    KeyEvent search;
    search.keyCode = platform::runtime::KeyCode::Search;
    screen.handleAndroidButtons(search);
    EXPECT_FALSE(search.defaultPrevented());
}

TEST(GameSettingsModel, EveryWriteAnnouncesTheOneRecord) {
    auto context = Context::create();
    auto& in = context->injector();
    in.mapSingleton<intern::signal::menu::GameSettingsUpdated>();
    auto model = platform::inject::construct<intern::model::GameSettingsModel>(in);
    // Holds shared pointers, not copies, so equal entries mean one record changed in place.
    // Reading an earlier entry later shows the newest values.
    std::vector<std::shared_ptr<intern::model::vo::GameSettingsVO>> seen;
    in.getInstance<intern::signal::menu::GameSettingsUpdated>()->add(
        [&](auto vo) { seen.push_back(vo); });
    model->setBgMusic(true);
    model->changeGesturesState();
    ASSERT_EQ(2u, seen.size()) << "also a write of the value already held";
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_FALSE(seen[1]->gestures());
    context->destroy();
}

TEST(IdleableModel, AKeyAtTheIdleRateRestoresTheRateBeforeTheGameHearsIt) {
    support::ManualTime time;
    auto& scheduler = time.scheduler();
    // Three different rates show who set the current one: 60 is found by the model when it is
    // built, 30 is the running game's and 1 is the idle rate.
    scheduler.setFrameRate(60);
    auto context = Context::create();
    auto& in = context->injector();
    auto keyboard = std::make_shared<platform::runtime::Keyboard>();
    in.mapValue(keyboard);
    in.mapSingleton<intern::signal::idle::GameStateIdleSignal>();
    {
        auto idle = platform::inject::construct<intern::model::ideable::IdleableModel>(in);
        // The false notice raises the busy count and the true one lowers it again. Back at zero,
        // the five-second countdown starts.
        idle->onIdleStateChanged(false);
        idle->onIdleStateChanged(true);
        time.advance(5000);
        ASSERT_EQ(1, scheduler.frameRate());

        std::vector<double> heardAt;
        // Reads the rate at the moment of the call, so an entry of 1 would mean that the key was
        // heard before the rate was restored, and two entries that it was delivered twice.
        keyboard->onKeyDown.add([&](KeyEvent&) { heardAt.push_back(scheduler.frameRate()); });
        KeyEvent space;
        space.keyCode = platform::runtime::KeyCode::Space;
        keyboard->dispatch(space);
        EXPECT_FALSE(space.defaultPrevented());
        EXPECT_EQ(std::vector<double>{30}, heardAt) << "once, at the game's rate";
        // 4990 ms is just short of the 5000 ms countdown, and the further 20 ms pass its end.
        time.advance(4990);
        EXPECT_EQ(30, scheduler.frameRate()) << "the key restarted the countdown";
        time.advance(20);
        EXPECT_EQ(1, scheduler.frameRate());

        // An idle notice at the idle rate takes the count below zero: no countdown.
        idle->onIdleStateChanged(true);
        EXPECT_EQ(-1, idle->busyCount());
        EXPECT_EQ(30, scheduler.frameRate());
        EXPECT_FALSE(idle->countdownPending());
    }
    EXPECT_EQ(60, scheduler.frameRate()) << "gone, the model puts back the rate it found";
    context->destroy();
}

}  // namespace
