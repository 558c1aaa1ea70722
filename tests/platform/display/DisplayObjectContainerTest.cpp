/*
 * Builds small trees of containers and quads and checks child order, parent links, the events that
 * changes send, and disposal. Adding a child that already has a parent first takes it out of the
 * old one, so an object has one parent at a time. "added" and "removed" bubble from the child
 * through its ancestors, while the stage notices go to each object of the subtree that arrives or
 * leaves. Several tests change the tree from inside a listener, because the containers must stay
 * consistent when they are re-entered in the middle of an operation.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

namespace quintavo::platform::test {
namespace {

std::shared_ptr<Quad> named(const std::string& name) {
    auto quad = Quad::create(1, 1);
    quad->setName(name);
    return quad;
}

// Joins the names without a separator, so one string comparison checks the whole order;
// single-letter names keep the result unambiguous.
std::string namesOf(const DisplayObjectContainer& container) {
    std::string names;
    for (const auto& child : container.children()) names += child->name();
    return names;
}

TEST(DisplayObjectContainerTest, ChildrenKeepTheirOrderAndMoveBetweenIndexes) {
    auto container = DisplayObjectContainer::create();
    auto a = named("a"), b = named("b"), c = named("c");
    container->addChild(a);
    container->addChild(b);
    container->addChildAt(c, 0);
    EXPECT_EQ(namesOf(*container), "cab");
    container->addChild(c);  // already a child: moves to the top
    EXPECT_EQ(namesOf(*container), "abc");
    container->setChildIndex(*c, 0);
    // Moving c to the front turns "abc" into "cab", and swapping a with b then gives "cba".
    container->swapChildren(*a, *b);
    EXPECT_EQ(namesOf(*container), "cba");
    EXPECT_EQ(container->getChildIndex(*a), 2);
    EXPECT_EQ(container->getChildByName("b"), b);
    EXPECT_EQ(container->getChildByName("zzz"), nullptr);
    EXPECT_EQ(container->removeChildAt(1), b);
    EXPECT_EQ(b->parent(), nullptr);
    // Removing an object that is not a child returns null, whereas setChildIndex throws for a
    // stranger.
    EXPECT_EQ(container->removeChild(*b), nullptr);
    EXPECT_EQ(namesOf(*container), "ca");
}

TEST(DisplayObjectContainerTest, RefusesWhatWouldBreakTheTree) {
    auto stage = Stage::create(10, 10);
    auto outer = DisplayObjectContainer::create();
    auto inner = DisplayObjectContainer::create();
    outer->addChild(inner);
    // Inner already sits inside outer, so this would close a cycle, and walks up to the root would
    // never end.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(outer->addChild(stage), std::invalid_argument);
    // With one child, the insertion indexes 0 and 1 are valid, 1 being the end; 2 would leave a
    // gap. Reading or removing needs an existing child, so there 1 is already out of range.
    EXPECT_THROW(outer->addChildAt(named("x"), 2), std::out_of_range);
    EXPECT_THROW(outer->getChildAt(1), std::out_of_range);
    EXPECT_THROW(outer->removeChildAt(1), std::out_of_range);
    EXPECT_THROW(outer->setChildIndex(*named("y"), 0), std::invalid_argument);
    // After all the refusals the tree is as it was: a refused call must not leave half a change
    // behind.
    EXPECT_EQ(outer->numChildren(), 1u);
    EXPECT_EQ(inner->parent(), outer.get());
}

TEST(DisplayObjectContainerTest, MovingAChildToAnotherContainerTakesItFromTheFirst) {
    auto first = DisplayObjectContainer::create();
    auto second = DisplayObjectContainer::create();
    auto child = named("c");
    first->addChild(child);
    std::vector<std::string> heard;
    // Both listeners sit on the containers and hear the child's own events by bubbling. The
    // removal has to be announced while the child can still reach its old parent.
    first->addEventListener(Event::REMOVED, [&](Event&) { heard.push_back("removed from first"); });
    second->addEventListener(Event::ADDED, [&](Event&) { heard.push_back("added to second"); });
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_EQ(heard, (std::vector<std::string>{"removed from first", "added to second"}));
}

TEST(DisplayObjectContainerTest, StageNoticesReachEveryObjectOfAnArrivingOrLeavingSubtree) {
    auto stage = Stage::create(10, 10);
    auto branch = DisplayObjectContainer::create();
    branch->setName("branch");
    auto leaf = named("leaf");
    branch->addChild(leaf);
    std::vector<std::string> heard;
    // The list type is spelled out because the two pointers have different types, from which a
    // plain braced list could not be deduced.
    for (DisplayObject* node : std::initializer_list<DisplayObject*>{branch.get(), leaf.get()}) {
        for (auto type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            // The node is captured by value, since the loop variable is gone by the time the
            // listener runs.
            node->addEventListener(type, [&heard, node](Event& e) { heard.push_back(node->name() + " " + std::string(e.type())); });
        }
    }
    // "added" and "removed" bubble, so one listener on the stage hears every change below it.
    stage->addEventListener(Event::ADDED, [&](Event& e) {
        heard.push_back("stage heard added of " + static_cast<DisplayObject*>(e.target())->name());
    });
    stage->addEventListener(Event::REMOVED, [&](Event& e) {
        heard.push_back("stage heard removed of " + static_cast<DisplayObject*>(e.target())->name());
    });

    stage->addChild(branch);
    branch->addChild(named("late"));  // added on the stage: only its own notices
    stage->removeChild(*branch);
    // For each change the bubbling event comes first, then the stage notices, parent before child.
    // Adding "late" sends no second addedToStage to branch or leaf, which were on the stage
    // already.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "stage heard added of branch", "branch addedToStage", "leaf addedToStage",
                         "stage heard added of late", "stage heard removed of branch", "branch removedFromStage",
                         "leaf removedFromStage"}));

    heard.clear();
    auto offStage = DisplayObjectContainer::create();
    offStage->addChild(branch);
    // The new parent is not on a stage, so the move sends no stage notice.
    EXPECT_TRUE(heard.empty());
}

TEST(DisplayObjectContainerTest, ListenerThatMovesTheChildDuringItsArrivalLeavesATidyTree) {
    auto stage = Stage::create(10, 10);
    auto elsewhere = DisplayObjectContainer::create();
    auto child = named("c");
    // Runs while the stage's addChild is still under way, so that call must not put the child back
    // or leave it in two lists.
    child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { elsewhere->addChild(child); });
    stage->addChild(child);
    EXPECT_EQ(stage->numChildren(), 0u);
    EXPECT_EQ(child->parent(), elsewhere.get());
    EXPECT_EQ(elsewhere->numChildren(), 1u);
}

TEST(DisplayObjectContainerTest, ChildOutlivesItsParentDetached) {
    auto child = named("c");
    {
        auto parent = DisplayObjectContainer::create();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    // A detached object is its own root.
    EXPECT_EQ(child->root(), child.get());
    EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayObjectContainerTest, DisposeDetachesChildrenAndDropsListeners) {
    auto parent = DisplayObjectContainer::create();
    auto child = named("c");
    parent->addChild(child);
    int calls = 0;
    child->addEventListener("ping", [&](Event&) { ++calls; });
    parent->dispose();
    // The child's listener is gone although only the parent was disposed, so disposal reaches down
    // to the children.
    child->dispatchEventWith("ping");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(child->parent(), nullptr);
}

// A container that lets its children go with notices when it is disposed, as the track-animation
// view does.
class NoticingContainer final : public DisplayObjectContainer {
public:
    // Hides the base create(), which would return a plain container without the dispose below.
    static std::shared_ptr<NoticingContainer> create() {
        return std::shared_ptr<NoticingContainer>(new NoticingContainer());
    }
    void dispose() override {
        // Comes before the base dispose, while the children are still attached and their "removed"
        // events can bubble to the containers above.
        removeChildren(true);
        DisplayObjectContainer::dispose();
    }
};

TEST(DisplayObjectContainerTest, DisposeSurvivesListenersThatChangeTheChildrenMeanwhile) {
    auto parent = DisplayObjectContainer::create();
    auto noticing = NoticingContainer::create();
    noticing->addChild(named("inner"));
    auto second = named("second");
    parent->addChild(noticing);
    parent->addChild(second);
    // The inner child's "removed" bubbles up to the parent while the parent is disposing.
    std::vector<std::shared_ptr<DisplayObject>> added = {named("a1"), named("a2")};
    bool changed = false;
    parent->addEventListener(Event::REMOVED, [&](Event&) {
        // std::exchange sets the flag and returns its old value, so just the first notice changes
        // the children. Removing second sends another "removed", which re-enters this listener and
        // returns here at once.
        if (std::exchange(changed, true)) return;
        parent->removeChild(*second);
        for (const auto& child : added) parent->addChild(child);
    });
    int heard = 0;
    // These listeners serve as a probe: disposal drops listeners, so a ping that is still heard
    // would reveal a child that was detached but not disposed.
    for (const auto& child : added) child->addEventListener("ping", [&](Event&) { ++heard; });
    parent->dispose();
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(noticing->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    for (const auto& child : added) {
        EXPECT_EQ(child->parent(), nullptr) << child->name();
        child->dispatchEventWith("ping");
    }
    EXPECT_EQ(heard, 0) << "children added during the disposal are disposed too";
}

}  // namespace
}  // namespace quintavo::platform::test
