/*
 * Checks the helpers that walk, search, place and rasterise vector art, using two symbols from one
 * SVG document held in the code. The "nested" symbol has clips within clips for the recursive
 * helpers, and "sizes" has shapes of known size for fitting, aligning and snapshots. The document
 * is parsed once and shared. Tests that change a clip tree build their own copy, while the sized
 * helper hands out nodes from one shared tree whose changes last from test to test.
 */
#include "helpers/ClipHelpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "errors/KelvornError.hpp"
#include "platform/art/ArtError.hpp"
#include "support/RefusedConstruction.hpp"

namespace quintavo {
namespace {

using namespace platform;

// Two clips side by side with a plain drawing between them; the first holds a clip of its own in
// its first frame. Frames labelled "two" where a clip has one.
constexpr const char* ART = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:art="urn:quintavo:art">
  <defs>
    <g id="nested">
      <g art:kind="clip" art:name="outer">
        <g><g art:kind="clip" art:name="inner"><g/><g art:label="two"/><g/></g></g>
        <g art:label="two"><rect art:name="late" width="1" height="1"/></g>
      </g>
      <rect art:name="plain" x="0" y="0" width="4" height="4"/>
      <g art:kind="clip" art:name="B"><g/><g/><g/><g/></g>
    </g>
    <g id="sizes">
      <rect art:name="r200x100" x="0" y="0" width="200" height="100"/>
      <rect art:name="r50x25" x="0" y="0" width="50" height="25"/>
      <rect art:name="r100x50" x="0" y="0" width="100" height="50"/>
      <rect art:name="offset" x="-4" y="0" width="10" height="3" transform="translate(10 5)"/>
      <rect art:name="redScaled" x="-2" y="-1" width="10" height="5" fill="#ff0000" transform="translate(7 9) scale(2)"/>
      <circle art:name="redDot" cx="5" cy="5" r="5" fill="#ff0000"/>
      <g art:name="empty"/>
    </g>
  </defs>
</svg>)svg";

std::shared_ptr<const ArtDocument> art() {
    static const std::shared_ptr<const ArtDocument> document = ArtDocument::loadString(ART, "clip-helpers");
    return document;
}

// The order of the members matters: each initialiser searches in one declared before it. The inner
// clip can be found because a new outer clip stands on its first frame, which holds it.
struct Nested {
    std::shared_ptr<ArtContainer> root = ClipHelpers::createClipFromAppDom(art(), "nested");
    std::shared_ptr<ArtClip> outer = std::dynamic_pointer_cast<ArtClip>(root->getChildByName("outer"));
    std::shared_ptr<ArtClip> inner = std::dynamic_pointer_cast<ArtClip>(outer->getChildByName("inner"));
    std::shared_ptr<ArtClip> b = std::dynamic_pointer_cast<ArtClip>(root->getChildByName("B"));
};

// The tree is static, so a colour or position set on a node is still there when a later test asks
// for it. Use a tree of your own where earlier changes would matter.
std::shared_ptr<ArtNode> sized(const std::string& name) {
    static const std::shared_ptr<ArtContainer> sizes = ClipHelpers::createClipFromAppDom(art(), "sizes");
    return sizes->getChildByName(name);
}

TEST(ClipHelpers, RefusesConstruction) { test::expectConstructionRefused<ClipHelpers>(); }

TEST(ClipHelpers, GoToFrameAndStopRecursiveStopsEveryClipInnermostFirst) {
    Nested t;
    // The clips start out moved and playing, so the checks show that both the frame and the
    // playing state are reset.
    t.inner->gotoAndPlay(3);
    t.b->gotoAndPlay(2);
    ClipHelpers::goToFrameAndStopRecursive(*t.root);
    for (const auto& clip : {t.outer, t.inner, t.b}) {
        // Frames of these clips count from 1, and without a target the helper goes to frame 1.
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
    }

    // The inner clip is reached while the outer still shows it; B has no such label.
    ClipHelpers::goToFrameAndStopRecursive(*t.root, std::string("two"));
    EXPECT_EQ(t.inner->currentFrame(), 2);
    EXPECT_EQ(t.outer->currentFrame(), 2);
    EXPECT_EQ(t.b->currentFrame(), 1);
    ClipHelpers::goToFrameAndStopRecursive(*t.root, -3);  // no such frame: frame 1
    EXPECT_EQ(t.outer->currentFrame(), 1);
}

TEST(ClipHelpers, GoesToTheEndStopsAndPlaysWholeTrees) {
    Nested t;
    // The outer clip's last frame no longer holds the inner one. The inner clip still reaches its
    // frame 3 because it is visited before the outer moves on.
    ClipHelpers::gotoEndRecursive(*t.root);
    EXPECT_EQ(t.b->currentFrame(), 4);
    EXPECT_EQ(t.outer->currentFrame(), 2);
    EXPECT_EQ(t.inner->currentFrame(), 3);
    // The outer clip now shows frame 2, where the inner clip is absent, so the checks cover just
    // the two clips still in the displayed tree.
    ClipHelpers::playRecursive(*t.root);
    EXPECT_TRUE(t.b->isPlaying());
    EXPECT_TRUE(t.outer->isPlaying());
    ClipHelpers::stopRecursive(*t.root);
    EXPECT_FALSE(t.b->isPlaying());
    EXPECT_FALSE(t.outer->isPlaying());
}

TEST(ClipHelpers, ListsClipChildrenFromTheLastAndFindsLabels) {
    Nested t;
    // Direct children are listed, not the inner clip, and the plain rectangle between the two is
    // left out.
    const auto clips = ClipHelpers::getClipChildren(*t.root);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], t.b);
    EXPECT_EQ(clips[1], t.outer);
    EXPECT_EQ(ClipHelpers::labelOfFrame(*t.inner, "two"), 2);
    // A missing label gives -1, which cannot be mistaken for a frame since frames begin at 1.
    EXPECT_EQ(ClipHelpers::labelOfFrame(*t.inner, "three"), -1);
}

