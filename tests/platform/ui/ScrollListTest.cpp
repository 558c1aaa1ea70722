#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/ScrollList.hpp"

namespace quintavo::platform::test {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float ROW_HEIGHT = 30;

// A row: a quad in the item's colour; it counts its drawings and the taps that reach it.
class ColourRow final : public ListItemRenderer {
public:
    static std::shared_ptr<ColourRow> create(float width) {
        auto row = std::shared_ptr<ColourRow>(new ColourRow(width));
        row->addEventListener(TouchEvent::TOUCH, [raw = row.get()](Event& e) { raw->onTouch(static_cast<TouchEvent&>(e)); });
        return row;
    }
    int draws = 0;
    int taps = 0;
    bool disposed = false;
    void dispose() override {
        disposed = true;
        ListItemRenderer::dispose();
    }

private:
    explicit ColourRow(float width) : _quad(Quad::create(width, ROW_HEIGHT)) {
        addChild(_quad);
        setRowSize(width, ROW_HEIGHT);
    }
    void draw(unsigned flags) override {
        ++draws;
        if ((flags & INVALIDATION_DATA) != 0) {
            if (const auto* colour = std::any_cast<uint32_t>(&data())) _quad->setColor(*colour);
        }
    }
    void onTouch(TouchEvent& event) {
        const Touch* touch = event.getTouch(*this, PointerPhase::Ended);
        if (touch != nullptr && owner() != nullptr && !owner()->isTouchClaimed()) ++taps;
    }
    std::shared_ptr<Quad> _quad;
};

// A 100 x 200 stage with a list 100 x 100 at y 50; the list's rows are 30 high.
class ScrollListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list->setPosition(0, 50);
        list->setRowFactory([this] {
            auto row = ColourRow::create(100);
            made.push_back(row);
            return row;
        });
        stage->addChild(list);
    }
    void fill(size_t numRows) {
        std::vector<std::any> items;
        for (size_t i = 0; i < numRows; ++i) items.emplace_back(static_cast<uint32_t>(i % 2 == 0 ? 0xFF0000 : 0x00FF00));
        list->setDataProvider(std::move(items));
    }
    void pointer(PointerPhase phase, float y) { stage->handlePointer({phase, 50, y}); }
    void frame() { list->advanceTime(FRAME); }
    // A finger from `fromY` moved by `dy` in `frames` frames, then lifted.
    void swipe(float fromY, float dy, int frames) {
        pointer(PointerPhase::Began, fromY);
        for (int i = 1; i <= frames; ++i) {
            frame();
            pointer(PointerPhase::Moved, fromY + dy * static_cast<float>(i) / static_cast<float>(frames));
        }
        pointer(PointerPhase::Ended, fromY + dy);
    }
    size_t shownRows() const {
        size_t count = 0;
        for (size_t i = 0; i < list->numRows(); ++i) count += list->rowAt(i)->visible() ? 1 : 0;
        return count;
    }
    ColourRow& row(size_t i) { return *made.at(i); }

    std::shared_ptr<Stage> stage = Stage::create(100, 200);
    std::shared_ptr<ScrollList> list = ScrollList::create(100, 100, ScrollListSkin{});
    std::vector<std::shared_ptr<ColourRow>> made;
};

TEST_F(ScrollListTest, RowsAreMadeOnceAndOnlyThoseInViewAreShownWhileScrolling) {
    for (size_t numRows : {size_t{15}, size_t{1000}}) {
        made.clear();
        fill(numRows);
        ASSERT_EQ(made.size(), numRows);
        EXPECT_EQ(list->maxScrollPosition(), numRows * ROW_HEIGHT - 100);
        EXPECT_EQ(shownRows(), 4u);  // rows 0-3 cover 0-120 of the 100-high view
        swipe(140, -90, 6);
        for (int i = 0; i < 600; ++i) frame();
        EXPECT_EQ(made.size(), numRows) << "no row is made while scrolling";
        const double position = list->scrollPosition();
        EXPECT_GT(position, 90);
        for (size_t i = 0; i < numRows; ++i) {
            const float top = i * ROW_HEIGHT;
            const bool inView = top < position + 100 && top + ROW_HEIGHT > position;
            ASSERT_EQ(list->rowAt(i)->visible(), inView) << "row " << i << " at " << position;
        }
        for (size_t i = 0; i < numRows; ++i) ASSERT_EQ(row(i).draws, 1) << "row " << i;
    }
}

TEST_F(ScrollListTest, FingerDragsTheRowsOnlyPastTheStartDistanceAndThenNoRowIsTapped) {
    fill(15);
    // Moves shorter than the start distance leave the rows still; the release is a tap.
    swipe(60, -(ScrollList::DRAG_START_DISTANCE - 1), 2);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(row(0).taps, 1);
    // A longer move drags the rows by the finger's whole way, and the release is no tap.
    pointer(PointerPhase::Began, 140);
    pointer(PointerPhase::Moved, 100);
    EXPECT_EQ(list->scrollPosition(), 40);
    pointer(PointerPhase::Moved, 70);
    EXPECT_EQ(list->scrollPosition(), 70);
    for (int i = 0; i < 10; ++i) frame();  // rest, so nothing is thrown
    pointer(PointerPhase::Ended, 70);
    EXPECT_EQ(list->scrollPosition(), 70);
    for (const auto& r : made) EXPECT_EQ(r->taps, r.get() == made[0].get() ? 1 : 0);
}

