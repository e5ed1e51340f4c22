#include "platform/runtime/Application.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <vector>

#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/TempFolder.hpp"
#include "support/ManualTime.hpp"

namespace {

using platform::net::NetEngine;
using platform::net::UrlLoader;
using platform::runtime::Application;
using Steady = std::chrono::steady_clock;

std::int64_t msSince(Steady::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start).count();
}

class ApplicationTest : public ::testing::Test {
  protected:
    support::ManualTime time;
    NetEngine engine;
    Application app{engine};
    runtimetest::TempFolder temp;
};

TEST_F(ApplicationTest, PumpUntilDeliversLoadsWhileTheClockStands) {
    const auto file = temp.path() / "reply.xml";
    std::ofstream(file) << "<reply/>";
    UrlLoader loader(engine);
    std::string body;
    loader.onComplete = [&](const std::string& b) { body = b; };
    loader.load({file.string()});

    EXPECT_TRUE(app.pumpUntil([&] { return !body.empty(); }, 2000));
    EXPECT_EQ(body, "<reply/>");
    EXPECT_EQ(time.now(), 0);

    const auto start = Steady::now();
    EXPECT_FALSE(app.pumpUntil([] { return false; }, 30));
    EXPECT_GE(msSince(start), 30);
    EXPECT_LT(msSince(start), 1000);
}

TEST_F(ApplicationTest, RunOnceFiresDueTimers) {
    int fired = 0;
    time.scheduler().setTimeout(100, [&] { ++fired; });
    app.runOnce();
    EXPECT_EQ(fired, 0);
    time.clock().set(100);  // moves without firing; the loop must do it
    app.runOnce();
    EXPECT_EQ(fired, 1);
}

TEST_F(ApplicationTest, RunSleepsToTheNextTimerAndStopsOnQuit) {
    platform::core::Timebase::installSystem();  // put back by ManualTime
    auto& scheduler = platform::core::Timebase::scheduler();
    // Quits on the fifth tick: a loaded machine makes the run longer, not the count smaller.
    int ticks = 0;
    scheduler.setInterval(5, [&] {
        if (++ticks == 5)
            app.quit();
    });
    const auto start = Steady::now();
    app.run();
    EXPECT_GE(msSince(start), 24);
    EXPECT_LT(msSince(start), 2000);
    EXPECT_GE(ticks, 5);
    EXPECT_FALSE(app.quitRequested()) << "run() can be entered again";
}

// The loop sleeps to the next deadline: in short steps while a transfer is in flight, in long
// ones (for input) while nothing is scheduled soon, not at all while something is due.
TEST_F(ApplicationTest, SleepsToTheNextDeadlineInStepsThatDependOnTransfers) {
    EXPECT_EQ(app.sleepMs(), Application::kMaxIdleSleepMs) << "nothing scheduled";
    const auto timer = time.scheduler().setTimeout(30, [] {});
    EXPECT_EQ(app.sleepMs(), 30);
    time.scheduler().cancel(timer);
    time.scheduler().setTimeout(500, [] {});
    EXPECT_EQ(app.sleepMs(), Application::kMaxIdleSleepMs);
    UrlLoader loader(engine);
    loader.load({"http://127.0.0.1:9/"});
    ASSERT_EQ(engine.active(), 1u);
    EXPECT_EQ(app.sleepMs(), Application::kMaxSleepMs);
    time.scheduler().setTimeout(0, [] {});
    EXPECT_EQ(app.sleepMs(), 0);
}

// On a stepped clock the loop jumps from deadline to deadline instead of sleeping, and the clock
// stands still while a transfer is in flight, however long it takes in real time.
TEST_F(ApplicationTest, OnASteppedClockRunJumpsToDeadlinesAndWaitsForTransfers) {
    app.runOnSteppedClock(time.sharedClock());
    const auto file = temp.path() / "reply.xml";
    std::ofstream(file) << "<reply/>";
    UrlLoader loader(engine);
    std::int64_t answeredAt = -1;
    loader.onComplete = [&](const std::string&) { answeredAt = time.now(); };
    time.scheduler().setTimeout(10, [&] { loader.load({file.string()}); });
    std::vector<std::int64_t> frames;
    time.scheduler().setInterval(16, [&] { frames.push_back(time.now()); });
    time.scheduler().setTimeout(60'000, [&] { app.quit(); });
    const auto start = Steady::now();
    app.run();
    EXPECT_LT(msSince(start), 5000) << "a minute of the clock in far less real time";
    EXPECT_EQ(time.now(), 60'000);
    EXPECT_EQ(answeredAt, 10);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], 16);
    EXPECT_EQ(frames[2], 48) << "no frame is skipped";
}

TEST_F(ApplicationTest, RunEndsFromALoaderCallback) {
    UrlLoader loader(engine);
    loader.onError = [&](platform::net::LoadFailure, const std::string&) { app.quit(); };
    loader.load({(temp.path() / "missing").string()});
    const auto start = Steady::now();
    app.run();  // the manual clock never moves: only the loader can end this
    EXPECT_LT(msSince(start), 2000);
    EXPECT_FALSE(loader.loading());
}

TEST_F(ApplicationTest, SdlQuitEventEndsTheLoop) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    int seen = 0;
    app.onEvent.add([&](const SDL_Event& e) { seen += e.type == SDL_QUIT; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.runOnce();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(seen, 1);
    SDL_Quit();
}

TEST_F(ApplicationTest, LifeCycleHooksRunInOrderAndMayUnsubscribe) {
    std::vector<std::string> calls;
    platform::core::Connection second;
    app.onActivate.add([&] {
        calls.push_back("first");
        app.onActivate.remove(second);  // removed before its turn: not called
        app.onActivate.add([&] { calls.push_back("added"); });
    });
    second = app.onActivate.add([&] { calls.push_back("second"); });
    app.onDeactivate.add([&] { calls.push_back("deactivate"); });
    app.onInvoke.add([&](const std::vector<std::string>& args) {
        calls.push_back("invoke:" + args.at(0) + "," + args.at(1));
    });

    app.activate();
    EXPECT_TRUE(app.active());
    app.deactivate();
    EXPECT_FALSE(app.active());
    app.invoke({"--game", "7"});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "deactivate", "invoke:--game,7"}));

    calls.clear();
    app.activate();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
