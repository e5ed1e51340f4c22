/*
 * Tests how a dispatched signal runs the commands mapped to it. Each test maps signals to commands
 * through the context's command map, dispatches, and compares the lines left in a shared Log, so
 * the order of the lines shows the order of the run. Commands, guards and hooks take what they
 * need from the injector in their constructors: the payload by its type, and the signal's name as
 * the string "trigger". The fixture maps the log before any command can be built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/inject/Context.hpp"

namespace {

using platform::inject::Command;
using platform::inject::Context;
using platform::inject::Guard;
using platform::inject::Hook;
using platform::inject::Injector;
using platform::signals::Signal;

struct Log {
    std::vector<std::string> lines;
};

// Each signal is a type of its own, not an alias, because the type is the key for both the
// injector and the command map.
struct RequestSpin : Signal<> {};
struct RequestAutoSpin : Signal<> {};
struct Bet : Signal<int> {};

struct TriggerCommand : Command {
    // The string "trigger" is not mapped by any test here; it is answered during a run with the
    // name of the signal that started it.
    explicit TriggerCommand(Injector& in)
        : log(in.getInstance<Log>()), trigger(in.getInstance<std::string>("trigger")) {}
    void execute() override { log->lines.push_back(*trigger); }
    std::shared_ptr<Log> log;
    std::shared_ptr<std::string> trigger;
};

struct BetCommand : Command {
    // The payload is asked for as a plain, unnamed int, the argument type of Bet.
    explicit BetCommand(Injector& in) : log(in.getInstance<Log>()), bet(in.getInstance<int>()) {}
    void execute() override { log->lines.push_back("bet " + std::to_string(*bet)); }
    std::shared_ptr<Log> log;
    std::shared_ptr<int> bet;
};

struct PositiveBet : Guard {
    explicit PositiveBet(Injector& in) : bet(in.getInstance<int>()) {}
    // Zero is refused too, which the tests use as the bet that must not run.
    bool approve() override { return *bet > 0; }
    std::shared_ptr<int> bet;
};

struct MarkBet : Hook {
    // Asks for the command by its own type, so the command must be built and reachable before its
    // hooks are.
    explicit MarkBet(Injector& in)
        : log(in.getInstance<Log>()), command(in.getInstance<BetCommand>()) {}
    void hook() override { log->lines.push_back(command ? "hooked" : "no command"); }
    std::shared_ptr<Log> log;
    std::shared_ptr<BetCommand> command;
};

// Needs nothing from the injector, so it has no constructor taking one.
struct FailingCommand : Command {
    void execute() override { throw std::runtime_error("broken configuration"); }
};

struct DestroyContextCommand : Command {
    explicit DestroyContextCommand(Injector& in) : context(in.getInstance<Context>()) {}
    void execute() override { context->destroy(); }
    // Owning the context keeps it alive while destroy() runs inside execute().
    std::shared_ptr<Context> context;
};

class CommandMap : public ::testing::Test {
  protected:
    void SetUp() override {
        context->injector().mapValue(log);
        context->initialize();
    }
    // For the test whose command destroys the context this is a second destroy(), so repeating it
    // must be harmless.
    void TearDown() override { context->destroy(); }
    template <class S>
    std::shared_ptr<S> signal() {
        // Signals are not mapped by hand: the context's injector supplies them and must return the
        // same object each time, or a dispatch would miss the mapping.
        return context->injector().getInstance<S>();
    }
    std::shared_ptr<Context> context = Context::create();
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(CommandMap, TriggerNamesTheSignalThatWasDispatched) {
    auto& map = context->commandMap();
    map.map<RequestSpin>().toCommand<TriggerCommand>();
    map.map<RequestAutoSpin>().toCommand<TriggerCommand>();
    signal<RequestSpin>()->dispatch();
    signal<RequestAutoSpin>()->dispatch();
    EXPECT_EQ(log->lines, (std::vector<std::string>{signal<RequestSpin>()->qualifiedName(),
                                                    signal<RequestAutoSpin>()->qualifiedName()}));
    EXPECT_NE(log->lines[0], log->lines[1]);
}

TEST_F(CommandMap, GuardsSeeThePayloadAndHooksSeeTheCommand) {
    context->commandMap()
        .map<Bet>()
        .toCommand<BetCommand>()
        .withGuards<PositiveBet>()
        .withHooks<MarkBet>();
    // The guard refuses 0 before the hook runs, so this dispatch leaves no line at all; 5 gives
    // the hook's line first, then the command's.
    signal<Bet>()->dispatch(0);
    signal<Bet>()->dispatch(5);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"hooked", "bet 5"}));
}

TEST_F(CommandMap, TheObserverHearsEachCommandThatRunsJustBeforeItExecutes) {
    auto& map = context->commandMap();
    map.map<Bet>().toCommand<BetCommand>().withGuards<PositiveBet>().withHooks<MarkBet>();
    map.map<RequestSpin>().toCommand<TriggerCommand>();
    // The observer gets the base type, so the cast tells which command is about to run; its line
    // falls between the hook's and the command's.
    map.setExecuteObserver([&](const Command& command) {
        log->lines.push_back(dynamic_cast<const BetCommand*>(&command) ? "observed bet"
                                                                       : "observed other");
    });
    signal<Bet>()->dispatch(0);  // refused by its guard: not observed
    signal<Bet>()->dispatch(5);
    signal<RequestSpin>()->dispatch();
    // An empty function takes the observer off: bet 6 logs only the hook and the command.
    map.setExecuteObserver({});
    signal<Bet>()->dispatch(6);
    EXPECT_EQ(log->lines, (std::vector<std::string>{
                              "hooked", "observed bet", "bet 5", "observed other",
                              signal<RequestSpin>()->qualifiedName(), "hooked", "bet 6"}));
}

TEST_F(CommandMap, OnceAndUnmap) {
    auto& map = context->commandMap();
    // The mapping is gone after one run, so the dispatch of 2 reaches no command.
    map.map<Bet>().toCommand<BetCommand>().once();
    signal<Bet>()->dispatch(1);
    signal<Bet>()->dispatch(2);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"bet 1"}));
    // The inner parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_FALSE((map.hasMapping<Bet, BetCommand>()));

    // Two commands on one signal: unmapping names both signal and command, so the other mapping
    // stays, and a repeated unmap reports false.
    map.map<Bet>().toCommand<BetCommand>();
    map.map<Bet>().toCommand<TriggerCommand>();
    EXPECT_TRUE((map.unmap<Bet, BetCommand>()));
    EXPECT_FALSE((map.unmap<Bet, BetCommand>()));
    log->lines.clear();
    signal<Bet>()->dispatch(3);
    EXPECT_EQ(log->lines.size(), 1u);  // only the trigger command is left
    map.unmapAll<Bet>();
    signal<Bet>()->dispatch(4);
    EXPECT_EQ(log->lines.size(), 1u);
}

TEST_F(CommandMap, AnErrorInACommandLeavesTheDispatchAndTheSignalUsable) {
    auto& map = context->commandMap();
    // Commands run in the order they were mapped and before the signal's listeners, so this throw
    // stops both the trigger command and the listener.
    map.map<RequestSpin>().toCommand<FailingCommand>();
    map.map<RequestSpin>().toCommand<TriggerCommand>();
    int heard = 0;
    signal<RequestSpin>()->add([&] { ++heard; });
    EXPECT_THROW(signal<RequestSpin>()->dispatch(), std::runtime_error);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(heard, 0);

    map.unmap<RequestSpin, FailingCommand>();
    // The failed run must leave no state behind: the same signal now reaches the remaining command
    // and the listener once each.
    signal<RequestSpin>()->dispatch();
    EXPECT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(heard, 1);
}

TEST_F(CommandMap, ACommandThatDestroysItsContextEndsTheDispatch) {
    auto& map = context->commandMap();
    map.map<RequestSpin>().toCommand<DestroyContextCommand>();
    map.map<RequestSpin>().toCommand<TriggerCommand>();
    // Fetched and held beforehand, so the signal outlives the context's mappings and can be
    // dispatched again after the destroy.
    auto spin = signal<RequestSpin>();
    spin->dispatch();
    EXPECT_TRUE(context->destroyed());
    // The second command was still due when the first destroyed the context, and it must not run.
    EXPECT_TRUE(log->lines.empty());
    spin->dispatch();
    EXPECT_TRUE(log->lines.empty());
}

}  // namespace
