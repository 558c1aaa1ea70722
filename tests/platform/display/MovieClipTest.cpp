/*
 * Advances movie clips by hand-picked times and checks frame, time, playing state and completion.
 * A clip turns elapsed time into a frame by the durations of its frames, and the texture it shows
 * follows the frame. At the end, a looping clip wraps and carries the leftover time on, while a
 * non-looping one stops on its last frame. A COMPLETE listener runs in the middle of an advance
 * and may itself stop the clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/MovieClip.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo::platform::test {
namespace {

class MovieClipTest : public ::testing::Test {
protected:
    std::shared_ptr<MovieClip> makeClip(int frames, double fps) {
        std::vector<std::shared_ptr<Texture>> textures;
        // Each frame gets its own texture with its own shade of blue, so the tests can tell frames
        // apart by comparing texture pointers.
        for (int i = 0; i < frames; ++i) textures.push_back(scene.solidTexture(2, 2, 0xFF000000u | (0x10u * (i + 1))));
        return MovieClip::create(textures, fps);
    }
    int completions = 0;
    void countCompletions(MovieClip& clip) {
        clip.addEventListener(Event::COMPLETE, [this](Event&) { ++completions; });
    }

    DisplayScene scene{4, 4};
};

TEST_F(MovieClipTest, FramesFollowTheTimeAndWrapWithoutAListener) {
    auto clip = makeClip(3, 30);
    EXPECT_NEAR(clip->totalTime(), 0.1, 1e-12);
    // Frames last 1/30 s, so 0.05 s is one and a half frames, which falls in frame 1.
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->texture(), clip->getFrameTexture(1));
    clip->advanceTime(0.04);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->advanceTime(0.03);  // 0.12 in all: 0.02 into the second pass
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_NEAR(clip->currentTime(), 0.02, 1e-9);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(MovieClipTest, LoopWithAListenerCompletesThenCarriesTheRestIntoANewPass) {
    auto clip = makeClip(3, 30);
    std::vector<int> frameAtCompletion;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { frameAtCompletion.push_back(clip->currentFrame()); });
    clip->advanceTime(0.15);
    // The listener sees the last frame, because completion is announced before the clip wraps to
    // the start.
    EXPECT_EQ(frameAtCompletion, std::vector<int>{2});
    EXPECT_EQ(clip->currentFrame(), 1);  // 0.05 into the new pass
    EXPECT_NEAR(clip->currentTime(), 0.05, 1e-9);
}

TEST_F(MovieClipTest, WithoutLoopItStopsOnTheLastFrameAndCompletesOnce) {
    auto clip = makeClip(3, 30);
    clip->setLoop(false);
    countCompletions(*clip);
    clip->advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 2);
    // The time is held at the total of 0.1 and the rest of the advance is dropped.
    EXPECT_NEAR(clip->currentTime(), 0.1, 1e-12);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    clip->advanceTime(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClipTest, ReachingTheEndExactlyStaysThereAndCompletes) {
    auto clip = makeClip(2, 4);  // frames of 0.25 s: exact in binary
    clip->setLoop(false);
    countCompletions(*clip);
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 0) << "a boundary is passed only when the time is beyond it";
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClipTest, ListenerThatStopsTheClipEndsTheAdvance) {
    auto clip = makeClip(3, 30);
    clip->addEventListener(Event::COMPLETE, [&](Event&) { clip->stop(); });
    // Enough time for two and a half passes, but stop() at the first completion rewinds to the
    // start and the remaining 0.15 s is not used.
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(clip->currentTime(), 0);
    EXPECT_FALSE(clip->isPlaying());
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(MovieClipTest, ChangingTheFrameRateKeepsThePlaceWithinTheFrame) {
    auto clip = makeClip(3, 30);
    clip->advanceTime(0.05);  // halfway through frame 1
    clip->setFps(15);
    EXPECT_NEAR(clip->getFrameDuration(0), 1.0 / 15, 1e-12);
    // The place is kept as a share of the frame: 1.5 frames at 15 per second is 0.1 s.
    EXPECT_NEAR(clip->currentTime(), 0.1, 1e-12);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Frame 1 now ends at 2/15 = 0.13333 s. This step reaches 0.1333, just short of it, and the
    // next one reaches 0.1335.
    clip->advanceTime(0.0333);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->advanceTime(0.0002);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, FramesCanBeChosenAndTimedOneByOne) {
    auto clip = makeClip(3, 10);
    clip->setFrameDuration(1, 0.5);
    EXPECT_NEAR(clip->totalTime(), 0.7, 1e-12);
    clip->setCurrentFrame(2);
    // Frame 2 starts after 0.1 + 0.5 seconds.
    EXPECT_NEAR(clip->currentTime(), 0.6, 1e-12);
    EXPECT_EQ(clip->texture(), clip->getFrameTexture(2));
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(clip->texture(), clip->getFrameTexture(0));
    clip->advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 0) << "stopped";
}

TEST_F(MovieClipTest, FramesOfNoDurationDoNotHangALoopingClip) {
    auto clip = makeClip(2, 10);
    clip->setFrameDuration(0, 0);
    clip->setFrameDuration(1, 0);
    countCompletions(*clip);
    // Each pass would use up none of the second, so a loop that waits for the time to run out
    // would never end.
    clip->advanceTime(1);  // returns: a pass of no length is not repeated
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(MovieClipTest, RefusesBadArguments) {
    // Caught by hand because EXPECT_THROW checks the type but not the message.
    try {
        makeClip(2, 0);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid fps: 0");
    }
    EXPECT_THROW(MovieClip::create({}, 10), std::invalid_argument);
    EXPECT_THROW(MovieClip::create({nullptr}, 10), std::invalid_argument);
    auto clip = makeClip(2, 10);
    EXPECT_THROW(clip->setFps(-1), std::invalid_argument);
    // The values just outside either end of the valid indexes 0 and 1.
    for (int bad : {-1, 2}) {
        EXPECT_THROW(clip->setCurrentFrame(bad), std::out_of_range);
        EXPECT_THROW(clip->getFrameDuration(bad), std::out_of_range);
    }
    EXPECT_THROW(clip->setFrameDuration(0, -0.1), std::invalid_argument);
}

}  // namespace
}  // namespace quintavo::platform::test
