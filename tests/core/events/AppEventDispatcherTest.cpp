/*
 * Pins down the rules of the event bus: listeners run synchronously in the order they were added,
 * and a dispatch works on the listeners present when it began. A listener may be tied to an owner,
 * which the bus does not keep alive between calls but does hold during the owner's own call.
 * Nested dispatches finish first, and an exception ends the dispatch and reaches the poster. The
 * tests record calls in a shared list and compare its contents.
 */
#include "core/events/AppEventDispatcher.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/GlobalEvent.hpp"

namespace quintavo {
namespace {

const char* const SLEEP = GlobalEvent::CONTEXT_SLEEP;
const char* const WAKEUP = GlobalEvent::CONTEXT_WAKEUP;

class AppEventDispatcherTest : public ::testing::Test {
protected:
    void dispatch(const char* type) { bus.dispatchEvent(GlobalEvent::createEventWith(type)); }
    // A listener that notes its name and what it saw.
    IAppEventDispatcher::Listener note(const std::string& name) {
        // The name is captured by value because the listener runs long after note() has returned.
        // The calls list is reached through the fixture, which outlives the bus's use of it.
        return [this, name](const PooledEvent& event) { calls.push_back(name + ":" + event.type()); };
    }

    AppEventDispatcher bus;
    std::vector<std::string> calls;
};

TEST_F(AppEventDispatcherTest, CallsTheListenersOfTheTypeInTheOrderTheyWereAdded) {
    bus.addEventListener(SLEEP, note("a"));
    // The returned id is what removal needs later. Removal matches both the type and the id.
    const auto removed = bus.addEventListener(SLEEP, note("b"));
    bus.addEventListener(WAKEUP, note("other"));
    bus.addEventListener(SLEEP, note("c"));
    dispatch(SLEEP);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:" + std::string(SLEEP), "b:" + std::string(SLEEP),
                                               "c:" + std::string(SLEEP)}));
    calls.clear();
    bus.removeEventListener(SLEEP, removed);
    bus.removeEventListener(WAKEUP, removed);   // not registered for that type: nothing happens
    bus.removeEventListener(SLEEP, 987654321);  // never registered
    dispatch(SLEEP);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:" + std::string(SLEEP), "c:" + std::string(SLEEP)}));
}

TEST_F(AppEventDispatcherTest, ATypeNobodyListensToDoesNothing) {
    EXPECT_NO_THROW(dispatch(GlobalEvent::UNLOAD_LEVELS));
}

TEST_F(AppEventDispatcherTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    // Declared ahead of the first listener, which captures it by reference, and filled in once the
    // second listener has been added. The first listener reads it at dispatch time, when the id is
    // known.
    platform::ListenerId second = 0;
    bus.addEventListener(SLEEP, [&](const PooledEvent&) {
        calls.push_back("first");
        bus.removeEventListener(SLEEP, second);
        bus.addEventListener(SLEEP, note("added"));
    });
    second = bus.addEventListener(SLEEP, note("second"));
    dispatch(SLEEP);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:" + std::string(SLEEP)}))
        << "a listener removed during the dispatch is still called in it; one added is not";
    calls.clear();
    // The first listener runs again here and adds another "added" listener. That one waits for a
    // third dispatch, so the list shows a single "added" from the round before.
    dispatch(SLEEP);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added:" + std::string(SLEEP)}));
}

TEST_F(AppEventDispatcherTest, AListenerMayRemoveItselfWhileItRuns) {
    // The lambda needs its own id, which addEventListener returns only after taking the lambda, so
    // the variable exists first and is captured by reference.
    platform::ListenerId self = 0;
    self = bus.addEventListener(SLEEP, [&](const PooledEvent&) {
        calls.push_back("once");
        bus.removeEventListener(SLEEP, self);
    });
    dispatch(SLEEP);
    // The second dispatch finds no listener, which leaves the single "once" from the first.
    dispatch(SLEEP);
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
}

// Notes its own end.
struct Watched {
    explicit Watched(bool& gone) : gone(gone) {}
    ~Watched() { gone = true; }
    // A reference to the test's local flag, so the end of the object can still be seen once the
    // object itself is gone. The flag must outlive it.
    bool& gone;
};

TEST_F(AppEventDispatcherTest, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    bool gone = false;
    auto owner = std::make_shared<Watched>(gone);
    // An earlier listener drops the owner during the dispatch; the owner's own listener is skipped.
    bus.addEventListener(SLEEP, [&](const PooledEvent&) { owner.reset(); });
    bus.addEventListener(SLEEP, note("owned"), owner);
    dispatch(SLEEP);
    // The object ended as soon as the test let go of it, so registering it as an owner gave the
    // bus no share in its lifetime.
    EXPECT_TRUE(gone);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AppEventDispatcherTest, AnOwnerLivesUntilItsListenerReturns) {
    bool gone = false;
    // Starts as true so that the test also fails if the listener is never called at all.
    bool goneDuringItsCall = true;
    auto owner = std::make_shared<Watched>(gone);
    bus.addEventListener(SLEEP, [&](const PooledEvent&) {
        owner.reset();  // the last outside reference goes inside the owner's own call
        goneDuringItsCall = gone;
    }, owner);
    dispatch(SLEEP);
    // During the call the bus holds the owner, so the reset in the listener does not end it. Once
    // the dispatch is over that hold is released and the object is gone.
    EXPECT_FALSE(goneDuringItsCall);
    EXPECT_TRUE(gone);
}

TEST_F(AppEventDispatcherTest, ANestedDispatchCompletesBeforeTheOuterGoesOn) {
    bus.addEventListener(SLEEP, [&](const PooledEvent&) {
        calls.push_back("outer start");
        dispatch(WAKEUP);
        calls.push_back("outer end");
    });
    bus.addEventListener(WAKEUP, [&](const PooledEvent&) {
        calls.push_back("inner");
        // Three levels deep, each started from within a listener. The "outer end" line has to wait
        // for both inner dispatches.
        dispatch(GlobalEvent::LOAD_MENUS);
    });
    bus.addEventListener(GlobalEvent::LOAD_MENUS, note("innermost"));
    dispatch(SLEEP);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer start", "inner",
                                               "innermost:" + std::string(GlobalEvent::LOAD_MENUS), "outer end"}));
}

TEST_F(AppEventDispatcherTest, AListenerErrorReachesThePosterAndTheBusStillWorks) {
    bool fail = true;
    bus.addEventListener(SLEEP, [&](const PooledEvent&) {
        if (fail) throw std::runtime_error("listener failed");
    });
    bus.addEventListener(SLEEP, note("after"));
    EXPECT_THROW(dispatch(SLEEP), std::runtime_error);
    EXPECT_TRUE(calls.empty()) << "the dispatch stops at the error";
    // The same two listeners stay registered after the error, so the next dispatch runs through to
    // the second one.
    fail = false;
    dispatch(SLEEP);
    EXPECT_EQ(calls, std::vector<std::string>{"after:" + std::string(SLEEP)});
}

}  // namespace
}  // namespace quintavo
