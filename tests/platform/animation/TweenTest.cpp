/*
 * Drives tweens by hand with chosen time steps and compares the sprite's plain fields with values
 * worked out beforehand. A tween is set up first, then advanced; it reads its start values when
 * its delay is over and writes through the target's accessors. The cases cover callbacks, repeats,
 * delays, odd times, a target that dies and reuse after a reset. Exact comparison is used where a
 * cycle must land on its end value, a tolerant one for points in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AnimationFixtures.hpp"
#include "support/TraceCapture.hpp"
#include "platform/animation/Tween.hpp"

namespace quintavo::platform {
namespace {

using animation_test::Sprite;

TEST(Tween, CapturesStartValuesWhenItBeginsAfterItsDelay) {
    Sprite sprite;
    sprite.x = 5;
    Tween tween(sprite.target, 1.0);
    tween.animate("x", 10).setDelay(1.0);
    tween.advanceTime(0.5);
    EXPECT_EQ(sprite.x, 5);  // still waiting
    sprite.x = 7;           // moved while the delay runs
    // 0.5 + 1.0 seconds less the delay of 1.0 leaves 0.5, so x is 7 + (10 - 7) * 0.5 = 8.5. A
    // start value read at construction would give 7.5.
    tween.advanceTime(1.0);  // 0.5 s into the tween
    EXPECT_DOUBLE_EQ(sprite.x, 8.5);
}

TEST(Tween, CallsStartOnceUpdateEachStepCompleteOnceAndSetsExactEnds) {
    Sprite sprite;
    std::vector<std::string> calls;
    Tween tween(sprite.target, 1.0);
    tween.moveTo(0.3, -0.9).fadeTo(0.2);
    tween.onStart([&] { calls.push_back("start"); })
        .onUpdate([&] { calls.push_back("update"); })
        .onComplete([&] { calls.push_back("complete"); });
    // The tween has to accept the tiny shortfall as its end, or the tenth step would leave it
    // unfinished.
    for (int i = 0; i < 10; ++i) tween.advanceTime(0.1);  // the steps add up to 0.9999999999999999
    EXPECT_TRUE(tween.isComplete());
    EXPECT_EQ(sprite.x, 0.3);
    EXPECT_EQ(sprite.y, -0.9);
    EXPECT_EQ(sprite.alpha, 0.2);
    // One start, ten updates and one complete make 12.
    ASSERT_EQ(calls.size(), 12u);
    EXPECT_EQ(calls.front(), "start");
    EXPECT_EQ(calls.back(), "complete");
    tween.advanceTime(1.0);  // a completed tween stays put
    EXPECT_EQ(calls.size(), 12u);
}

TEST(Tween, ReversedRepeatsRunBackAndForthAndEndOnTheLastCycle) {
    struct Case {
        int repeats;
        double endValue;
    };
    // With reversal the second cycle runs back, so two repeats end at the start scale 1.0 and
    // three end at 1.25 again.
    for (const Case& c : {Case{2, 1.0}, Case{3, 1.25}}) {
        Sprite sprite;
        int repeatsHeard = 0;
        Tween tween(sprite.target, 0.5);
        tween.scaleTo(1.25).setRepeatCount(c.repeats).setReverse(true).onRepeat([&] { ++repeatsHeard; });
        tween.advanceTime(0.5);
        EXPECT_EQ(sprite.scaleX, 1.25);
        tween.advanceTime(0.25);  // halfway back
        // Halfway back from 1.25 to 1.0 is 1.125.
        EXPECT_DOUBLE_EQ(sprite.scaleX, 1.125);
        // Twenty steps add a second to the 0.75 already spent. That passes the end of both cases,
        // at 1.0 and 1.5 seconds.
        for (int i = 0; i < 20; ++i) tween.advanceTime(0.05);
        EXPECT_TRUE(tween.isComplete()) << c.repeats;
        EXPECT_EQ(sprite.scaleX, c.endValue) << c.repeats;
        EXPECT_EQ(sprite.scaleY, c.endValue) << c.repeats;
        // The callback marks the passage from one cycle to the next, so the last cycle does not
        // count.
        EXPECT_EQ(repeatsHeard, c.repeats - 1);
    }
}

TEST(Tween, EndlessRepeatRestartsFromTheCapturedStartAndCarriesTimeOver) {
    Sprite sprite;
    Tween tween(sprite.target, 1.0);
    // A repeat count of 0 means no end, not no run.
    tween.animate("x", 10).setRepeatCount(0);
    tween.advanceTime(2.5);  // two whole cycles and half of the third in one advance
    EXPECT_FALSE(tween.isComplete());
    EXPECT_DOUBLE_EQ(sprite.x, 5);
    for (int i = 0; i < 1000; ++i) tween.advanceTime(0.1);
    EXPECT_FALSE(tween.isComplete());
}

TEST(Tween, RepeatDelayHoldsTheCycleEndBeforeTheNextCycle) {
    Sprite sprite;
    Tween tween(sprite.target, 1.0);
    tween.animate("x", 10).setRepeatCount(2).setRepeatDelay(0.5);
    // The first cycle ends at 1.0 and the pause lasts until 1.5, so at 1.25 x must still hold 10.
    tween.advanceTime(1.25);
    EXPECT_EQ(sprite.x, 10);
    // The total is now 1.75, and 1.75 - 1.5 = 0.25 of the second cycle gives 10 * 0.25 = 2.5.
    tween.advanceTime(0.5);  // 0.25 s into the second cycle
    EXPECT_DOUBLE_EQ(sprite.x, 2.5);
}

TEST(Tween, ZeroLengthTweensEndAtTheFirstAdvanceAndEndlessOnesDoNotHang) {
    Sprite sprite;
    Tween once(sprite.target, 0.0);
    once.animate("x", 4);
    once.advanceTime(0.0);  // no time passed: nothing happens
    EXPECT_FALSE(once.isComplete());
    once.advanceTime(1.0 / 60);
    EXPECT_TRUE(once.isComplete());
    EXPECT_EQ(sprite.x, 4);

    int repeats = 0;
    Tween endless(sprite.target, 0.0);
    endless.animate("y", 1).setRepeatCount(0).onRepeat([&] { ++repeats; });
    // A cycle of no length uses up no time, so carrying the 5 seconds over would repeat without
    // end. One advance therefore makes one repeat.
    endless.advanceTime(5.0);
    EXPECT_EQ(repeats, 1);
}

TEST(Tween, InvalidTimesCountAsZero) {
    Sprite sprite;
    Tween tween(sprite.target, std::numeric_limits<double>::quiet_NaN());
    tween.animate("x", 3).setDelay(-2);
    EXPECT_EQ(tween.totalTime(), 0);
    EXPECT_EQ(tween.delay(), 0);
    // Negative and infinite steps count as no time at all, so even this zero-length tween neither
    // completes nor writes x.
    tween.advanceTime(-1);
    tween.advanceTime(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(tween.isComplete());
    EXPECT_EQ(sprite.x, 0);
}

TEST(Tween, TargetThatDiesFirstIsNotWrittenButTheTweenStillCompletes) {
    bool completed = false;
    auto sprite = std::make_unique<Sprite>();
    Tween tween(sprite->target, 1.0);
    tween.animate("x", 10).onComplete([&] { completed = true; });
    tween.advanceTime(0.5);
    // The sprite held the only other owner of the target. That target() is null afterwards shows
    // the tween does not keep it alive, which matters because the accessors refer to the sprite's
    // fields.
    sprite.reset();  // the target and the fields its accessors write are gone
    tween.advanceTime(0.5);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tween.target(), nullptr);
}

TEST(Tween, UnknownPropertyIsSkippedAndReportedOnce) {
    quintavo::test::TraceCapture trace;
    Sprite sprite;
    Tween tween(sprite.target, 1.0);
    tween.animate("width", 100).animate("x", 1);
    // Two advances both meet the unknown name, yet one line is expected, and x must still reach
    // its end beside it.
    tween.advanceTime(0.5);
    tween.advanceTime(0.5);
    EXPECT_EQ(sprite.x, 1);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("'width'"), std::string::npos);
}

TEST(Tween, ResetMakesItNewAgainAndAnimatingAPropertyTwiceKeepsTheLastEnd) {
    Sprite sprite;
    int completions = 0;
    Tween tween(sprite.target, 1.0);
    tween.animate("x", 10).animate("x", 20).setRepeatCount(0).onComplete([&] { ++completions; });
    tween.advanceTime(0.5);
    // Halfway to 20 is 10; had the first end of 10 survived, x would be 5.
    EXPECT_DOUBLE_EQ(sprite.x, 10);
    // The endless repeat, the x animation and the callback must all go here, otherwise the 0.5
    // second run below could not complete with x unmoved and no completion counted.
    tween.reset(sprite.target, 0.5, "easeOut");
    tween.animate("y", 2);
    tween.advanceTime(0.5);
    EXPECT_TRUE(tween.isComplete());  // one cycle again
    EXPECT_EQ(sprite.y, 2);
    EXPECT_DOUBLE_EQ(sprite.x, 10);  // no longer animated
    EXPECT_EQ(completions, 0);       // the callback went with the reset
}

}  // namespace
}  // namespace quintavo::platform
