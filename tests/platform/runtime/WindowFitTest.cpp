#include <gtest/gtest.h>

#include "platform/runtime/WindowFit.hpp"

namespace quintavo::platform {
namespace {

TEST(WindowFit, ShrinksToTheAvailableAreaKeepingTheAspect) {
    using Size = WindowFit::Size;
    struct Case {
        Size available;
        Size expected;
    };
    const Case cases[] = {
        {{1920, 1040}, {480, 800}},  // fits: unchanged, never grown
        {{1366, 700}, {420, 700}},   // too short
        {{400, 2000}, {400, 666}},   // too narrow
        {{300, 300}, {180, 300}},    // both: the tighter side wins
        {{0, 0}, {480, 800}},        // unknown display
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowFit::fit({480, 800}, c.available), c.expected) << c.available.width << "x" << c.available.height;
    }
}

}  // namespace
}  // namespace quintavo::platform
