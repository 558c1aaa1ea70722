/*
 * Plays an animation view by advancing its time or setting its frame, and reads the effect from
 * two quads. SetUp only creates the view; initialize then gives it children, frames and a rate and
 * shows frame zero. Records find their children by name and set position, scale, rotation, alpha
 * and visibility, and a child without a record in the current frame is hidden. The three-frame
 * timeline at 30 fps lasts 0.1 s, with frames starting at 0, about 0.033 and about 0.067.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../../ConverterLogFixture.hpp"
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ImporterAnimationView.hpp"
#include "platform/display/Quad.hpp"

namespace quintavo {
namespace {

using Frame = ConfigChildVO::FrameVO;
using Record = ConfigChildVO::FrameChildVO;

// Two tracked children, "a" and "b", over three frames at 30 fps: "a" moves to the right frame
// after frame; "b" shows in frame 0 only, and "a" is hidden by its record in frame 2.
class ImporterAnimationViewTest : public test::ConverterLogFixture {
protected:
    void SetUp() override {
        ConverterLogFixture::SetUp();
        for (const char* name : {"a", "b"}) {
            auto quad = platform::Quad::create(2, 2);
            // The name is the key by which the records find this child.
            quad->setName(name);
            children.push_back(quad);
        }
        view = ImporterAnimationView::create();
    }

    // The fixed values differ from one another, so a property written to the wrong place would
    // show. Only name, position x and visibility vary between records.
    static Record record(const std::string& name, double x, bool visible = true) {
        return Record{.name = name,
                      .x = x,
                      .y = 1,
                      .rotation = 0.5,
                      .scaleX = 2,
                      .scaleY = 3,
                      .alpha = 0.25,
                      .visible = visible};
    }
    std::vector<Frame> threeFrames() const {
        return {Frame{.id = "0", .children = {record("a", 0), record("b", 7)}},
                Frame{.id = "1", .children = {record("a", 10)}},
                Frame{.id = "2", .children = {record("a", 20, false)}}};
    }
    // The index follows the order of names in SetUp.
    const platform::DisplayObject& a() const { return *children[0]; }
    const platform::DisplayObject& b() const { return *children[1]; }

    // Held here as well as by the view, so the quads can still be examined after the view is
    // disposed.
    std::vector<std::shared_ptr<platform::DisplayObject>> children;
    std::shared_ptr<ImporterAnimationView> view;
    int completions = 0;
};

TEST_F(ImporterAnimationViewTest, InitialisedItHoldsItsChildrenAndShowsFrameZero) {
    view->initialize(children, threeFrames(), 30);
    EXPECT_EQ(view->numChildren(), 2u);
    EXPECT_EQ(view->getChildAt(0), children[0]);
    EXPECT_EQ(view->numFrames(), 3);
    EXPECT_EQ(view->currentFrame(), 0);
    EXPECT_TRUE(view->isPlaying());
    EXPECT_TRUE(view->loop());
    // The record is applied by initialize itself; no time has been advanced yet.
    EXPECT_EQ(a().x(), 0);
    EXPECT_EQ(a().y(), 1);
    EXPECT_FLOAT_EQ(a().rotation(), 0.5f);
    EXPECT_EQ(a().scaleX(), 2);
    EXPECT_EQ(a().scaleY(), 3);
    EXPECT_EQ(a().alpha(), 0.25f);
    EXPECT_TRUE(a().visible());
    EXPECT_EQ(b().x(), 7);
    EXPECT_TRUE(b().visible());
}

TEST_F(ImporterAnimationViewTest, FramesFollowTheTimeAndHideChildrenWithoutAVisibleRecord) {
    view->initialize(children, threeFrames(), 30);
    // Three frames of 1/30 s each.
    EXPECT_NEAR(view->totalTime(), 0.1, 1e-12);
    EXPECT_NEAR(view->getFrameDuration(1), 1.0 / 30, 1e-12);
    struct Step {
        double advance;
        int frame;
        double aX;
        bool aVisible, bVisible;
    };
    // The advances add up: 0.05 lies in frame 1, 0.09 in frame 2, and 0.12 passes the end at 0.1.
    const Step steps[] = {
        {0.05, 1, 10, true, false},   // "b" has no record in frame 1
        {0.04, 2, 20, false, false},  // "a" is hidden by its record
        {0.03, 0, 0, true, true},     // 0.12 in all: wrapped, 0.02 into the second pass
    };
    for (const Step& s : steps) {
        view->advanceTime(s.advance);
        EXPECT_EQ(view->currentFrame(), s.frame);
        EXPECT_EQ(a().x(), s.aX) << s.frame;
        EXPECT_EQ(a().visible(), s.aVisible) << s.frame;
        EXPECT_EQ(b().visible(), s.bVisible) << s.frame;
    }
    EXPECT_NEAR(view->currentTime(), 0.02, 1e-9);
}

TEST_F(ImporterAnimationViewTest, ALoopingViewHeardAtItsEndCompletesThenGoesOnFromFrameZero) {
    view->initialize(children, threeFrames(), 30);
    view->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { ++completions; });
    // One call crosses the end: the completion is sent and the remaining 0.02 s is still spent, in
    // the first frame of the next pass.
    view->advanceTime(0.12);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->currentFrame(), 0);
    EXPECT_NEAR(view->currentTime(), 0.02, 1e-9);
    EXPECT_EQ(a().x(), 0);
}

TEST_F(ImporterAnimationViewTest, WithoutLoopItStopsOnTheLastFrameAndCompletesOnce) {
    view->initialize(children, threeFrames(), 30);
    view->setLoop(false);
    view->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { ++completions; });
    view->advanceTime(0.1);  // exactly the end: the last frame stays
    EXPECT_EQ(view->currentFrame(), 2);
    EXPECT_EQ(completions, 1);
    // Time no longer runs once the view is complete, so the listener is not called a second time.
    view->advanceTime(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(view->isComplete());
    EXPECT_FALSE(view->isPlaying());
    // The time is held at the end exactly, which is why plain equality is enough.
    EXPECT_EQ(view->currentTime(), view->totalTime());

    // Stopping goes back to the start as well as halting: frame and time are 0, and later advances
    // change nothing.
    view->stop();
    EXPECT_EQ(view->currentFrame(), 0);
    EXPECT_EQ(view->currentTime(), 0);
    view->advanceTime(0.05);
    EXPECT_EQ(view->currentFrame(), 0) << "stopped";
}

TEST_F(ImporterAnimationViewTest, TheFrameShownLastIsNotAppliedAgain) {
    view->initialize(children, threeFrames(), 30);
    children[0]->setX(99);  // moved by hand while frame 0 shows
    // Frame 0 is already shown, so its record is not written again and the 99 set by hand
    // survives.
    view->setCurrentFrame(0);
    EXPECT_EQ(a().x(), 99);
    view->setCurrentFrame(1);
    EXPECT_EQ(a().x(), 10);
    // Setting a frame also moves the time to the start of that frame.
    EXPECT_NEAR(view->currentTime(), 1.0 / 30, 1e-12);
    // Now another frame was shown in between, so the record is applied and x returns to 0.
    view->setCurrentFrame(0);
    EXPECT_EQ(a().x(), 0);
}

TEST_F(ImporterAnimationViewTest, HalvingTheFrameRateKeepsThePlaceInTheFrame) {
    view->initialize(children, threeFrames(), 30);
    // This is 0.05 s. At 15 fps the same place, one and a half frames in, is 0.1 s, so the time is
    // scaled along with the durations.
    view->advanceTime(1.5 / 30);  // halfway through the second frame
    view->setFps(15);
    EXPECT_EQ(view->fps(), 15);
    EXPECT_NEAR(view->getFrameDuration(0), 1.0 / 15, 1e-12);
    EXPECT_NEAR(view->currentTime(), 1.5 / 15, 1e-12);
    EXPECT_EQ(view->currentFrame(), 1);
    // Reaches 1.9 frames, still the second one; the next advance reaches 2.1 and so the third.
    view->advanceTime(0.4 / 15);
    EXPECT_EQ(view->currentFrame(), 1);
    view->advanceTime(0.2 / 15);
    EXPECT_EQ(view->currentFrame(), 2);
}

TEST_F(ImporterAnimationViewTest, FramesWithoutRecordsAndBadTimingAreRefused) {
    view->initialize(children, threeFrames(), 30);
    view->advanceTime(0.05);
    // The valid frames are 0 to 2. A frame outside them is logged and leaves frame, time and
    // children as they were.
    view->setCurrentFrame(3);
    EXPECT_TRUE(logged("[ImporterAnimationView] [ERROR] No frame data on frame '3' !!!!"));
    view->setCurrentFrame(-1);
    EXPECT_TRUE(logged("No frame data on frame '-1' !!!!"));
    EXPECT_EQ(view->currentFrame(), 1) << "nothing changed";
    EXPECT_NEAR(view->currentTime(), 0.05, 1e-12);
    EXPECT_EQ(a().x(), 10);

    // The duration methods throw for a bad index, while setCurrentFrame merely logs it.
    EXPECT_THROW(view->getFrameDuration(3), std::out_of_range);
    EXPECT_THROW(view->setFrameDuration(-1, 0.1), std::out_of_range);
    // Caught by hand to compare the message too; if nothing is thrown, ADD_FAILURE reports it.
    try {
        view->setFps(0);
        ADD_FAILURE() << "fps 0 accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid fps: 0");
    }
    // The refused rate did not replace the old one.
    EXPECT_EQ(view->fps(), 30);
}

TEST_F(ImporterAnimationViewTest, InitialisingFailsWithoutFramesOrWithoutAFrameRate) {
    EXPECT_THROW(view->initialize(children, {}, 30), std::invalid_argument);
    try {
        // A new view, so that the failed call above has no part in this one.
        ImporterAnimationView::create()->initialize(children, threeFrames(), -2);
        ADD_FAILURE() << "fps -2 accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid fps: -2");
    }
}

TEST_F(ImporterAnimationViewTest, RecordsThatNameNoChildAreLoggedAndDriveNothing) {
    // The log tag ends in the frame's id, "7", although the frame's index is 0.
    view->initialize(children, {Frame{.id = "7", .children = {record("ghost", 5), record("b", 3)}}}, 30);
    EXPECT_TRUE(logged("[FrameDataVO7] [ERROR] Child with name 'ghost' not found!!!"));
    // This frame has no record for "a", which hides it; the unknown name does not stop the record
    // of "b" after it.
    EXPECT_FALSE(a().visible());
    EXPECT_EQ(b().x(), 3);
}

TEST_F(ImporterAnimationViewTest, DisposingRemovesAndDisposesItsChildren) {
    view->initialize(children, threeFrames(), 30);
    // The listener serves as a marker: its removal shows that the child was disposed, not just
    // detached.
    children[0]->addEventListener("probe", [](platform::Event&) {});
    view->dispose();
    EXPECT_EQ(view->numChildren(), 0u);
    EXPECT_TRUE(view->childViews().empty());
    EXPECT_EQ(children[0]->parent(), nullptr);
    EXPECT_FALSE(children[0]->hasEventListener("probe"));
    // The frames are gone as well, so the advance below runs on an empty timeline and must cope
    // with that.
    EXPECT_EQ(view->numFrames(), 0);
    view->advanceTime(0.1);  // an owner still advancing it changes nothing
}

}  // namespace
}  // namespace quintavo
