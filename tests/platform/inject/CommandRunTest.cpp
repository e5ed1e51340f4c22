/*
 * Tests what a command run owns and for how long: its payload, its command object, its injector
 * and the trigger behind it. Commands here misbehave on purpose during their own run, by
 * dispatching again, unmapping themselves or dropping the context, or they keep a payload
 * afterwards. Each test maps a shared recorder object into the injector, dispatches, and reads
 * that object or a weak pointer to see what survived. The last test bounds how many allocations a
 * repeated dispatch may make.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Context.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "support/AllocationCounter.hpp"

namespace {

using platform::inject::Command;
using platform::inject::Context;
using platform::inject::Injector;

// Used by most tests; its int payload is also the value commands ask the injector for.
struct Stake : platform::signals::Signal<int> {};

struct Seen {
    std::vector<std::string> lines;
    long total = 0;
};

// Dispatches the signal again from inside its own command, then reads its own value.
struct ReentrantCommand : Command {
    // The injector is kept by reference because execute() asks it again, after the nested dispatch
    // has come and gone.
    explicit ReentrantCommand(Injector& in)
        : in(in), seen(in.getInstance<Seen>()), stake(in.getInstance<Stake>()) {}
    void execute() override {
        const int mine = *in.getInstance<int>();
        // Only 1 dispatches again, and it sends 2, so the nesting ends one level down.
        if (mine == 1) {
            stake->dispatch(2);
        }
        // The trigger name is looked up after the nested run, so it is found only if the outer
        // run's values are back in place.
        seen->lines.push_back(std::to_string(mine) + " " + *in.getInstance<std::string>("trigger"));
    }
    Injector& in;
    std::shared_ptr<Seen> seen;
    std::shared_ptr<Stake> stake;
};

// Only takes shared pointers and adds, so it makes no allocations of its own that would blur the
// count.
struct SumCommand : Command {
    explicit SumCommand(Injector& in)
        : seen(in.getInstance<Seen>()), value(in.getInstance<int>()) {}
    void execute() override { seen->total += *value; }
    std::shared_ptr<Seen> seen;
    std::shared_ptr<int> value;
};

// Keeps the value it was given beyond its dispatch.
struct KeepCommand : Command {
    explicit KeepCommand(Injector& in)
        : kept(in.getInstance<Kept>()), value(in.getInstance<int>()) {}
    // Stores the pointer and not a copy, so a payload object reused for a later dispatch would
    // change the numbers kept here.
    void execute() override { kept->values.push_back(value); }
    struct Kept {
        std::vector<std::shared_ptr<int>> values;
    };
    std::shared_ptr<Kept> kept;
    std::shared_ptr<int> value;
};

// Ends the signal's last mapping, and so its trigger, while that trigger runs it.
struct UnmapSelfCommand : Command {
    explicit UnmapSelfCommand(Injector& in)
        : map(in.getInstance<platform::inject::SignalCommandMap>()), seen(in.getInstance<Seen>()) {}
    void execute() override {
        seen->lines.push_back("unmapped");
        map->unmap<Stake, UnmapSelfCommand>();
    }
    std::shared_ptr<platform::inject::SignalCommandMap> map;
    std::shared_ptr<Seen> seen;
};

// Lets go of its own context, as leaving a game does, then still reads from its injector.
struct LeaveCommand : Command {
    struct Holder {
        // Must be the only owner of the context, otherwise the reset in execute() would not end
        // it.
        std::shared_ptr<Context> context;
        std::string after;
    };
    explicit LeaveCommand(Injector& in) : in(in), holder(in.getInstance<Holder>()) {}
    void execute() override {
        holder->context.reset();
        // Its mappings went with the context; the injector itself is still there to say so.
        try {
            // The lookup is expected to throw; the message is stored because the test checks the
            // result only after the dispatch.
            holder->after = *in.getInstance<std::string>("farewell");
        } catch (const std::exception& e) {
            holder->after = e.what();
        }
    }
    Injector& in;
    std::shared_ptr<Holder> holder;
};

TEST(CommandRunTest, ACommandThatLetsItsContextGoMayStillUseItsInjector) {
    auto holder = std::make_shared<LeaveCommand::Holder>();
    holder->context = Context::create();
    // A plain reference, used only before the dispatch, since the context that gives it is gone
    // afterwards.
    Injector& in = holder->context->injector();
    in.mapValue(holder);
    // This mapping exists until the context goes, so a failed lookup in the command shows that the
    // mappings were removed and not that they were never there.
    in.mapValue(std::make_shared<std::string>("bye"), "farewell");
    holder->context->commandMap().map<Stake>().toCommand<LeaveCommand>();
    holder->context->initialize();
    auto stake = in.getInstance<Stake>();
    // Weak, so that watching the context does not keep it alive.
    std::weak_ptr<Context> watch = holder->context;
    stake->dispatch(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_NE(holder->after.find("No mapping"), std::string::npos) << holder->after;
}

TEST(CommandRunTest, AValueACommandKeepsStaysItsOwnThroughLaterDispatches) {
    auto context = Context::create();
    auto kept = std::make_shared<KeepCommand::Kept>();
    context->injector().mapValue(kept);
    context->commandMap().map<Stake>().toCommand<KeepCommand>();
    context->initialize();
    auto stake = context->injector().getInstance<Stake>();
    // Three runs of one mapping: reusing one int for all of them would leave 3 in every slot.
    for (int v : {1, 2, 3}) {
        stake->dispatch(v);
    }
    ASSERT_EQ(kept->values.size(), 3u);
    EXPECT_EQ(*kept->values[0], 1);
    EXPECT_EQ(*kept->values[1], 2);
    EXPECT_EQ(*kept->values[2], 3);
    context->destroy();
}

// A value that owns something.
struct Ticket {
    // The shared pointer lets a test see, through a weak one, when the last copy of the payload is
    // gone.
    std::shared_ptr<int> stake;
};
struct Handed : platform::signals::Signal<Ticket> {};
struct ReadTicketCommand : Command {
    // Copies the ticket, so the command holds a second reference to the stake; the command must be
    // released as well as the payload.
    explicit ReadTicketCommand(Injector& in)
        : seen(in.getInstance<Seen>()), ticket(*in.getInstance<Ticket>()) {}
    void execute() override { seen->total += *ticket.stake; }
    std::shared_ptr<Seen> seen;
    Ticket ticket;
};

TEST(CommandRunTest, WhatADispatchedValueOwnsGoesWhenTheDispatchEnds) {
    auto context = Context::create();
    auto seen = std::make_shared<Seen>();
    context->injector().mapValue(seen);
    context->commandMap().map<Handed>().toCommand<ReadTicketCommand>();
    context->initialize();
    auto stake = std::make_shared<int>(7);
    std::weak_ptr<int> watch = stake;
    // Moving the pointer in leaves the test without a strong reference, so the watch expires only
    // when neither the run nor the signal holds on to the value.
    context->injector().getInstance<Handed>()->dispatch(Ticket{std::move(stake)});
    EXPECT_EQ(seen->total, 7);
    EXPECT_TRUE(watch.expired());
    context->destroy();
}

TEST(CommandRunTest, ACommandEndingItsOwnTriggerLetsTheDispatchFinish) {
    auto context = Context::create();
    auto seen = std::make_shared<Seen>();
    context->injector().mapValue(seen);
    context->commandMap().map<Stake>().toCommand<UnmapSelfCommand>();
    context->initialize();
    auto stake = context->injector().getInstance<Stake>();
    // A listener next to the command: it must still hear 1 although the command removes its own
    // trigger during that dispatch, and it alone hears 2.
    stake->add([seen](int v) { seen->lines.push_back("heard " + std::to_string(v)); });
    stake->dispatch(1);
    stake->dispatch(2);
    EXPECT_EQ(seen->lines, (std::vector<std::string>{"unmapped", "heard 1", "heard 2"}));
    // With its last mapping gone the signal keeps no dispatch hook.
    EXPECT_FALSE(stake->hasDispatchHooks());
    // Mapped again, the signal runs the command again.
    context->commandMap().map<Stake>().toCommand<UnmapSelfCommand>();
    stake->dispatch(3);
    EXPECT_EQ(seen->lines.back(), "heard 3");
    // The command ran before the listener, so its line is the last but one.
    EXPECT_EQ(seen->lines[seen->lines.size() - 2], "unmapped");
    context->destroy();
}

TEST(CommandRunTest, ANestedDispatchGetsItsOwnValuesAndTheOuterRunKeepsItsOwn) {
    auto context = Context::create();
    auto seen = std::make_shared<Seen>();
    context->injector().mapValue(seen);
    context->commandMap().map<Stake>().toCommand<ReentrantCommand>();
    context->initialize();
    auto stake = context->injector().getInstance<Stake>();
    // The outer run of 1 dispatches 2 before writing its own line, so the order is 2, 1, and then
    // 3 from the separate dispatch.
    stake->dispatch(1);
    stake->dispatch(3);
    const std::string name = stake->qualifiedName();
    EXPECT_EQ(seen->lines, (std::vector<std::string>{"2 " + name, "1 " + name, "3 " + name}));
    // Between runs the context answers nothing of a run's values.
    EXPECT_FALSE(context->injector().satisfies<int>());
    context->destroy();
}

TEST(CommandRunTest, ADispatchWithAMappedCommandAllocatesOnlyTheValueAndTheCommand) {
    if (!support::allocationCountingAvailable) {
        GTEST_SKIP() << "allocations are not counted under this build";
    }
    auto context = Context::create();
    auto seen = std::make_shared<Seen>();
    context->injector().mapValue(seen);
    context->commandMap().map<Stake>().toCommand<SumCommand>();
    context->initialize();
    auto stake = context->injector().getInstance<Stake>();
    // Ten listeners show that the allocation limit does not grow with their number; they are added
    // before counting starts.
    for (int i = 0; i < 10; ++i) {
        stake->add([seen](int v) { seen->total += v; });
    }
    stake->dispatch(1);  // the first run builds what later runs reuse
    long count = 0;
    {
        support::AllocationScope scope;
        stake->dispatch(1);
        // Read inside the scope, before the expectations below can allocate.
        count = scope.count();
    }
    // One allocation for the payload and one for the command object; fewer is fine.
    EXPECT_LE(count, 2);
    // Each dispatch adds 1 from the command and 10 from the listeners, so two dispatches give 22.
    EXPECT_EQ(seen->total, 22);
    context->destroy();
}

}  // namespace
