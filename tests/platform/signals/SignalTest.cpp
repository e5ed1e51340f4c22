/*
 * Drives the signal class through its public calls and checks the order and number of handler
 * runs, mostly by having handlers append to a string log. Listeners are added as member handlers,
 * lambdas, one-shot handlers or weakly owned handlers, and a dispatch passes its values first to
 * the hooks and then to the listeners. Several tests change or destroy the signal from inside its
 * own dispatch. The handlers capture locals by reference, so those locals have to be alive
 * whenever a dispatch runs.
 */
#include "platform/signals/Signal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.hpp"

namespace demo::signals {
// Has no registrar, so its qualified name comes from the C++ namespace: demo::signals turns into
// demo.signals.
class Scored : public platform::signals::Signal<int, std::string> {};
class Registered : public platform::signals::Signal<> {};
// Constructed during static initialization, so the name is registered before a test asks for it.
// It replaces the name the namespace would give.
const platform::core::ClassRegistrar<Registered> registered("com.demo.sig::Registered", true);
}  // namespace demo::signals

namespace {

using platform::signals::Connection;
using platform::signals::Payload;
using platform::signals::ScopedConnection;
using platform::signals::Signal;

// Does not own the log, which must outlive each call. Name "a" with value 1 appends "a1".
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void onValue(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Signal, ListenersRunInOrderAddedAndTheSameMemberHandlerOnlyOnce) {
    Signal<int> signal;
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    signal.add(&a, &Listener::onValue);
    signal.add(&b, &Listener::onValue);
    // Repeats the first add, so it neither adds an entry nor moves a behind b. Two member handlers
    // and one lambda make 3.
    signal.add(&a, &Listener::onValue);
    signal.add([&](int v) { log.push_back("l" + std::to_string(v)); });
    EXPECT_EQ(signal.numListeners(), 3u);

    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "l1"}));

    signal.remove(&a, &Listener::onValue);
    signal.remove(&a, &Listener::onValue);  // absent now: nothing happens
    signal.dispatch(2);
    EXPECT_EQ(log.back(), "l2");
    // Three lines from the first dispatch plus b2 and l2 from the second.
    EXPECT_EQ(log.size(), 5u);

    signal.removeAll();
    EXPECT_EQ(signal.numListeners(), 0u);
    signal.dispatch(3);
    EXPECT_EQ(log.size(), 5u);
}

TEST(Signal, AddOnceIsRemovedBeforeItRunsSoANestedDispatchSkipsIt) {
    Signal<> signal;
    int calls = 0;
    signal.addOnce([&] {
        ++calls;
        // If the listener were still attached here, this call would enter the same handler again
        // without end.
        signal.dispatch();
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Signal, NestedDispatchRunsToCompletionBeforeTheOuterGoesOn) {
    Signal<int> signal;
    std::vector<std::string> log;
    signal.add([&](int v) {
        log.push_back("first" + std::to_string(v));
        // Only the outer value 0 dispatches again; without the test, each nested run would start
        // another.
        if (v == 0) {
            signal.dispatch(1);
        }
    });
    signal.add([&](int v) { log.push_back("second" + std::to_string(v)); });
    signal.dispatch(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first0", "first1", "second1", "second0"}));
}

TEST(Signal, ChangesDuringADispatchAreSafe) {
    Signal<> signal;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference, and assigned only
    // after that listener is in place. The first listener can so disconnect one that comes after
    // it.
    Connection later;
    signal.add([&] {
        log.push_back("remover");
        later.disconnect();
        // Each run adds one more listener. The second dispatch runs the one added by the first and
        // adds another, which stays silent.
        signal.add([&] { log.push_back("added"); });
    });
    later = signal.add([&] { log.push_back("removed"); });
    signal.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
    log.clear();
    signal.dispatch();
    // The listener added by the first dispatch runs from the second on.
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "added"}));
}

