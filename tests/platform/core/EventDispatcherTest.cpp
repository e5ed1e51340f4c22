/*
 * Exercises event dispatch: listeners run by priority, then in the order added, and a bubbling
 * event goes on from its target through bubbleParent(). Most of the cases change something while a
 * dispatch is running, such as adding or dropping listeners, releasing an owner or destroying the
 * dispatcher itself. Connections are the handles for removal; a plain one may be ignored without
 * ending its listener, while a ScopedConnection disconnects when it goes out of scope. Listeners
 * usually write to a log vector, so one comparison covers both who ran and in what order.
 */
#include "platform/core/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::core::Connection;
using platform::core::Event;
using platform::core::EventDispatcher;
using platform::core::ScopedConnection;

namespace {

struct Node : EventDispatcher {
    // Not owned; null marks the top, where bubbling ends.
    Node* parent = nullptr;
    EventDispatcher* bubbleParent() const override { return parent; }
};

struct ScoreEvent : Event {
    ScoreEvent(int s) : Event("score", true, true), score(s) {}
    int score;
    // Copying through the own type keeps score; a clone made as a plain Event would lose it.
    std::unique_ptr<Event> clone() const override { return std::make_unique<ScoreEvent>(*this); }
};

TEST(EventDispatcherTest, HigherPriorityFirstThenOrderAdded) {
    EventDispatcher d;
    std::vector<std::string> log;
    d.addEventListener("e", [&](Event&) { log.push_back("p0a"); });
    d.addEventListener(
        "e", [&](Event&) { log.push_back("p5a"); }, 5);
    d.addEventListener(
        "e", [&](Event&) { log.push_back("n1"); }, -1);
    d.addEventListener("e", [&](Event&) { log.push_back("p0b"); });
    d.addEventListener(
        "e", [&](Event&) { log.push_back("p5b"); }, 5);
    d.addEventListener("other", [&](Event&) { log.push_back("other"); });
    Event e("e");
    d.dispatchEvent(e);
    // Priority 5 comes before the default 0 and that before -1; equal priorities keep the order of
    // adding.
    EXPECT_EQ(log, (std::vector<std::string>{"p5a", "p5b", "p0a", "p0b", "n1"}));
    EXPECT_EQ(e.target(), &d);
}

TEST(EventDispatcherTest, AddAndRemoveDuringDispatch) {
    EventDispatcher d;
    std::vector<std::string> log;
    Connection later, self;
    // self is captured by reference and assigned when addEventListener returns, so it is set by
    // the time the listener runs.
    self = d.addEventListener("e", [&](Event&) {
        log.push_back("first");
        self.disconnect();
        later.disconnect();
        // Even at priority 100 a listener added now has to wait for the next dispatch, while the
        // disconnect of later takes effect in the running one.
        d.addEventListener(
            "e", [&](Event&) { log.push_back("added"); }, 100);
    });
    d.addEventListener("e", [&](Event&) { log.push_back("second"); });
    later = d.addEventListener("e", [&](Event&) { log.push_back("later"); });
    Event e("e");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    d.dispatchEvent(e);
    // The first listener removed itself, so there is just one "added", now at the front because of
    // its priority.
    EXPECT_EQ(log, (std::vector<std::string>{"added", "second"}));
}

TEST(EventDispatcherTest, ManyTypesAndListenersKeepTheirOrderAsTheyComeAndGo) {
    EventDispatcher d;
    std::vector<std::string> log;
    auto add = [&](const std::string& type, const std::string& name, int priority = 0) {
        // The name is captured by value because the parameter is gone when the listener runs; log
        // outlives them all and is captured by reference.
        return d.addEventListener(
            type, [&log, name](Event&) { log.push_back(name); }, priority);
    };
    auto dispatch = [&](const std::string& type) {
        // Each call starts with an empty log and returns a copy, so results of separate dispatches
        // don't mix.
        log.clear();
        Event e(type);
        d.dispatchEvent(e);
        return log;
    };
    Connection a = add("a", "a1");
    add("b", "b1");
    add("c", "c1");
    add("d", "d1");
    add("d", "d2", 5);
    // More listeners of one type than a dispatch keeps beside itself; one of them drops a later
    // one and adds another, neither of which this dispatch may run.
    Connection dropped;
    for (int i = 1; i <= 6; ++i)
        add("many", "m" + std::to_string(i));
    // Added after m1 to m6 but at priority 1, so it runs first and its changes happen while all
    // the others are still due.
    d.addEventListener(
        "many",
        [&](Event&) {
            log.push_back("m0");
            dropped.disconnect();
            add("many", "late", 10);
        },
        1);
    // Connected after m0 was added; m0 holds the variable by reference and so finds this
    // connection when it runs.
    dropped = add("many", "m7");
    EXPECT_EQ(dispatch("many"),
              (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4", "m5", "m6"}));
    // The listener added during the previous dispatch takes part now, and priority 10 puts it
    // ahead of m0.
    EXPECT_EQ(dispatch("many").front(), "late");

    // This was the only listener of its type, so hasEventListener must turn false at once.
    a.disconnect();  // its type's group goes; the others must still be found
    EXPECT_FALSE(d.hasEventListener("a"));
    EXPECT_TRUE(dispatch("a").empty());
    EXPECT_EQ(dispatch("b"), std::vector<std::string>{"b1"});
    EXPECT_EQ(dispatch("c"), std::vector<std::string>{"c1"});
    EXPECT_EQ(dispatch("d"), (std::vector<std::string>{"d2", "d1"}));
    d.removeAllEventListeners("b");
    EXPECT_TRUE(dispatch("b").empty());
    EXPECT_EQ(dispatch("d"), (std::vector<std::string>{"d2", "d1"}));
    EXPECT_TRUE(d.hasEventListener("many"));
}

TEST(EventDispatcherTest, ConnectionsEndCleanly) {
    int calls = 0;
    Connection plain;
    {
        EventDispatcher d;
        plain = d.addEventListener("e", [&](Event&) { ++calls; });
        {
            ScopedConnection scoped = d.addEventListener("e", [&](Event&) { calls += 10; });
            EXPECT_TRUE(scoped.connected());
            // Moving hands over the duty to disconnect: the source reports not connected, and the
            // listener stays registered once.
            ScopedConnection moved = std::move(scoped);
            EXPECT_FALSE(scoped.connected());
            EXPECT_TRUE(moved.connected());
        }
        Event e("e");
        d.dispatchEvent(e);
        // The moved connection ended with the inner scope, so the listener adding 10 is gone and
        // only the plain one counted.
        EXPECT_EQ(calls, 1);
        d.removeAllEventListeners("e");
        EXPECT_FALSE(d.hasEventListener("e"));
        EXPECT_FALSE(plain.connected());
        // Connected again so that the dispatcher's destruction, not removeAllEventListeners, is
        // what ends it this time.
        plain = d.addEventListener("e", [&](Event&) { ++calls; });
    }
    EXPECT_FALSE(plain.connected());  // dispatcher gone
    // Disconnecting after the dispatcher is gone, even twice, must do nothing.
    plain.disconnect();
    plain.disconnect();
}

TEST(EventDispatcherTest, WeakListenerEndsWithItsOwner) {
    EventDispatcher d;
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    // The last argument ties the listener to owner without keeping it alive: reset() below drops
    // the last reference, and the listener counts as gone even before the next dispatch.
    Connection c = d.addEventListener(
        "e", [&](Event&) { ++calls; }, 0, owner);
    Event e("e");
    d.dispatchEvent(e);
    EXPECT_TRUE(d.hasEventListener("e"));
    owner.reset();
    EXPECT_FALSE(d.hasEventListener("e"));
    EXPECT_FALSE(c.connected());
    d.dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcherTest, OwnerReleasedByAnEarlierListenerIsNotCalled) {
    EventDispatcher d;
    auto owner = std::make_shared<int>(0);
    bool weakCalled = false;
    // Priority 1 makes this run first. The owner is still alive when the dispatch starts, so it
    // has to be checked again right before the weak listener's turn.
    d.addEventListener(
        "e", [&](Event&) { owner.reset(); }, 1);
    d.addEventListener(
        "e", [&](Event&) { weakCalled = true; }, 0, owner);
    Event e("e");
    d.dispatchEvent(e);
    EXPECT_FALSE(weakCalled);
}

TEST(EventDispatcherTest, StopPropagationAndStopImmediate) {
    Node root, child;
    child.parent = &root;
    std::vector<std::string> log;
    root.addEventListener("e", [&](Event& e) {
        log.push_back("root");
        EXPECT_EQ(e.currentTarget(), &root);
        EXPECT_EQ(e.target(), &child);
    });

    // Stops the way up to root, but not the later listeners of the same node.
    Connection stop = child.addEventListener("e", [&](Event& e) { e.stopPropagation(); });
    child.addEventListener("e", [&](Event&) { log.push_back("child"); });
    Event bubbling("e", true);
    child.dispatchEvent(bubbling);
    EXPECT_EQ(log, std::vector<std::string>{"child"});  // rest of this node still runs

    stop.disconnect();
    // At priority 10 it runs before the "child" listener, so neither that one nor root may write
    // to the log.
    child.addEventListener(
        "e", [&](Event& e) { e.stopImmediatePropagation(); }, 10);
    log.clear();
    child.dispatchEvent(bubbling);  // flags from the last dispatch do not carry over
    EXPECT_TRUE(log.empty());
}

TEST(EventDispatcherTest, BubblesOnlyWhenAsked) {
    Node root, mid, leaf;
    mid.parent = &root;
    leaf.parent = &mid;
    std::vector<std::string> log;
    root.addEventListener("e", [&](Event&) { log.push_back("root"); });
    mid.addEventListener("e", [&](Event&) { log.push_back("mid"); });
    leaf.addEventListener("e", [&](Event&) { log.push_back("leaf"); });
    Event flat("e");
    leaf.dispatchEvent(flat);
    Event up("e", true);
    leaf.dispatchEvent(up);
    // The flat event gives the first "leaf" alone; the bubbling one climbs from the target to the
    // root.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "leaf", "mid", "root"}));
}

TEST(EventDispatcherTest, PreventDefaultOnlyWhenCancelable) {
    EventDispatcher d;
    d.addEventListener("e", [](Event& e) { e.preventDefault(); });
    Event plain("e");
    // dispatchEvent returns false once the default was prevented, and preventDefault has no effect
    // on an event that isn't cancelable.
    EXPECT_TRUE(d.dispatchEvent(plain));
    Event cancelable("e", false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
}

TEST(EventDispatcherTest, ListenerMayDestroyTheDispatcher) {
    auto root = std::make_unique<Node>();
    auto child = std::make_unique<Node>();
    child->parent = root.get();
    bool laterCalled = false, rootCalled = false;
    // Destroys the dispatcher from inside its own dispatch. After this listener returns, the
    // dispatch must not touch the node again, neither for the next listener nor to find the
    // parent. Root is still alive, so its silence shows that bubbling ended.
    child->addEventListener("e", [&](Event&) { child.reset(); });
    child->addEventListener("e", [&](Event&) { laterCalled = true; });
    root->addEventListener("e", [&](Event&) { rootCalled = true; });
    Event e("e", true);
    child->dispatchEvent(e);
    EXPECT_EQ(child, nullptr);
    EXPECT_FALSE(laterCalled);
    EXPECT_FALSE(rootCalled);
}

TEST(EventDispatcherTest, CloneCopiesTypeFlagsDataAndSubclassFields) {
    ScoreEvent original(42);
    original.data = std::string("payload");
    EventDispatcher d;
    std::unique_ptr<Event> copy;
    d.addEventListener("score", [&](Event& e) {
        // The clone is taken in mid-dispatch, with a target set and propagation stopped. The copy
        // starts without a target and can be dispatched anew, as the second dispatcher shows.
        e.stopPropagation();
        copy = e.clone();
    });
    d.dispatchEvent(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "score");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(std::any_cast<std::string>(copy->data), "payload");
    EXPECT_EQ(copy->target(), nullptr);
    auto* typed = dynamic_cast<ScoreEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->score, 42);

    int seen = 0;
    EventDispatcher other;
    other.addEventListener("score", [&](Event& e) { seen = static_cast<ScoreEvent&>(e).score; });
    other.dispatchEvent(*copy);
    EXPECT_EQ(seen, 42);
}

TEST(EventDispatcherTest, EventOfASharedTypeMeetsListenersOfTheSameTextAndClonesKeepIt) {
    // Static, so that it outlives the events and clones that refer to its text.
    static const platform::core::EventType kTick{"tick"};
    EventDispatcher d;
    std::vector<std::unique_ptr<Event>> copies;
    d.addEventListener("tick", [&](Event& e) { copies.push_back(e.clone()); });
    Event shared(kTick, true);
    d.dispatchEvent(shared);
    Event owned(std::string("tick"));
    d.dispatchEvent(owned);
    ASSERT_EQ(copies.size(), 2u);
    // Compares addresses: the clone refers to the shared text and holds no string of its own. The
    // event built from a std::string reaches the same listener because types match by their text.
    EXPECT_EQ(&copies[0]->type(), &kTick.text());
    EXPECT_TRUE(copies[0]->bubbles());
    EXPECT_EQ(copies[1]->type(), "tick");
}

}  // namespace