TEST(ClipHelpers, DetachesNodesAndChildren) {
    Nested t;
    // The local pointer keeps the node alive after the container lets go of it.
    auto plain = t.root->getChildByName("plain");
    EXPECT_TRUE(ClipHelpers::removeFromParent(*plain));
    EXPECT_EQ(plain->parent(), nullptr);
    // The result tells whether there was a parent to leave, so a second call returns false and
    // does nothing.
    EXPECT_FALSE(ClipHelpers::removeFromParent(*plain));
    EXPECT_EQ(t.root->numChildren(), 2);
    ClipHelpers::removeAllChildren(*t.root);
    EXPECT_EQ(t.root->numChildren(), 0);
    EXPECT_EQ(t.outer->parent(), nullptr);
}

TEST(ClipHelpers, SwitchesPointerInputForWholeTrees) {
    Nested t;
    auto plain = t.root->getChildByName("plain");
    // On a plain drawing the helper switches off the node itself and leaves its parent untouched.
    ClipHelpers::removeMouseInteraction(*plain);
    EXPECT_FALSE(plain->mouseEnabled());
    EXPECT_TRUE(t.root->mouseChildren());

    // On a container the whole tree is switched off, down to the inner clip, in both its own input
    // and that of its children.
    ClipHelpers::removeMouseInteraction(*t.root);
    EXPECT_FALSE(t.root->mouseEnabled());
    EXPECT_FALSE(t.root->mouseChildren());
    EXPECT_FALSE(t.inner->mouseChildren());
    EXPECT_FALSE(t.inner->mouseEnabled());

    t.root->setMouseChildren(true);  // the walk stops here by default
    // Enabling works upwards: the inner clip can receive input only if each container above it
    // lets its children take part, so the outer clip is opened as well.
    ClipHelpers::enableMouseInteraction(*t.inner);
    EXPECT_TRUE(t.inner->mouseEnabled());
    EXPECT_TRUE(t.outer->mouseChildren());
    t.outer->setMouseChildren(false);
    t.root->setMouseChildren(false);
    // Both ancestors are closed again, and with false the walk opens them all the way up to the
    // root.
    ClipHelpers::enableMouseInteraction(*t.inner, false);
    EXPECT_TRUE(t.outer->mouseChildren());
    EXPECT_TRUE(t.root->mouseChildren());
}

TEST(ClipHelpers, ExtractFollowsNamedPathsAndNamesWhatIsMissing) {
    Nested t;
    EXPECT_EQ(ClipHelpers::extract(t.root, "outer.inner"), t.inner);
    EXPECT_EQ(ClipHelpers::extract(t.root, "outer/inner", "/"), t.inner);
    try {
        ClipHelpers::extract(t.root, "outer.nothing");
        ADD_FAILURE() << "no error";
    } catch (const KelvornError& e) {
        EXPECT_EQ(e.message(), KelvornError::DEFAULT);
        // The message names the step that failed as well as the full path, so a long path can be
        // traced to the part that is missing.
        EXPECT_EQ(e.extraMessage(), "'nothing' specified in 'outer.nothing' was not found within clip!");
    }
    // The rectangle is found but cannot have children, so a path that continues through it fails
    // with the same error type.
    EXPECT_THROW(ClipHelpers::extract(t.root, "plain.deeper"), KelvornError);
}

