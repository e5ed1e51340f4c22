/*
 * Checks that start-up objects are built correctly from a set of start parameters, and that the
 * action queue behind them advances step by step. The table-driven tests take one complete
 * parameter set, change a few values per case, construct an Initializer, and compare either its
 * planned action list or the error it throws. The last test leaves Initializer aside and drives an
 * InitializationManager and a CoreInitializer directly through events, so the order of dispatches
 * in it matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/NumberText.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/initializer/CoreInitializer.hpp"
#include "vuvizodizav/initializer/GameInitializer.hpp"
#include "vuvizodizav/initializer/InitializationManager.hpp"
#include "vuvizodizav/initializer/Initializer.hpp"
#include "vuvizodizav/initializer/MoneyInitializer.hpp"
#include "vuvizodizav/initializer/PreviewInitializer.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"

namespace {

using namespace vuvizodizav::initializer;
using vuvizodizav::errors::InitializerError;
using vuvizodizav::events::InitializerEvent;

class InitializerSetUp : public ::testing::Test {
  protected:
    // Returns a complete set that the money, fun and preview cases all accept, so a refusal in a
    // table below comes from the values that case changes. Each call builds a new StartParams, but
    // the service inside is the fixture's one shared object.
    StartParams params() const {
        StartParams p;
        p.service = service;
        p.set("id", "7");
        p.set("culture", "en-GB");
        p.set("gameName", "Demo");
        p.set("gameType", "slotGame");
        p.set("denomination", "0.01");
        p.set("uToken", "token");
        p.set("gsid", "5");
        p.set("gameLogId", "0");
        return p;
    }
    // Reads the plan through the core that the Initializer built. If that core is not a
    // CoreInitializer the cast gives null and the list is empty, so the comparison fails with a
    // readable difference instead of a crash.
    static std::vector<std::string> actionsOf(const Initializer& initializer) {
        auto core = std::dynamic_pointer_cast<CoreInitializer>(initializer.coreInitializer());
        return core ? core->actionList() : std::vector<std::string>{};
    }

    support::ManualTime time{1000};
    transport_test::LogCapture trace;
    std::shared_ptr<transport_test::OfflineService> service =
        std::make_shared<transport_test::OfflineService>("http://127.0.0.1:9");
};

TEST_F(InitializerSetUp, ActionListsFollowPlayModeTokensAndConfiguration) {
    struct Case {
        std::string name;
        CoreInitializerClass cls;
        std::vector<std::pair<std::string, std::string>> changes;
        bool withConfig;
        std::vector<std::string> actions;
    };
    // The lists show how each input shortens the plan. A game-instance token drops StartGame,
    // because the set {GetConfig, StartGame, StartPlayGame} becomes {GetConfig, StartPlayGame}; a
    // ready configuration drops GetConfig instead. A null class stands for no mode at all and
    // leaves GetConfig alone.
    const std::vector<Case> cases = {
        {"fun ignores the user token",
         initializerClass<GameInitializer>(),
         {{"uToken", ""}},
         false,
         {"GetConfig", "StartGame", "StartPlayGame"}},
        {"money with token",
         initializerClass<MoneyInitializer>(),
         {},
         false,
         {"GetConfig", "StartGame", "StartPlayGame"}},
        {"money with game-instance token",
         initializerClass<MoneyInitializer>(),
         {{"ugiToken", "u"}},
         false,
         {"GetConfig", "StartPlayGame"}},
        {"money with configuration",
         initializerClass<MoneyInitializer>(),
         {},
         true,
         {"StartGame", "StartPlayGame"}},
        {"preview",
         initializerClass<PreviewInitializer>(),
         {},
         false,
         {"GetConfig", "PreviewGame"}},
        {"plain", nullptr, {}, false, {"GetConfig"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a new set in each round, so one case's changes do not leak into the next.
        StartParams p = params();
        for (const auto& [key, value] : c.changes)
            p.set(key, value);
        // An empty document is enough here: the plan depends on a configuration being present, not
        // on what it holds.
        if (c.withConfig)
            p.config = std::make_shared<pugi::xml_document>();
        Initializer initializer(c.cls, p);
        EXPECT_EQ(c.actions, actionsOf(initializer));
    }
}

TEST_F(InitializerSetUp, UnusableStartsAreRefusedAtConstruction) {
    const std::string illegal = InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR;
    struct Case {
        std::string name;
        CoreInitializerClass cls;
        std::vector<std::pair<std::string, std::string>> changes;
        // Kept as std::string so that the comparison with what() is made on text and not on
        // pointers.
        std::string error;
    };
    // Gives back a plain dispatcher, which has the right static type for a class function but is
    // not a core.
    auto notACore = [](std::shared_ptr<IInitializationManager>) {
        return std::make_shared<platform::core::EventDispatcher>();
    };
    // Throws a foreign exception type. The loop below catches InitializerError alone, so the case
    // passes just when the constructor turns this exception into its own error.
    auto failing = [](std::shared_ptr<IInitializationManager>)
        -> std::shared_ptr<platform::core::EventDispatcher> { throw std::runtime_error("no"); };
    // Builds the shared game core directly, without the money, fun or preview class on top of it,
    // and expects the illegal argument error.
    auto noMode = [](std::shared_ptr<IInitializationManager> q) {
        return std::static_pointer_cast<platform::core::EventDispatcher>(
            std::make_shared<GameCoreInitializer>(q));
    };
    const std::vector<Case> cases = {
        {"denomination 0", initializerClass<MoneyInitializer>(), {{"denomination", "0"}}, illegal},
        {"denomination not a number",
         initializerClass<GameInitializer>(),
         {{"denomination", "EUR 1"}},
         illegal},
        {"empty culture", initializerClass<MoneyInitializer>(), {{"culture", ""}}, illegal},
        {"negative id", nullptr, {{"id", "-1"}}, illegal},
        {"no game name", initializerClass<MoneyInitializer>(), {{"gameName", ""}}, illegal},
        {"no game type", initializerClass<PreviewInitializer>(), {{"gameType", ""}}, illegal},
        {"preview session 0", initializerClass<PreviewInitializer>(), {{"gsid", "0"}}, illegal},
        {"preview log id negative",
         initializerClass<PreviewInitializer>(),
         {{"gameLogId", "-2"}},
         illegal},
        {"game core without mode", noMode, {}, illegal},
        {"not a core initializer", notACore, {}, InitializerError::E_ILLEGAL_INITIALIZER},
        {"failing class", failing, {}, InitializerError::E_UNABLE_TO_CREATE_INITIALIZER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartParams p = params();
        for (const auto& [key, value] : c.changes)
            p.set(key, value);
        // Construction itself must throw; reaching the line after it is recorded as a failure, and
        // the loop goes on with the next case.
        try {
            Initializer initializer(c.cls, p);
            ADD_FAILURE() << "constructed";
        } catch (const InitializerError& e) {
            EXPECT_EQ(c.error, e.what());
        }
    }
    // A null class is accepted by the "plain" case above, so what is refused here is the absence
    // of parameters, and below it the absence of a service.
    EXPECT_THROW(Initializer(nullptr, std::nullopt), InitializerError);
    StartParams noService = params();
    noService.service.reset();
    EXPECT_THROW(Initializer(nullptr, noService), InitializerError);
    // A denomination that begins with a number is read by its leading number.
    StartParams leading = params();
    // The leading space is skipped and 0.25 is read, which is above zero. "EUR 1" in the table has
    // its number at the end and is refused.
    leading.set("denomination", " 0.25 EUR");
    EXPECT_NO_THROW(Initializer(initializerClass<MoneyInitializer>(), leading));
}

TEST_F(InitializerSetUp, QueueKeepsItsFirstRegistrationAndRefusesEmptyOnes) {
    auto queue = std::make_shared<InitializationManager>();
    auto core = std::make_shared<CoreInitializer>(queue);
    EXPECT_THROW(queue->registerInitializer(nullptr, {"GetConfig"}), InitializerError);
    EXPECT_THROW(queue->registerInitializer(core, {}), InitializerError);
    // The first list stays. The second call for the same core neither replaces nor extends it, and
    // it does not throw, so "C" never shows up in the queue.
    queue->registerInitializer(core, {"A", "B"});
    queue->registerInitializer(core, {"C"});
    EXPECT_EQ((std::deque<std::string>{"A", "B"}), queue->actions());

    // Any ACTION_COMPLETE moves on; with nothing left the result is dispatched on the core.
    int completed = 0;
    auto connection = core->addEventListener(InitializerEvent::INITIALIZATION_COMPLETE,
                                             [&](platform::core::Event&) { ++completed; });
    // The text carried by the event matches neither "A" nor "B", which shows that the queue does
    // not compare it with the action at its head.
    InitializerEvent done(InitializerEvent::ACTION_COMPLETE, std::string("whatever"));
    // Takes "A" off and leaves "B", so completion is not reported yet. The second dispatch of the
    // same event object empties the queue and brings the count to 1.
    core->dispatchEvent(done);
    EXPECT_EQ((std::deque<std::string>{"B"}), queue->actions());
    EXPECT_EQ(0, completed);
    core->dispatchEvent(done);
    EXPECT_EQ(1, completed);
    EXPECT_THROW(CoreInitializer(nullptr), InitializerError);
}

}  // namespace
