/*
 * Checks how position, pivot, scale and rotation place an object, first by numbers and then by
 * drawn pixels. A point of an object has the pivot subtracted, is scaled, then turned, then moved
 * to the position, and each parent repeats this on the way up. Bounds are the upright rectangle
 * around the transformed corners, in the space of whichever object is asked for. Expected values
 * are worked out by hand and compared with a small tolerance, since a quarter turn in floats is
 * not exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo::platform::test {
namespace {

constexpr float HALF_PI = std::numbers::pi_v<float> / 2;

void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.width, expected.width, 1e-4);
    EXPECT_NEAR(actual.height, expected.height, 1e-4);
}

// For "scaledAboutPivot" the left edge is (0 - 2) * 2 + 10 = 6 and the top is (0 - 1) * 3 + 5 = 2.
// For "quarterTurnScaled" the quad becomes 8 x 2, and the turn maps (x, y) to (-y, x), giving x
// -2..0 and y 0..8.
struct TransformCase {
    const char* name;
    float x, y, pivotX, pivotY, scaleX, scaleY, rotation;
    Rectangle boundsInParent;  // of a 4 x 2 quad
};

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTest, QuadBoundsInParentSpace) {
    const TransformCase& c = GetParam();
    auto quad = Quad::create(4, 2);
    quad->setPosition(c.x, c.y);
    quad->setPivotX(c.pivotX);
    quad->setPivotY(c.pivotY);
    quad->setScaleX(c.scaleX);
    quad->setScaleY(c.scaleY);
    quad->setRotation(c.rotation);
    auto parent = DisplayObjectContainer::create();
    parent->addChild(quad);
    expectRect(quad->getBounds(parent.get()), c.boundsInParent);
    // Width and height are measured in the parent's space, so a quad turned by a quarter reports 2
    // x 4.
    EXPECT_NEAR(quad->width(), c.boundsInParent.width, 1e-4);
    EXPECT_NEAR(quad->height(), c.boundsInParent.height, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformTest,
    ::testing::Values(TransformCase{"moved", 10, 5, 0, 0, 1, 1, 0, {10, 5, 4, 2}},
                      TransformCase{"pivotAtPosition", 10, 5, 2, 1, 1, 1, 0, {8, 4, 4, 2}},
                      TransformCase{"scaledAboutPivot", 10, 5, 2, 1, 2, 3, 0, {6, 2, 8, 6}},
                      TransformCase{"mirrored", 0, 0, 0, 0, -1, 1, 0, {-4, 0, 4, 2}},
                      TransformCase{"quarterTurnAboutPivot", 10, 5, 2, 1, 1, 1, HALF_PI, {9, 3, 2, 4}},
                      TransformCase{"quarterTurnScaled", 0, 0, 0, 0, 2, 1, HALF_PI, {-2, 0, 2, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayObjectTest, SpacesOfNestedObjectsConvertBothWays) {
    auto stage = Stage::create(100, 100);
    auto outer = DisplayObjectContainer::create();
    outer->setPosition(50, 20);
    outer->setScale(2);
    auto inner = DisplayObjectContainer::create();
    inner->setRotation(HALF_PI);
    auto quad = Quad::create(4, 2);
    quad->setPosition(1, 0);
    stage->addChild(outer);
    outer->addChild(inner);
    inner->addChild(quad);

    // (0, 0) of the quad is (1, 0) in inner, (0, 1) in outer after the turn, (50, 22) on the stage.
    const Point global = quad->localToGlobal({0, 0});
    EXPECT_NEAR(global.x, 50, 1e-4);
    EXPECT_NEAR(global.y, 22, 1e-4);
    // Undoing the steps from (52, 26): (1, 3) in outer, (3, -1) in inner after turning back, and
    // (2, -1) once the quad's position is taken off.
    const Point back = quad->globalToLocal({global.x + 2, global.y + 4});
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.y, -1, 1e-4);
    expectRect(quad->getBounds(stage.get()), {46, 22, 4, 8});
    // With null the bounds are in the space of the root, here the stage.
    expectRect(quad->getBounds(nullptr), {46, 22, 4, 8});
    expectRect(quad->getBounds(quad.get()), {0, 0, 4, 2});

    // Bounds in a sibling's space go through the common ancestor.
    auto sibling = Quad::create(1, 1);
    sibling->setPosition(46, 22);
    stage->addChild(sibling);
    expectRect(quad->getBounds(sibling.get()), {0, 0, 4, 8});
}

TEST(DisplayObjectTest, ContainerBoundsHoldAllChildrenAndEmptyOnesSitAtTheOrigin) {
    auto parent = DisplayObjectContainer::create();
    auto container = DisplayObjectContainer::create();
    container->setPosition(7, 3);
    parent->addChild(container);
    // An empty container has no area but still a place: its own origin, seen from the parent.
    expectRect(container->getBounds(parent.get()), {7, 3, 0, 0});

    auto a = Quad::create(2, 2);
    a->setPosition(-1, 4);
    auto b = Quad::create(3, 1);
    b->setPosition(5, -2);
    b->setVisible(false);  // hidden children still count, as they do for their own bounds
    container->addChild(a);
    container->addChild(b);
    // The children span x -1..8 and y -2..6 together, so 9 x 8 from (-1, -2), moved by (7, 3).
    expectRect(container->getBounds(parent.get()), {6, 1, 9, 8});
}

TEST(DisplayObjectTest, SettingTheSizeScalesAndCanUndoAZeroScale) {
    auto quad = Quad::create(4, 2);
    quad->setWidth(10);
    EXPECT_FLOAT_EQ(quad->scaleX(), 2.5f);
    quad->setScaleY(0);
    EXPECT_FLOAT_EQ(quad->height(), 0);
    // The height is 0 at this point, so the new scale cannot come from a ratio to it; the unscaled
    // height gives 6 / 2 = 3.
    quad->setHeight(6);
    EXPECT_FLOAT_EQ(quad->scaleY(), 3);
}

TEST(DisplayObjectTest, AlphaIsKeptBetweenZeroAndOne) {
    auto quad = Quad::create(1, 1);
    // NaN fails every ordered comparison, so a plain clamp could let it through; it has to end up
    // as 0.
    for (auto [value, kept] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}}) {
        quad->setAlpha(value);
        EXPECT_EQ(quad->alpha(), kept) << value;
    }
}

TEST(DisplayObjectTest, RotatedObjectIsDrawnWhereItsTransformPutsIt) {
    DisplayScene scene(16, 16);
    auto quad = Quad::create(6, 2, 0xFF0000);
    quad->setPivotX(1);
    quad->setPivotY(1);
    quad->setPosition(8, 4);
    quad->setRotation(HALF_PI);  // the 6 x 2 quad now stands 2 wide and 6 tall: x 7..9, y 3..9
    scene.stage->addChild(quad);
    scene.render();
    EXPECT_EQ(scene.rgb(7, 3), 0xFF0000u);
    EXPECT_EQ(scene.rgb(8, 8), 0xFF0000u);
    // The right and bottom edges are exclusive: columns 7 and 8 and rows 3 to 8 are filled, so 9
    // is already outside.
    EXPECT_EQ(scene.rgb(9, 5), 0x000000u);
    EXPECT_EQ(scene.rgb(7, 9), 0x000000u);
    EXPECT_EQ(scene.rgb(6, 4), 0x000000u);
}

}  // namespace
}  // namespace quintavo::platform::test