TEST(ClipHelpers, MakesSymbolsByNameAndRefusesBadNames) {
    const auto make = ClipHelpers::getClassFromAppDom(art(), "nested");
    // Each call builds a new instance. Both results live until the comparison is over, so equal
    // addresses would mean the same object.
    EXPECT_NE(make(), make());
    try {
        ClipHelpers::getClassFromAppDom(art(), "");
        ADD_FAILURE() << "no error";
    } catch (const KelvornError& e) {
        EXPECT_EQ(e.message(), KelvornError::ARGUMENT_INCOMPATIBLE);
        EXPECT_EQ(e.extraMessage(), "librName");
    }
    // A name the document does not know is reported as ArtError, a different type from the one for
    // a refused argument.
    EXPECT_THROW(ClipHelpers::createClipFromAppDom(art(), "undefined"), ArtError);
}

TEST(ClipHelpers, ChangeColorKeepsAlpha) {
    auto node = sized("r50x25");
    // Alpha is halved beforehand, so a helper that replaced the whole transform would be noticed.
    ArtColorTransform half;
    half.alphaMultiplier = 0.5;
    node->setColorTransform(half);
    ClipHelpers::changeColor(*node, 0x123456);
    const ArtColorTransform& t = node->colorTransform();
    // Multipliers of 0 remove the node's own colour and the offsets put the new one in its place:
    // 0x123456 gives 0x12 red, 0x34 green and 0x56 blue.
    EXPECT_EQ(t.redMultiplier + t.greenMultiplier + t.blueMultiplier, 0);
    EXPECT_EQ(t.redOffset, 0x12);
    EXPECT_EQ(t.greenOffset, 0x34);
    EXPECT_EQ(t.blueOffset, 0x56);
    EXPECT_EQ(t.alphaMultiplier, 0.5);
}

TEST(ClipHelpers, AlignsInsideBounds) {
    auto node = sized("r50x25");
    // The free space is split evenly: x = 10 + (101 - 50) / 2 = 35.5 and y = 20 + (40 - 25) / 2 =
    // 27.5.
    ClipHelpers::alignCenterMiddle(*node, {10, 20, 101, 40});
    EXPECT_DOUBLE_EQ(node->x(), 35.5);
    EXPECT_DOUBLE_EQ(node->y(), 27.5);
    // The last argument asks for whole pixels.
    ClipHelpers::alignCenterMiddle(*node, {10, 20, 101, 40}, true);
    EXPECT_DOUBLE_EQ(node->x(), 36);  // halves go up
    EXPECT_DOUBLE_EQ(node->y(), 28);
}

TEST(ClipHelpers, ScaleToFitInFitsOneSideAndRefusesEmptyBoxes) {
    struct Case {
        const char* node;
        double width, height;
        double expectedWidth, expectedHeight;
    };
    // The smaller of the two side ratios is used for both axes. 200 x 100 in 100 x 100 has ratios
    // 0.5 and 1, giving 100 x 50; 50 x 25 has 2 and 4, so it grows to 100 x 50 as well.
    const Case cases[] = {
        {"r200x100", 100, 100, 100, 50},
        {"r50x25", 100, 100, 100, 50},
        {"r100x50", 100, 80, 100, 50},
    };
    for (const Case& c : cases) {
        // Each case takes a node from a new tree, so no scale is carried over into the next one or
        // into the shared nodes.
        auto node = ClipHelpers::createClipFromAppDom(art(), "sizes")->getChildByName(c.node);
        ClipHelpers::scaleToFitIn(*node, c.width, c.height);
        EXPECT_NEAR(node->width(), c.expectedWidth, 1e-9) << c.node;
        EXPECT_NEAR(node->height(), c.expectedHeight, 1e-9) << c.node;
    }

    auto node = sized("r50x25");
    // The width is checked before the height, so a box of 0 x 0 is reported as "width". NaN is
    // refused like a size that is not positive.
    for (auto [w, h, detail] : {std::tuple{0.0, 0.0, "width"}, std::tuple{-1.0, 5.0, "width"},
                                std::tuple{5.0, 0.0, "height"}, std::tuple{std::nan(""), 5.0, "width"}}) {
        try {
            ClipHelpers::scaleToFitIn(*node, w, h);
            ADD_FAILURE() << w << "x" << h << " accepted";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), KelvornError::ARGUMENT_INCOMPATIBLE);
            EXPECT_EQ(e.extraMessage(), detail);
        }
    }
    auto empty = sized("empty");
    // A node without content has no size to divide by, so its scale has to stay at 1 instead of
    // becoming infinite.
    ClipHelpers::scaleToFitIn(*empty, 100, 100);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->scaleY(), 1);
}