TEST_F(ScrollListTest, TouchThatCatchesAThrowStopsItAndIsNoTap) {
    fill(1000);
    swipe(140, -60, 3);
    frame();
    ASSERT_EQ(list->motion().state(), ScrollMotion::State::Throwing);
    pointer(PointerPhase::Began, 100);
    const double caught = list->scrollPosition();
    pointer(PointerPhase::Ended, 100);
    frame();
    EXPECT_EQ(list->scrollPosition(), caught);
    for (const auto& r : made) ASSERT_EQ(r->taps, 0);
}

TEST_F(ScrollListTest, ScrollBarThumbFollowsThePositionWithinTheTrack) {
    const ScrollBar& bar = *list->scrollBar();
    // The thumb is the view's share of the track, but never shorter than its texture (30).
    fill(4);
    EXPECT_TRUE(bar.visible());
    EXPECT_NEAR(bar.thumbHeight(), 100.0f * 100 / 120, 1e-3);
    fill(1000);
    EXPECT_EQ(bar.thumbHeight(), 30);
    fill(15);
    struct Case {
        double position;
        float expectedY;
    };
    const float travel = 100 - bar.thumbHeight();
    for (const Case& c : {Case{0, 0}, Case{175, travel / 2}, Case{350, travel}}) {
        list->scrollToPosition(c.position);
        EXPECT_NEAR(bar.thumbY(), c.expectedY, 1e-3) << c.position;
    }
    // Dragged past the end, the thumb stays at the end of its track.
    pointer(PointerPhase::Began, 60);
    pointer(PointerPhase::Moved, 20);
    EXPECT_GT(list->scrollPosition(), 350);
    EXPECT_NEAR(bar.thumbY(), travel, 1e-3);
    pointer(PointerPhase::Ended, 20);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(list->scrollPosition(), 350);
    // Rows that fit need no bar and do not scroll.
    fill(2);
    EXPECT_FALSE(bar.visible());
    swipe(60, -50, 3);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(ScrollListTest, RowsAreDrawnAndTouchedOnlyInsideTheListArea) {
    DisplayScene scene(100, 200);
    auto clipped = ScrollList::create(100, 100, ScrollListSkin{});
    clipped->setPosition(0, 50);
    clipped->setRowFactory([] { return ColourRow::create(100); });
    clipped->setDataProvider({std::any(uint32_t{0xFF0000}), std::any(uint32_t{0xFF0000}), std::any(uint32_t{0xFF0000}),
                              std::any(uint32_t{0x0000FF})});  // the fourth row spans 90-120 of the list
    scene.stage->addChild(clipped);
    scene.render();
    EXPECT_TRUE(colorNear(scene.rgb(50, 55), 0xFF0000));
    EXPECT_TRUE(colorNear(scene.rgb(50, 145), 0x0000FF));
    EXPECT_TRUE(colorNear(scene.rgb(50, 155), 0x000000)) << "the row's part below the list is cut off";
    const std::shared_ptr<DisplayObject> below = scene.stage->hitTest({50, 165}, true);
    EXPECT_TRUE(below == nullptr || !clipped->isAncestorOf(*below));
    EXPECT_EQ(scene.stage->hitTest({50, 145}, true), clipped->rowAt(3));
    scene.saveScreenshot("scroll_list_clip");
}

TEST_F(ScrollListTest, DisabledListIgnoresTheFingerAndStopScrollingEndsAThrow) {
    fill(1000);
    list->setEnabled(false);
    swipe(140, -90, 3);
    EXPECT_EQ(list->scrollPosition(), 0);
    for (const auto& r : made) ASSERT_EQ(r->taps, 0);
    list->setEnabled(true);
    swipe(140, -90, 3);
    frame();
    ASSERT_TRUE(list->motion().isMoving());
    list->stopScrolling();
    const double stopped = list->scrollPosition();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(list->scrollPosition(), stopped);
}

TEST_F(ScrollListTest, NegativeGapOverlapsRowsAndNewDataDisposesTheOldRows) {
    list->setGap(-ROW_HEIGHT / 10);
    fill(3);
    EXPECT_EQ(list->rowAt(1)->y(), ROW_HEIGHT * 0.9f);
    EXPECT_EQ(list->rowAt(2)->y(), ROW_HEIGHT * 1.8f);
    fill(50);
    EXPECT_EQ(list->height(), 100) << "the list is as tall as its area, not as its rows";
    const std::vector<std::shared_ptr<ColourRow>> old = made;
    fill(1);
    for (const auto& r : old) {
        EXPECT_TRUE(r->disposed);
        EXPECT_EQ(r->parent(), nullptr);
        EXPECT_EQ(r->owner(), nullptr);
    }
    list->dispose();
    EXPECT_TRUE(made.back()->disposed);
    EXPECT_EQ(list->numRows(), 0u);
}

}  // namespace
}  // namespace quintavo::platform::test
