/*
 * Feeds pointer events into a stage and checks who hears them, in what order and with which
 * target. Each recording listener writes one line made of the object's name, the phase it sees and
 * the real target, so whole event paths can be compared as lists of text. A press fixes the target
 * until it ends, while hovering looks for a new one with each event. No renderer is involved.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace quintavo::platform::test {
namespace {

// Ended and anything not listed share the last name.
const char* phaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Hover: return "hover";
        case PointerPhase::Began: return "began";
        case PointerPhase::Moved: return "moved";
        default: return "ended";
    }
}

// A 100 x 100 stage with a panel holding two 20 x 20 buttons side by side at (10, 10) and
// (40, 10); every object records the touch events it hears.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->setName("stage");
        panel->setName("panel");
        left->setName("left");
        right->setName("right");
        left->setPosition(10, 10);
        right->setPosition(40, 10);
        panel->addChild(left);
        panel->addChild(right);
        stage->addChild(panel);
        // The explicit element type is needed because the four pointers have different static
        // types.
        for (DisplayObject* node : std::initializer_list<DisplayObject*>{stage.get(), panel.get(), left.get(), right.get()}) {
            record(*node);
        }
    }
    void record(DisplayObject& node) {
        // Capturing the node by reference is sound here because the listener is registered on that
        // same node.
        node.addEventListener(TouchEvent::TOUCH, [this, &node](Event& e) {
            auto& touch = static_cast<TouchEvent&>(e);
            // Null when the touch is not on this node or below it, which is written as "out". So
            // "left:out<right" reads: left lost the pointer, and it is now over right.
            const Touch* mine = touch.getTouch(node);
            heard.push_back(node.name() + ":" + (mine != nullptr ? phaseName(mine->phase) : "out") + "<" +
                            (touch.touch().target ? touch.touch().target->name() : "none"));
        });
    }
    void pointer(PointerPhase phase, float x, float y) { stage->handlePointer({phase, x, y}); }
    // Only what the buttons heard.
    std::vector<std::string> buttons() const {
        std::vector<std::string> out;
        for (const auto& line : heard) {
            if (line.starts_with("left") || line.starts_with("right")) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<Stage> stage = Stage::create(100, 100);
    std::shared_ptr<DisplayObjectContainer> panel = DisplayObjectContainer::create();
    // The fixture keeps its own pointers to the buttons, so taking one off the panel does not
    // destroy it.
    std::shared_ptr<Quad> left = Quad::create(20, 20);
    std::shared_ptr<Quad> right = Quad::create(20, 20);
    std::vector<std::string> heard;
};

// The panel has no area of its own, so a press beside the buttons goes to the stage directly and
// the panel hears nothing.
TEST_F(TouchTest, TouchesBubbleFromTheTopmostObjectUnderThePointer) {
    pointer(PointerPhase::Began, 15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"left:began<left", "panel:began<left", "stage:began<left"}));
    heard.clear();
    pointer(PointerPhase::Ended, 15, 15);
    heard.clear();
    pointer(PointerPhase::Began, 80, 80);  // nothing there but the stage
    EXPECT_EQ(heard, (std::vector<std::string>{"stage:began<stage"}));
    heard.clear();
    pointer(PointerPhase::Ended, 80, 80);
    heard.clear();
    pointer(PointerPhase::Hover, 150, 15);  // outside the stage: no target at all
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchTest, TheObjectATouchBeganOnKeepsItUntilItEnds) {
    pointer(PointerPhase::Began, 15, 15);
    // This point is over the right button, which spans x 40 to 60, yet it must hear nothing while
    // the left one holds the touch.
    pointer(PointerPhase::Moved, 45, 15);
    pointer(PointerPhase::Ended, 45, 15);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"left:began<left", "left:moved<left", "left:ended<left"}));
    // Where the touch ended, seen from the button: outside its bounds, so no tap.
    stage->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        const Touch& touch = static_cast<TouchEvent&>(e).touch();
        if (touch.phase != PointerPhase::Ended) return;
        // The button stands at (10, 10), so stage point (45, 15) becomes (35, 5) in its own space,
        // past its width of 20.
        const Point local = touch.getLocation(*left);
        EXPECT_EQ(local, (Point{35, 5}));
        EXPECT_FALSE(left->getBounds(left.get()).contains(local));
    });
    pointer(PointerPhase::Began, 15, 15);
    pointer(PointerPhase::Ended, 45, 15);
}

// Moving within the left button repeats the hover. Moving on to the right one first tells the left
// that it lost the pointer, then tells the right that it has it.
TEST_F(TouchTest, HoveringOntoAnotherObjectTellsThePreviousOneFirst) {
    pointer(PointerPhase::Hover, 15, 15);
    pointer(PointerPhase::Hover, 16, 15);
    pointer(PointerPhase::Hover, 45, 15);
    pointer(PointerPhase::Began, 5, 50);  // a press elsewhere also ends the hover
    EXPECT_EQ(buttons(), (std::vector<std::string>{"left:hover<left", "left:hover<left", "left:out<right",
                                                   "right:hover<right", "right:out<stage"}));
}

// The cover lies on top of everything, so the target shows whether it was hit or skipped. With the
// panel untouchable as well, only the stage remains.
TEST_F(TouchTest, InvisibleAndUntouchableSubtreesArePassedOverButTransparentOnesAreNot) {
    auto cover = Quad::create(100, 100);
    cover->setName("cover");
    stage->addChild(cover);
    record(*cover);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* target;
    };
    const Case cases[] = {
        {"transparent cover still takes touches", [&] { cover->setAlpha(0); }, "cover"},
        {"hidden cover is passed over", [&] { cover->setVisible(false); }, "left"},
        {"untouchable cover is passed over", [&] { cover->setTouchable(false); }, "left"},
        {"untouchable panel hides its children", [&] { cover->setVisible(false), panel->setTouchable(false); }, "stage"},
    };
    for (const Case& c : cases) {
        // The cases share the same objects, so every switch is put back before the next one is
        // set.
        cover->setAlpha(1), cover->setVisible(true), cover->setTouchable(true), panel->setTouchable(true);
        c.setUp();
        heard.clear();
        pointer(PointerPhase::Began, 15, 15);
        pointer(PointerPhase::Ended, 15, 15);
        // Stops here when nothing was recorded, because front() must not be called on an empty
        // vector.
        ASSERT_FALSE(heard.empty()) << c.name;
        // Events rise from the target, so the first line is the target's own; the text after "<"
        // names it.
        const std::string first = heard.front();
        EXPECT_EQ(first.substr(first.find('<') + 1), c.target) << c.name;
    }
}

TEST_F(TouchTest, HitTestsFollowRotationAndClipping) {
    // Turned a quarter about its bottom-left corner, the button at x 10..30, y 10..30 swings
    // down to y 30..50.
    left->setPivotY(20);
    left->setPosition(10, 30);
    left->setRotation(std::numbers::pi_v<float> / 2);
    // The second point was inside the button before the turn and now falls through to the stage.
    EXPECT_EQ(stage->hitTest({15, 45}), left);
    EXPECT_EQ(stage->hitTest({15, 15}), stage);
    // The clip leaves only x 40 to 42 of the right button touchable, so 41 hits it and 43 does
    // not.
    panel->setClipRect(Rectangle{0, 0, 42, 100});
    EXPECT_EQ(stage->hitTest({41, 15}), right);
    EXPECT_EQ(stage->hitTest({43, 15}), stage) << "clipped away";
}

// The left button is untouchable and covered, so its listener stays silent. The native listener
// still receives each event, in order, and the stage remembers the last position.
TEST_F(TouchTest, NativePointerListenersHearEverythingFirst) {
    std::vector<std::string> order;
    stage->addNativePointerListener([&](const PointerEvent& p) {
        order.push_back(std::string("native ") + phaseName(p.phase));
    });
    left->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        order.push_back("left");
        e.stopImmediatePropagation();
    });
    left->setTouchable(false);
    panel->addChild(Quad::create(100, 100));  // a cover that takes every touch
    pointer(PointerPhase::Began, 15, 15);
    pointer(PointerPhase::Moved, 33, 44);
    EXPECT_EQ(order, (std::vector<std::string>{"native began", "native moved"}));
    EXPECT_EQ(stage->pointerPosition(), (Point{33, 44}));
}

TEST_F(TouchTest, TheHandCursorIsWantedOverObjectsThatAskForIt) {
    // The wish is set on the panel but counts while its child is under the pointer. At (80, 80) no
    // child is hit, so it lapses.
    panel->setUseHandCursor(true);
    pointer(PointerPhase::Hover, 15, 15);
    EXPECT_TRUE(stage->isHandCursorWanted());
    pointer(PointerPhase::Hover, 80, 80);
    EXPECT_FALSE(stage->isHandCursorWanted());
}

TEST_F(TouchTest, ATargetThatLeavesTheStageStillHearsTheEndOfItsTouch) {
    // Runs after the recording listener added in SetUp, so the press is noted before the button
    // leaves its parent.
    left->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (static_cast<TouchEvent&>(e).touch().phase == PointerPhase::Began) left->removeFromParent();
    });
    pointer(PointerPhase::Began, 15, 15);
    pointer(PointerPhase::Ended, 15, 15);
    // The removed button gets the end directly, although it no longer has a path to the stage.
    EXPECT_EQ(buttons(), (std::vector<std::string>{"left:began<left", "left:ended<left"}));
    // Once it is gone for good the touch simply ends with nobody to tell.
    pointer(PointerPhase::Began, 45, 15);
    // Drops the fixture's pointer; the next line drops the panel's. The stage must then cope with
    // a target that no longer exists when the touch ends.
    right.reset();
    panel->removeChildren();
    pointer(PointerPhase::Ended, 45, 15);
}

}  // namespace
}  // namespace quintavo::platform::test
