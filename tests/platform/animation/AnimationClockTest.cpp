/*
 * Drives AnimationClock by hand-fed time steps, so nothing here depends on real time. Probes write
 * their names into one log shared with the fixture, and a test compares that log after an advance
 * to see who ran and in what order. Tweens are checked through the plain fields of a Sprite,
 * delayed calls through lists or flags their callbacks change. The lifetime tests build their own
 * clocks, since there the order of destruction or the number of clocks matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnimationFixtures.hpp"
#include "platform/animation/AnimationClock.hpp"

namespace quintavo::platform {
namespace {

using animation_test::Sprite;

// An advanceable that writes its name into a shared log and can run an action while advanced.
struct Probe final : IAdvanceable {
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void advanceTime(double) override {
        log.push_back(name);
        // Runs after the name is logged, so a probe that removes itself or purges the clock still
        // shows up in that advance.
        if (action) action();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> action;
};

class AnimationClockTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> probe(const std::string& name) {
        auto p = std::make_shared<Probe>(log, name);
        clock.add(p);
        return p;
    }
    std::vector<std::string> advance(double time = 0.1) {
        // Drops the names of earlier advances, so the result holds this one alone.
        log.clear();
        clock.advanceTime(time);
        return log;
    }

    // Declared before log and so destroyed after it: probes still held here then refer to a dead
    // log, and a Probe destructor must not touch it.
    AnimationClock clock;
    std::vector<std::string> log;
};

using Names = std::vector<std::string>;

TEST_F(AnimationClockTest, AdvancesInInsertionOrderAndAddingTwiceKeepsTheFirstPlace) {
    auto a = probe("a");
    auto b = probe("b");
    // A second add that moved the entry would give b, a; one that duplicated it would give a, b,
    // a.
    clock.add(a);
    EXPECT_EQ(advance(), (Names{"a", "b"}));
    EXPECT_DOUBLE_EQ(clock.elapsedTime(), 0.1);
}

TEST_F(AnimationClockTest, EntryAddedDuringAnAdvanceFirstRunsAtTheNextOne) {
    auto late = std::make_shared<Probe>(log, "late");
    auto a = probe("a");
    // Runs at the second advance too, where late is already on the clock, so it is still logged
    // once.
    a->action = [&] { clock.add(late); };
    EXPECT_EQ(advance(), (Names{"a"}));
    EXPECT_EQ(advance(), (Names{"a", "late"}));
}

TEST_F(AnimationClockTest, RemovalDuringAnAdvanceSkipsOnlyWhatWasRemoved) {
    auto a = probe("a");
    auto b = probe("b");
    auto c = probe("c");
    auto d = probe("d");
    // Captures b by reference; a copy of the pointer inside its own action would make the probe
    // own itself and never be freed.
    b->action = [&] {
        clock.remove(b);  // itself
        clock.remove(c);  // one still to come
        clock.remove(a);  // one already run
    };
    // Two entries at or before the running position and one after it are gone, yet d must neither
    // be skipped nor run twice.
    EXPECT_EQ(advance(), (Names{"a", "b", "d"}));
    EXPECT_EQ(advance(), (Names{"d"}));
}

TEST_F(AnimationClockTest, PurgeDuringAnAdvanceStopsTheRestAndKeepsWhatIsAddedAfter) {
    auto fresh = std::make_shared<Probe>(log, "fresh");
    auto a = probe("a");
    probe("b");
    // The purge drops a itself as well as b, so this action does not run again at the second
    // advance and fresh is alone there.
    a->action = [&] {
        clock.purge();
        clock.add(fresh);
    };
    EXPECT_EQ(advance(), (Names{"a"}));
    EXPECT_EQ(advance(), (Names{"fresh"}));
}

TEST_F(AnimationClockTest, FinishedTweenLeavesBeforeItsCallbackSoTheCallbackCanRestartIt) {
    // A pulse of three steps on one reusable tween, as a button would run it.
    Sprite sprite;
    const double steps[] = {1.5, 2.0, 1.0};
    int step = 0;
    auto tween = std::make_shared<Tween>(sprite.target, 0.5);
    // Held in a std::function declared by name so that the lambda can pass itself on as the next
    // completion callback. It captures locals by reference, so the tween must not be advanced
    // after this test returns.
    std::function<void()> next = [&] {
        EXPECT_FALSE(clock.contains(tween));
        // Reuses the same object: the reset clears the finished run before a new goal is set, and
        // the tween goes back on the clock last.
        tween->reset(sprite.target, 0.5);
        tween->animate("scaleX", steps[step++ % 3]).onComplete(next);
        clock.add(tween);
    };
    next();
    clock.advanceTime(0.75);  // overshoots: the time left over is not handed to the restarted tween
    // Handing on the spare 0.25 would already have moved the second step from 1.5 to 1.75.
    EXPECT_EQ(sprite.scaleX, 1.5);
    EXPECT_TRUE(clock.contains(tween));
    clock.advanceTime(0.25);  // the restarted tween begins at this advance, not the previous one
    EXPECT_DOUBLE_EQ(sprite.scaleX, 1.75);
    clock.advanceTime(0.25);
    clock.advanceTime(0.5);
    EXPECT_EQ(sprite.scaleX, 1.0);
    // One direct call to next plus three completions; the fourth call wraps round to steps[0].
    EXPECT_EQ(step, 4);
}

TEST_F(AnimationClockTest, DelayedCallsFireOnceAfterTheirDelayAndCanBeCancelled) {
    Names fired;
    clock.delayCall([&] { fired.push_back("soon"); }, 0.0);
    clock.delayCall([&] { fired.push_back("at 1"); }, 1.0);
    auto cancelled = clock.delayCall([&] { fired.push_back("cancelled"); }, 0.2);
    clock.advanceTime(0.1);
    EXPECT_EQ(fired, (Names{"soon"}));
    clock.remove(cancelled);
    // Brings the total to about 0.9, past the 0.2 of the cancelled call but short of the call due
    // at 1.
    for (int step = 2; step <= 9; ++step) clock.advanceTime(0.1);
    EXPECT_EQ(fired.size(), 1u);
    clock.advanceTime(0.1);  // ten steps of 0.1 add up to 0.9999999999999999, which is the second
    EXPECT_EQ(fired, (Names{"soon", "at 1"}));
    clock.advanceTime(10);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_TRUE(clock.isEmpty());
}

// A call due "at the next advance" runs at that advance however short it is; a later one waits.
TEST_F(AnimationClockTest, ZeroDelayCallRunsOnAnAdvanceOfZero) {
    Names fired;
    clock.delayCall([&] { fired.push_back("now"); }, 0.0);
    clock.delayCall([&] { fired.push_back("later"); }, 0.5);
    clock.advanceTime(0.0);
    EXPECT_EQ(fired, (Names{"now"}));
    clock.advanceTime(0.0);
    EXPECT_EQ(fired, (Names{"now"}));
}

// Both are due at 0.3, so insertion order decides: the tween writes 0.25 before the call reads it.
// The starting -1 tells a call that never ran from one that read too early.
TEST_F(AnimationClockTest, TweenEndingWithACompletionCallAddedAfterItHasItsEndValueFirst) {
    Sprite sprite;
    double seen = -1;
    clock.tween(sprite.target, 0.3)->animate("alpha", 0.25);
    clock.delayCall([&] { seen = sprite.alpha; }, 0.3);
    clock.advanceTime(0.3);
    EXPECT_EQ(seen, 0.25);
}

TEST_F(AnimationClockTest, RemoveTweensTakesOnlyThoseOfTheTarget) {
    Sprite first, second;
    clock.tween(first.target, 1)->animate("x", 10);
    // Still in its delay when the tweens are removed, so waiting tweens must go as well as running
    // ones.
    clock.tween(first.target, 1)->animate("y", 10).setDelay(0.5);
    clock.tween(second.target, 1)->animate("x", 10);
    auto call = clock.delayCall([] {}, 5);
    EXPECT_TRUE(clock.hasTweens(first.target));
    clock.removeTweens(first.target);
    EXPECT_FALSE(clock.hasTweens(first.target));
    EXPECT_TRUE(clock.hasTweens(second.target));
    EXPECT_TRUE(clock.contains(call));
    clock.advanceTime(1);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(second.x, 10);
}

TEST_F(AnimationClockTest, NestedClocksAdvanceTheirOwnEntries) {
    Sprite sprite;
    auto inner = std::make_shared<AnimationClock>();
    inner->tween(sprite.target, 1)->animate("x", 8);
    clock.add(inner);
    clock.advanceTime(0.25);
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(sprite.x, 4);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.5);
    clock.remove(inner);
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(sprite.x, 4);
}

TEST(AnimationClockLifetime, TweenOutlivingItsClockCompletesSafely) {
    Sprite sprite;
    bool completed = false;
    std::shared_ptr<Tween> tween;
    {
        // The inner scope destroys the clock while the tween is halfway through and still held
        // outside.
        AnimationClock clock;
        tween = clock.tween(sprite.target, 1);
        tween->animate("x", 1).onComplete([&] { completed = true; });
        clock.advanceTime(0.5);
    }
    tween->advanceTime(0.5);  // the clock's finish listener is gone with it
    EXPECT_TRUE(completed);
}

TEST(AnimationClockLifetime, ObjectReleasedByItsOwnRemovalStaysAliveUntilItsCallReturns) {
    AnimationClock clock;
    Sprite sprite;
    bool completed = false;
    // Nobody but the clock holds this tween: its completion removes it from the clock while it runs.
    clock.tween(sprite.target, 0.1)->animate("x", 1).onComplete([&] { completed = true; });
    clock.advanceTime(0.1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(clock.isEmpty());
}

TEST(AnimationClockLifetime, AnimationOnSeveralClocksLeavesEveryOneWhenItEnds) {
    AnimationClock first, second, third;
    Sprite sprite;
    auto tween = std::make_shared<Tween>(sprite.target, 0.1);
    tween->animate("x", 1);
    for (AnimationClock* clock : {&first, &second, &third}) clock->add(tween);
    // Advances just one of the three clocks; the other two must drop the tween on its finish
    // notice, not on an advance of their own.
    second.advanceTime(0.1);
    EXPECT_EQ(sprite.x, 1);
    for (AnimationClock* clock : {&first, &second, &third}) EXPECT_FALSE(clock->contains(tween));
}

// An animation that ends at every advance, to watch who hears of it.
struct EndsAtOnce final : ClockAnimation {
    // Keeps its listeners between advances, so one object can give several notices in a row.
    void advanceTime(double) override { notifyFinished(); }
};

TEST(ClockAnimationFinish, OnlyListenersStillRegisteredAreCalledAndOnesAddedDuringTheNoticeWaitForTheNext) {
    EndsAtOnce animation;
    Names called;
    // Declared ahead of the listeners and captured by reference, because each id is known only
    // once its listener is registered; the first listener reads later long after that.
    ListenerId self = 0, later = 0;
    bool added = false;
    animation.addFinishListener([&] {
        called.push_back("first");
        animation.removeFinishListener(later);
        // The flag limits this to one registration; without it the second notice would add another
        // listener.
        if (!added) animation.addFinishListener([&] { called.push_back("added"); });
        added = true;
    });
    self = animation.addFinishListener([&] {
        called.push_back("self");
        animation.removeFinishListener(self);
    });
    later = animation.addFinishListener([&] { called.push_back("later"); });
    animation.advanceTime(0);
    EXPECT_EQ(called, (Names{"first", "self"}));
    called.clear();
    animation.advanceTime(0);
    // self removed itself and later was removed before its turn, while added, registered during
    // the first notice, now runs.
    EXPECT_EQ(called, (Names{"first", "added"}));
}

}  // namespace
}  // namespace quintavo::platform
