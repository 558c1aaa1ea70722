/*
 * Plays small clips by passing seconds straight to advanceTime, so no clock is involved, and
 * checks the frame, the time and the COMPLETE events that follow. A looping clip is tried without
 * a listener, where it simply wraps, and with one, where completion is reported on the last frame
 * before the next pass begins. Later tests use extreme rates, durations and advances, after which
 * the time must still lie inside the run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/display/MovieClip.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo::platform::test {
namespace {

class MovieClipTest : public ::testing::Test {
protected:
    // Frames get separate textures of different blue (0xFF000010, 0xFF000020 and so on), so
    // comparing texture pointers tells which frame shows. The rate reaches create unchecked, which
    // lets the tests of bad arguments use this helper too.
    std::shared_ptr<MovieClip> makeClip(int frames, double fps) {
        std::vector<std::shared_ptr<Texture>> textures;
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
    // At 1/30 s a frame, 0.05 s is 1.5 frames, inside frame 1; 0.09 s in all is 2.7 frames, inside
    // frame 2.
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
    // The clip is captured by reference: a copied shared_ptr held by the clip's own listener would
    // form a cycle and keep it alive.
    clip->addEventListener(Event::COMPLETE, [&](Event&) { frameAtCompletion.push_back(clip->currentFrame()); });
    clip->advanceTime(0.15);
    EXPECT_EQ(frameAtCompletion, std::vector<int>{2});
    EXPECT_EQ(clip->currentFrame(), 1);  // 0.05 into the new pass
    EXPECT_NEAR(clip->currentTime(), 0.05, 1e-9);
}

TEST_F(MovieClipTest, WithoutLoopItStopsOnTheLastFrameAndCompletesOnce) {
    auto clip = makeClip(3, 30);
    clip->setLoop(false);
    countCompletions(*clip);
    // This is five runs' worth of time; what goes beyond 0.1 is dropped, not carried over.
    clip->advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 2);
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
    // The end differs from an inner boundary: a time equal to the total, 0.5, is enough to
    // complete.
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClipTest, ListenerThatStopsTheClipEndsTheAdvance) {
    auto clip = makeClip(3, 30);
    // Stopping inside the event must discard the 0.15 s still to be played, which would otherwise
    // lead through another pass.
    clip->addEventListener(Event::COMPLETE, [&](Event&) { clip->stop(); });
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
    // The time is rescaled with the frames: 1.5 frames of 1/15 s make 0.1. Frame 2 begins beyond
    // 2/15 = 0.13333, between the 0.1333 and 0.1335 reached below.
    clip->setFps(15);
    EXPECT_NEAR(clip->getFrameDuration(0), 1.0 / 15, 1e-12);
    EXPECT_NEAR(clip->currentTime(), 0.1, 1e-12);
    EXPECT_EQ(clip->currentFrame(), 1);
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
    clip->advanceTime(1);  // returns: a pass of no length is not repeated
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completions, 0);
}

// Frames far shorter than the time's last bit, or an advance of many runs, must neither hang nor
// leave the clip outside its run.
TEST_F(MovieClipTest, AnAdvanceEndsWhateverTheFrameRateAndTheTime) {
    struct Case {
        double fps;
        double seconds;
        bool listens;
    };
    // 1e15 s at 30 fps holds 1e16 runs, too many to step through singly. At 1e-300 fps a run lasts
    // 3e300 s, so two advances of 1e300 s stay inside the first.
    const Case cases[] = {
        {1e300, 0.016, false}, {1e300, 0.016, true}, {30, 1e300, false},
        {30, 1e300, true},     {30, 1e15, true},     {1e-300, 1e300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fps << " fps, " << c.seconds << " s, listens " << c.listens);
        auto clip = makeClip(3, c.fps);
        completions = 0;
        if (c.listens) countCompletions(*clip);
        clip->advanceTime(c.seconds);
        clip->advanceTime(c.seconds);
        EXPECT_GE(clip->currentTime(), 0);
        EXPECT_LE(clip->currentTime(), clip->totalTime());
        EXPECT_TRUE(clip->isPlaying());
        // The product is the number of frames an advance spans; above 3 it exceeds a run, so two
        // advances give at least two completions.
        if (c.listens && c.fps * c.seconds > 3) {
            EXPECT_GE(completions, 2);
        }
    }
}

TEST_F(MovieClipTest, ManyRunsInOneAdvanceEndAtTheirPlaceWithinTheRun) {
    auto clip = makeClip(4, 4);  // a run of 1 s
    // The 0.6 s left after a million whole runs is 2.4 frames of 0.25 s, hence frame 2.
    clip->advanceTime(1e6 + 0.6);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_NEAR(clip->currentTime(), 0.6, 1e-6);
    countCompletions(*clip);
    clip->advanceTime(1e6);  // the completions reported stop at a bound, the place does not move
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_NEAR(clip->currentTime(), 0.6, 1e-6);
    EXPECT_GE(completions, 2);
}

TEST_F(MovieClipTest, RefusesBadArguments) {
    try {
        makeClip(2, 0);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid fps: 0");
    }
    // Rates whose frames would have no finite, positive duration.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e-320}) {
        // Infinity would give a duration of 0, NaN a duration of NaN, and 1 / 1e-320 overflows to
        // infinity.
        EXPECT_THROW(makeClip(2, bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(MovieClip::create({}, 10), std::invalid_argument);
    EXPECT_THROW(MovieClip::create({nullptr}, 10), std::invalid_argument);
    auto clip = makeClip(2, 10);
    EXPECT_THROW(clip->setFps(-1), std::invalid_argument);
    for (int bad : {-1, 2}) {
        EXPECT_THROW(clip->setCurrentFrame(bad), std::out_of_range);
        EXPECT_THROW(clip->getFrameDuration(bad), std::out_of_range);
    }
    EXPECT_THROW(clip->setFrameDuration(0, -0.1), std::invalid_argument);
}

}  // namespace
}  // namespace quintavo::platform::test
