/*
 * Runs tweens on a quad through an AnimationClock, checking that values are set by property name
 * and that finished tweens leave the clock.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationClock.hpp"
#include "platform/display/Quad.hpp"

namespace quintavo::platform::test {
namespace {

TEST(DisplayObjectTweenTest, TweensMoveScaleFadeAndTurnADisplayObjectByName) {
    auto quad = Quad::create(4, 2);
    quad->setPosition(10, 20);
    AnimationClock clock;
    clock.tween(quad, 1)->moveTo(30, 0).scaleTo(2).fadeTo(0.5).animate("rotation", 1);
    // Half of the one second has passed, so each value is halfway: x from 10 to 30 is 20, alpha
    // from 1 to 0.5 is 0.75.
    clock.advanceTime(0.5);
    EXPECT_FLOAT_EQ(quad->x(), 20);
    EXPECT_FLOAT_EQ(quad->y(), 10);
    EXPECT_FLOAT_EQ(quad->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(quad->scaleY(), 1.5f);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(quad->rotation(), 0.5f);
    clock.advanceTime(0.5);
    EXPECT_FLOAT_EQ(quad->x(), 30);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.5f);
    EXPECT_TRUE(clock.isEmpty());

    EXPECT_FALSE(quad->tweenProperty("width").has_value()) << "only the named properties";
}

TEST(DisplayObjectTweenTest, ATweenOutlivingItsObjectWritesNothing) {
    auto quad = Quad::create(4, 2);
    AnimationClock clock;
    clock.tween(quad, 1)->fadeTo(0);
    clock.advanceTime(0.25);
    // Drops the test's only reference; the tween must not keep the quad alive.
    quad.reset();
    clock.advanceTime(1);  // no write into freed memory (the sanitizers watch)
    EXPECT_TRUE(clock.isEmpty());
}

}  // namespace
}  // namespace quintavo::platform::test
