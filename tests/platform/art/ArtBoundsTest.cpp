/*
 * Measures nodes of the shared drawing in their own space, their parent's and further up, and
 * compares the boxes with worked rectangles. Geometry bounds and drawn bounds are kept apart: the
 * second kind adds the reach of filters. The later tests set sizes and check which property takes
 * the change, the scale for shapes and the box for text fields. Each test fetches its own symbol,
 * so changes do not leak into the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArtFixtures.hpp"
#include "platform/art/ArtShape.hpp"
#include "platform/art/ArtTextField.hpp"

namespace quintavo::platform::test {
namespace {

// The label tells which of several boxes in a test was wrong, as a failure is reported from inside
// this helper.
void expectRect(const Rectangle& actual, const Rectangle& expected, const char* what, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, tolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, tolerance) << what;
}

TEST(ArtBounds, CarriesEachDrawingsBoxThroughTheTransforms) {
    auto layout = symbol("layout");
    auto inner = child<ArtContainer>(layout, "inner");
    auto small = inner->getChildAt(0);
    expectRect(small->getBounds(nullptr), {0, 0, 5, 5}, "own space");
    expectRect(small->getBounds(inner.get()), {0, 0, 5, 5}, "parent space");
    // The parent stands at 30 with a scale of 2, so a box of 5 becomes 10 wide starting at 30.
    expectRect(small->getBounds(layout.get()), {30, 0, 10, 10}, "through the parent's scale");
    expectRect(inner->getBounds(layout.get()), {30, 0, 10, 10}, "container");
    EXPECT_DOUBLE_EQ(inner->width(), 10);

    // Hidden children draw nothing and take no room: green, inner, the two dots and faded.
    expectRect(layout->getBounds(nullptr), {0, 0, 64, 40}, "symbol");
    child(layout, "faded")->setVisible(false);
    // The union loses its left and lower part: it now runs from 10 to 64, a width of 54, and is 20
    // high.
    expectRect(layout->getBounds(nullptr), {10, 0, 54, 20}, "without faded");
}

TEST(ArtBounds, FollowRotationAndTheDrawingsOwnInk) {
    auto turned = symbol("turned");
    auto bar = turned->getChildAt(0);
    EXPECT_NEAR(bar->rotation(), 90, 1e-9);
    // The bar is 20 by 10. A quarter turn sends (x, y) to (-y, x), so its height now reaches left
    // to -10 and its width runs down to 20.
    expectRect(bar->getBounds(turned.get()), {-10, 0, 10, 20}, "a quarter turn");
    bar->setRotation(45);
    // At 45 degrees both sides add to each extent: 30 / 1.414 is about 21.21, and the left corner
    // lies 10 / 1.414, about 7.07, left of the origin.
    const double diagonal = (20 + 10) / std::sqrt(2.0);
    expectRect(bar->getBounds(turned.get()), {-10 / std::sqrt(2.0), 0, diagonal, diagonal}, "an eighth turn");
    EXPECT_NEAR(bar->scaleX(), 1, 1e-12);

    // librsvg measures the stroke as part of the drawing: half the width on each side.
    auto stroked = symbol("stroked");
    expectRect(stroked->getBounds(nullptr), {8, 8, 24, 24}, "stroke", 0.01);
}

TEST(ArtBounds, DrawnBoundsGrowByTheFilters) {
    struct Case {
        const char* symbolName;
        Rectangle geometry;
        Rectangle drawn;
    };
    // In the first case 3 * 2 = 6 is taken off each corner, 20 - 6 = 14, and the size grows to 10
    // + 12 = 22. The shadow case joins 0..10 with 6..16. The chained case keeps just the moved
    // result: -3..13 down by 3 is 0..16.
    const Case cases[] = {
        {"blurred", {20, 20, 10, 10}, {14, 14, 22, 22}},  // three deviations of 2 on every side
        {"shadowed", {0, 0, 10, 10}, {0, 0, 16, 10}},     // moved 6 across, not blurred
        {"chained", {0, 0, 10, 10}, {-3, 0, 16, 16}},     // blur 1 (reach 3) moved 3 down
    };
    for (const Case& c : cases) {
        auto node = symbol(c.symbolName);
        expectRect(node->getBounds(nullptr), c.geometry, c.symbolName);
        expectRect(node->getDrawnBounds(nullptr), c.drawn, c.symbolName);
    }
}

TEST(ArtBounds, SettingTheSizeScalesTheNodeAndLeavesAnEmptyOneAlone) {
    auto box = symbol("box");
    auto rect = box->getChildAt(0);
    rect->setWidth(40);
    rect->setHeight(5);
    // The scale is the wanted size over the present one: 40 / 20 = 2 and 5 / 10 = 0.5.
    EXPECT_DOUBLE_EQ(rect->scaleX(), 2);
    EXPECT_DOUBLE_EQ(rect->scaleY(), 0.5);
    expectRect(rect->getBounds(box.get()), {0, 0, 40, 5}, "resized");

    auto empty = ArtContainer::create();
    // An empty container has a width of 0, so no factor could bring it to 100 and the scale must
    // stay 1.
    empty->setWidth(100);
    EXPECT_EQ(empty->scaleX(), 1);
    expectRect(empty->getBounds(nullptr), {0, 0, 0, 0}, "empty");
}

TEST(ArtBounds, ATextFieldIsItsBox) {
    auto label = symbol("label");
    auto tf = child<ArtTextField>(label, "tf");
    EXPECT_EQ(tf->x(), 5);
    expectRect(tf->getBounds(label.get()), {5, 5, 100, 30}, "box");
    tf->setScaleX(2);
    EXPECT_DOUBLE_EQ(tf->width(), 200);
    tf->setWidth(50);  // a text field's size changes its box, not its scale
    EXPECT_DOUBLE_EQ(tf->scaleX(), 2);
    // The width seen from outside is box times scale, so 50 / 2 = 25.
    EXPECT_DOUBLE_EQ(tf->boxWidth(), 25);
}

}  // namespace
}  // namespace quintavo::platform::test
