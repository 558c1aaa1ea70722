/*
 * Steps one small clip of three frames through its timeline and checks which children it holds and
 * where they stand. Moving to a frame puts in that frame's children, takes out those that do not
 * belong to it and gives tracked ones their new place. Children added or removed by code are laid
 * over this and apply in all frames. The tests compare node pointers, since callers may hold on to
 * a child while the clip moves.
 */
#include "platform/art/ArtClip.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ArtFixtures.hpp"
#include "platform/art/ArtShape.hpp"

namespace quintavo::platform::test {
namespace {

// Gives null when the symbol or the clip in it is missing, after the fixtures have recorded a
// failure. Callers that go on without checking would dereference null.
std::shared_ptr<ArtClip> anim() {
    auto timeline = symbol("timeline");
    return timeline ? child<ArtClip>(timeline, "anim") : nullptr;
}

TEST(ArtClip, ReadsFramesLabelsAndStartsOnTheFirstFrame) {
    auto clip = anim();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->kind(), ArtNodeKind::Clip);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    const std::vector<ArtClip::Label> labels = clip->currentLabels();
    ASSERT_EQ(labels.size(), 2u);
    // Frame numbers start at 1 while the list starts at 0, and frame 1 has no label, so the first
    // entry belongs to frame 2.
    EXPECT_EQ(labels[0].frame, 2);
    EXPECT_EQ(labels[0].name, "middle");
    EXPECT_EQ(labels[1].frame, 3);
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST(ArtClip, ATrackedChildIsOneNodeTakingEachFramesPlace) {
    auto clip = anim();
    const std::shared_ptr<ArtNode> ball = clip->getChildByName("ball");
    ASSERT_TRUE(ball);
    struct Step {
        int frame;
        double x, y, alpha;
        int children;
    };
    // Frame 3's group moves its children 5 down; its own display:none means nothing.
    const Step steps[] = {{2, 10, 0, 1, 1}, {3, 20, 5, 0.5, 2}, {1, 0, 0, 1, 1}};
    for (const Step& s : steps) {
        clip->gotoAndStop(s.frame);
        EXPECT_EQ(clip->getChildByName("ball"), ball) << "frame " << s.frame;
        EXPECT_EQ(ball->x(), s.x) << "frame " << s.frame;
        EXPECT_EQ(ball->y(), s.y) << "frame " << s.frame;
        EXPECT_EQ(ball->alpha(), s.alpha) << "frame " << s.frame;
        EXPECT_EQ(clip->numChildren(), s.children) << "frame " << s.frame;
    }
}

TEST(ArtClip, AChildLeavesItsParentWithItsFrameAndKeepsCodeChangesWhileTheRecordStays) {
    auto clip = anim();
    clip->gotoAndStop("end");
    // This shared pointer keeps the child alive once its frame is left, so that its parent can
    // still be asked for.
    const std::shared_ptr<ArtNode> extra = clip->getChildByName("extra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->parent(), clip.get());
    clip->gotoAndStop(1);
    EXPECT_EQ(extra->parent(), nullptr);

    // Frames 1 and 2 hold different records of the ball, frames 2 and 2 the same.
    const std::shared_ptr<ArtNode> ball = clip->getChildByName("ball");
    ball->setScaleX(3);
    // The clip is on frame 1 already, so the same record stays and the scale of 3 with it. Frame 2
    // brings another record, which sets the scale back to 1.
    clip->gotoAndStop(1);
    EXPECT_EQ(ball->scaleX(), 3);
    clip->gotoAndStop(2);
    EXPECT_EQ(ball->scaleX(), 1);
}

TEST(ArtClip, GotoAndStopFollowsNumbersAndLabels) {
    auto clip = anim();
    EXPECT_TRUE(clip->isPlaying());  // as a clip of the art starts
    clip->gotoAndStop("middle");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(7);  // beyond the end: the last frame
    EXPECT_EQ(clip->currentFrame(), 3);
    // Numbers past the end are cut to the last frame, but 0 and unknown labels throw, and the clip
    // must stay on frame 3 after both.
    EXPECT_THROW(clip->gotoAndStop(0), std::out_of_range);
    EXPECT_THROW(clip->gotoAndStop("nowhere"), std::out_of_range);
    EXPECT_EQ(clip->currentFrame(), 3);

    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->prevFrame();
    clip->prevFrame();
    // Three steps back from frame 3 would lead before the first frame; stepping stops at 1, where
    // playing wraps.
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->gotoAndPlay(3);
    clip->advancePlaying();
    EXPECT_EQ(clip->currentFrame(), 1);  // a playing clip wraps
    clip->stop();
    clip->advancePlaying();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(ArtClip, ChildrenAddedByCodeStayInEveryFrameAndRemovedOnesLeaveAll) {
    auto clip = anim();
    auto added = ArtContainer::create();
    added->setName("added");
    clip->addChild(added);
    EXPECT_EQ(clip->getChildIndex(*added), 1);
    clip->gotoAndStop(3);
    // Frame 3 shows two children of its own, so the added one moves from index 1 to 2 and stays
    // behind them.
    EXPECT_EQ(clip->getChildIndex(*added), 2);
    EXPECT_EQ(added->parent(), clip.get());

    const std::shared_ptr<ArtNode> ball = clip->getChildByName("ball");
    EXPECT_TRUE(clip->removeChild(*ball));
    EXPECT_EQ(ball->parent(), nullptr);
    // Visiting all frames matters because the ball has a record in each, and going to a frame must
    // not bring it back.
    for (int frame = 1; frame <= 3; ++frame) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(clip->getChildByName("ball"), nullptr) << "frame " << frame;
        EXPECT_EQ(clip->getChildByName("added"), added) << "frame " << frame;
    }
}

}  // namespace
}  // namespace quintavo::platform::test