TEST(ClipHelpers, RegistrationPointIsTheUntransformedTopLeft) {
    auto node = sized("offset");
    // A copy of the matrix, so that any lasting change made while measuring would show in the
    // exact comparison at the end.
    const Matrix before = node->matrix();
    const Point point = ClipHelpers::getRegistrationPoint(*node);
    // The rectangle begins at -4 in its own coordinates. The shift by (10, 5) must not count; with
    // it the point would be (6, 5).
    EXPECT_NEAR(point.x, -4, 1e-9);
    EXPECT_NEAR(point.y, 0, 1e-9);
    EXPECT_EQ(node->matrix(), before);
}

TEST(ClipHelpers, CreateBitmapOfAScaledNodeHoldsAllOfIt) {
    auto node = sized("redScaled");  // 10 x 5 from (-2, -1), scaled twice
    const ClipHelpers::Snapshot snapshot = ClipHelpers::createBitmap(*node, false);
    ASSERT_EQ(snapshot.bitmap->width(), 20);
    ASSERT_EQ(snapshot.bitmap->height(), 10);
    EXPECT_FALSE(snapshot.smoothing);
    // The scaled drawing begins 4 left of and 2 above the node's position. If that offset were
    // ignored, part of the drawing would fall outside the bitmap and some corners would not be
    // opaque red.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{19, 0}, std::pair{0, 9}, std::pair{19, 9}, std::pair{10, 5}}) {
        EXPECT_EQ(snapshot.bitmap->pixel(x, y), 0xFFFF0000u) << x << "," << y;
    }
    // Taking the picture must leave the node where it was.
    EXPECT_EQ(node->x(), 7);
    EXPECT_EQ(node->y(), 9);
}

// The corners a round node leaves clear read as transparent white, as every cut picture's edges.
TEST(ClipHelpers, CreateBitmapLeavesTheUncoveredPixelsTransparentWhite) {
    // The circle of radius 5 around (5, 5) fills a 10 x 10 box but does not reach its corner
    // pixels.
    const ClipHelpers::Snapshot snapshot = ClipHelpers::createBitmap(*sized("redDot"));
    ASSERT_EQ(snapshot.bitmap->width(), 10);
    ASSERT_EQ(snapshot.bitmap->height(), 10);
    EXPECT_EQ(snapshot.bitmap->pixel(5, 5), 0xFFFF0000u);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{9, 0}, std::pair{0, 9}, std::pair{9, 9}}) {
        // Alpha is 0 but the colour part is white, not black, so a comparison with 0 would fail
        // here.
        EXPECT_EQ(snapshot.bitmap->pixel(x, y), 0x00FFFFFFu) << x << "," << y;
    }
}

TEST(ClipHelpers, CreateBitmapRefusesASizeNoBitmapCanHaveAndKeepsThePosition) {
    // 10 x 5 scaled beyond the largest bitmap, once within the range of int and once far beyond it.
    for (double scale : {1e4, 1e12}) {
        // A new tree again, because these huge scales would otherwise stay on the shared node.
        auto node = ClipHelpers::createClipFromAppDom(art(), "sizes")->getChildByName("redScaled");
        node->setScaleX(scale);
        node->setScaleY(scale);
        // At 1e4 the picture would be 100000 x 50000, which still fits an int; at 1e12 the width
        // of 1e13 does not, so the size has to be checked before it is converted.
        EXPECT_THROW(ClipHelpers::createBitmap(*node), std::invalid_argument) << scale;
        // The position must be intact on the error path too, not just after a successful snapshot.
        EXPECT_EQ(node->x(), 7) << scale;
        EXPECT_EQ(node->y(), 9) << scale;
    }
}

}  // namespace
}  // namespace quintavo