TEST(Signal, AHandlerThatDestroysItsSignalEndsTheDispatch) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    // Frees the signal while its own dispatch is still on the call stack; the next listener would
    // raise the counter if the loop went on.
    signal->add([&] { signal.reset(); });
    signal->add([&] { ++after; });
    signal->dispatch();
    EXPECT_EQ(after, 0);

    // The same from a dispatch hook, the way a command can end the context owning the signal.
    struct Destroyer : platform::signals::DispatchHook {
        // Points at the test's own unique_ptr and must be set before the first dispatch.
        std::unique_ptr<Signal<>>* owner;
        void beforeListeners(platform::signals::SignalBase&, Payload) override { owner->reset(); }
    };
    signal = std::make_unique<Signal<>>();
    auto hook = std::make_shared<Destroyer>();
    hook->owner = &signal;
    signal->addDispatchHook(hook);
    signal->add([&] { ++after; });
    signal->dispatch();
    EXPECT_EQ(after, 0);
}

TEST(Signal, WeakListenersEndWithTheirOwner) {
    Signal<int> signal;
    std::vector<std::string> log;
    auto owner = std::make_shared<Listener>(Listener{&log, "w"});
    signal.addWeak(owner, &Listener::onValue);
    // The int is never read; it serves only as a lifetime for the lambda.
    auto token = std::make_shared<int>(0);
    signal.addWeak(token, [&](int) { log.push_back("fn"); });
    signal.dispatch(1);
    EXPECT_EQ(log.size(), 2u);

    owner.reset();
    token.reset();
    // Expired listeners are left out of the count at once, with no dispatch needed in between.
    EXPECT_EQ(signal.numListeners(), 0u);
    signal.dispatch(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Signal, ConnectionsOutliveTheirSignalHarmlessly) {
    Connection c;
    {
        Signal<> signal;
        c = signal.add([] {});
        EXPECT_TRUE(c.connected());
        {
            // Disconnects when its block ends, which takes the count from 2 back to 1. The plain
            // Connection needs an explicit call.
            ScopedConnection scoped = signal.add([] {});
            EXPECT_EQ(signal.numListeners(), 2u);
        }
        EXPECT_EQ(signal.numListeners(), 1u);
    }
    EXPECT_FALSE(c.connected());
    c.disconnect();
    c.disconnect();
}

// Set log before the hook is used. It fits only signals whose first value is an int.
struct RecordingHook : platform::signals::DispatchHook {
    std::vector<std::string>* log;
    std::vector<std::type_index> types;
    int value = 0;
    void beforeListeners(platform::signals::SignalBase&, Payload payload) override {
        log->push_back("hook");
        for (const auto& v : payload) {
            types.push_back(v.type);
        }
        // The cast is unchecked: an empty payload or a first value of another type would be
        // undefined behaviour.
        value = *static_cast<int*>(payload[0].value.get());
    }
};

TEST(Signal, DispatchHooksRunBeforeListenersWithTheValuesByDeclaredType) {
    struct Vo {
        int n;
    };
    Signal<int, std::shared_ptr<Vo>> signal;
    std::vector<std::string> log;
    auto hook = std::make_shared<RecordingHook>();
    hook->log = &log;
    signal.add([&](int, const std::shared_ptr<Vo>&) { log.push_back("listener"); });
    // Added after the listener, yet it runs before it.
    signal.addDispatchHook(hook);
    signal.dispatch(7, std::make_shared<Vo>(Vo{1}));

    EXPECT_EQ(log, (std::vector<std::string>{"hook", "listener"}));
    EXPECT_EQ(hook->value, 7);
    // A shared pointer value is filed under the type it points to.
    EXPECT_EQ(hook->types, (std::vector<std::type_index>{typeid(int), typeid(Vo)}));
    EXPECT_EQ(signal.valueTypes().size(), 2u);

    hook.reset();  // held weakly: a dropped hook is not called
    log.clear();
    // The null becomes an empty shared pointer, which is a valid value to dispatch.
    signal.dispatch(8, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"listener"}));
}

TEST(Signal, QualifiedNameIsThePackagePathThenTheClass) {
    demo::signals::Scored scored;
    EXPECT_EQ(scored.qualifiedName(), "demo.signals::Scored");
    demo::signals::Registered registered;
    EXPECT_EQ(registered.qualifiedName(), "com.demo.sig::Registered");
}

}  // namespace
