/*
 * Checks the easing curves directly and through a tween that uses them. One parameterised suite
 * takes each listed name through the lookup, the curve's two end points and a full tween run.
 * Plain tests then cover the fallback for unknown names and compare sample points with worked
 * values, so a changed formula shows up even when its ends still fit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/PropertyTarget.hpp"
#include "platform/animation/Transitions.hpp"
#include "platform/animation/Tween.hpp"

namespace quintavo::platform {
namespace {

// A curve missing from this list gets no end-point or landing check, so a new transition name has
// to be added here too.
const std::string ALL_NAMES[] = {
    "linear",          "easeIn",         "easeOut",          "easeInOut",        "easeOutIn",
    "easeInBack",      "easeOutBack",    "easeInOutBack",    "easeOutInBack",    "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "easeOutInElastic", "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeOutInBounce",
};

class EveryTransition : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTransition, IsKnownAndRunsFromZeroToOne) {
    ASSERT_TRUE(Transitions::has(GetParam()));
    const auto& ease = Transitions::get(GetParam());
    EXPECT_NEAR(ease(0.0), 0.0, 1e-12);
    EXPECT_NEAR(ease(1.0), 1.0, 1e-12);
}

TEST_P(EveryTransition, TweenLandsExactlyOnTheEndValue) {
    double value = 0.7;
    // The accessor works on the local value itself, so value has to outlive the advances below.
    auto target = std::make_shared<PropertyTarget>();
    target->define("v", value);
    Tween tween(target, 0.7, GetParam());
    tween.animate("v", -0.9);
    for (int i = 0; i < 7; ++i) tween.advanceTime(0.1);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_EQ(value, -0.9);  // exact: 0.7 + (-0.9 - 0.7) gives -0.9000000000000001
}

INSTANTIATE_TEST_SUITE_P(Names, EveryTransition, ::testing::ValuesIn(ALL_NAMES));

TEST(Transitions, UnknownAndEmptyNamesRunAsLinear) {
    // The last two names differ from "easeOut" in letter case alone, so the lookup has to be
    // case-sensitive.
    for (const std::string name : {"", "bogus", "EASEOUT", "easeout"}) {
        EXPECT_FALSE(Transitions::has(name)) << name;
        EXPECT_EQ(Transitions::resolve(name), "linear") << name;
        EXPECT_DOUBLE_EQ(Transitions::get(name)(0.3), 0.3) << name;
    }
    EXPECT_EQ(Tween(nullptr, 1, "nope").transition(), "linear");
    EXPECT_EQ(Tween(nullptr, 1, "easeOutBack").transition(), "easeOutBack");
}

TEST(Transitions, CurvesHaveTheirCharacteristicShape) {
    // The cubic values follow from 0.5 * 0.5 * 0.5 = 0.125 and 1 - 0.125 = 0.875. The combined
    // curves run one half at double speed and half height: at 0.25 they give 0.125 / 2 = 0.0625
    // and 0.875 / 2 = 0.4375.
    EXPECT_DOUBLE_EQ(Transitions::get("easeIn")(0.5), 0.125);
    EXPECT_DOUBLE_EQ(Transitions::get("easeOut")(0.5), 0.875);
    EXPECT_DOUBLE_EQ(Transitions::get("easeInOut")(0.25), 0.0625);
    EXPECT_DOUBLE_EQ(Transitions::get("easeInOut")(0.5), 0.5);
    EXPECT_DOUBLE_EQ(Transitions::get("easeOutIn")(0.25), 0.4375);
    EXPECT_LT(Transitions::get("easeInBack")(0.2), 0.0);   // pulls back first
    EXPECT_GT(Transitions::get("easeOutBack")(0.8), 1.0);  // overshoots, then settles
    EXPECT_GT(Transitions::get("easeOutElastic")(0.15), 1.0);
    EXPECT_NEAR(Transitions::get("easeOutBounce")(1.0 / 2.75), 1.0, 1e-12);  // first bounce touches the end
    EXPECT_LT(Transitions::get("easeOutBounce")(0.5), 1.0);
}

}  // namespace
}  // namespace quintavo::platform
