/*
 * Checks the arithmetic of sound positions in PassTiming, then the life of playing channels on a
 * fake audio back end whose clock the test moves by hand. Advancing the clock lets passes run out
 * and queues their end notices; pumping delivers those notices to the listeners. The fixture's
 * step does both in that order, while tests about the gap between them call advance and pump
 * separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/FakeAudio.hpp"
#include "platform/audio/PassTiming.hpp"

namespace quintavo::platform {
namespace {

TEST(PassTimingTest, PositionFollowsTheFirstPassFromItsStartThenWholePasses) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double length, start;
        int32_t passes;
        double elapsed, position, total;
    };
    // Fifth row traced: starting at 300, the first pass lasts 700 ms. After 1950 ms, 1250 are left
    // for later passes, and one whole pass of 1000 leaves position 250. The total is 700 + 2 x
    // 1000 = 2700. A start that is not a number counts as 0.
    const Case cases[] = {
        {1000, 0, 1, 250, 250, 1000},
        {1000, 0, 1, 5000, 1000, 1000},      // over: the end of the sound
        {1000, 300, 1, 200, 500, 700},
        {1000, 300, 3, 700, 0, 2700},        // the second pass starts from 0
        {1000, 300, 3, 1950, 250, 2700},
        {1000, 300, 3, 2700, 1000, 2700},
        {1000, 1500, 1, 0, 1000, 0},         // a start beyond the end is the end
        {1000, -20, 0, 10, 10, 1000},        // before the start is 0; fewer than one pass is one
        {1000, nan, 2, 1100, 100, 2000},
        {0, 0, 5, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const PassTiming timing(c.length, c.start, c.passes);
        EXPECT_DOUBLE_EQ(timing.positionAt(c.elapsed), c.position)
            << c.length << " " << c.start << " " << c.passes << " " << c.elapsed;
        EXPECT_DOUBLE_EQ(timing.totalMs(), c.total) << c.length << " " << c.start << " " << c.passes;
    }
}

class AudioMixerTest : public ::testing::Test {
protected:
    // Plays a sound and counts its end notices.
    std::unique_ptr<IAudioChannel> play(const std::shared_ptr<IAudioSound>& sound, int& ends, double startMs = 0,
                                        int32_t passes = 1, double volume = 1) {
        // The back end takes the volume before the passes, the reverse of this helper. It returns
        // null when no channel is free, hence the check before the listener is set.
        auto channel = sound->play(startMs, volume, passes);
        // The counter is held by reference and has to outlive the channel.
        if (channel) channel->setEndListener([&ends] { ++ends; });
        return channel;
    }
    void step(double ms) {
        audio.advance(ms);
        audio.pump();
    }

    test::FakeAudio audio;
};

TEST_F(AudioMixerTest, APassEndsOnceWhenItsTimeIsUpAndOnlyOnPump) {
    auto sound = audio.makeSound(1000);
    int ends = 0;
    auto channel = play(sound, ends, 0, 2);
    step(1999);
    EXPECT_EQ(ends, 0);
    // 1999 ms is one whole pass and 999 ms of the second, one millisecond before the end.
    EXPECT_DOUBLE_EQ(channel->position(), 999);
    audio.advance(1);
    EXPECT_EQ(ends, 0) << "notices wait for pump";
    audio.pump();
    EXPECT_EQ(ends, 1);
    step(5000);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(audio.playing().empty());
}

TEST_F(AudioMixerTest, AFirstPassFromAPositionIsFollowedByTheWholePasses) {
    auto sound = audio.makeSound(1000);
    int ends = 0;
    auto channel = play(sound, ends, 300, 3);
    step(700);
    EXPECT_EQ(ends, 0);
    // The first pass ran its 700 ms from 300 to the end. The mixer then started again from 0 for
    // the remaining two passes, without an end notice in between.
    ASSERT_EQ(audio.starts().size(), 2u);
    EXPECT_EQ(audio.starts()[0].fromMs, 300);
    EXPECT_EQ(audio.starts()[0].passes, 1);
    EXPECT_EQ(audio.starts()[1].fromMs, 0);
    EXPECT_EQ(audio.starts()[1].passes, 2);
    // Brings the time to 2699 of 2700 ms, so the next single millisecond must end the run.
    step(1999);
    EXPECT_EQ(ends, 0);
    step(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioMixerTest, NoticesOfStoppedOrReplacedPassesAreDropped) {
    auto sound = audio.makeSound(100);
    int firstEnds = 0;
    int secondEnds = 0;
    auto first = play(sound, firstEnds);
    audio.advance(100);  // its end is queued
    first->stop();
    // As the mixer channel is the same, the queued notice has to be matched to the pass that
    // caused it; matching by channel would end this new sound at once.
    auto second = play(sound, secondEnds);  // takes the freed mixer channel
    audio.pump();
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 0) << "the queued notice was the first pass's";
    step(100);
    EXPECT_EQ(secondEnds, 1);

    int droppedEnds = 0;
    {
        auto dropped = play(sound, droppedEnds);
        audio.advance(100);
    }  // dropping the channel stops the pass
    audio.pump();
    EXPECT_EQ(droppedEnds, 0);
}

TEST_F(AudioMixerTest, AListenerMayDropItsPassStartAnotherAndDropTheBackEnd) {
    // Held by pointer, unlike the fixture's own, so that a listener can destroy it during a pump.
    auto audioOwned = std::make_unique<test::FakeAudio>();
    auto sound = audioOwned->makeSound(100);
    std::unique_ptr<IAudioChannel> channel = sound->play(0, 1);
    std::unique_ptr<IAudioChannel> other = sound->play(0, 1);
    int otherEnds = 0;
    other->setEndListener([&otherEnds] { ++otherEnds; });
    int restarts = 0;
    channel->setEndListener([&] {
        ++restarts;
        // The assignment destroys the old channel while its own listener is still running. The
        // pump has to cope with that and still deliver the other sound's notice.
        channel = sound->play(0, 1);  // drops the pass whose notice this is
    });
    audioOwned->advance(100);
    audioOwned->pump();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(otherEnds, 1);
    ASSERT_TRUE(channel);
    EXPECT_EQ(audioOwned->playing().size(), 1u);

    // Needed because the listener empties audioOwned in the middle of the pump. The raw pointer
    // must not be used after that call.
    test::FakeAudio* raw = audioOwned.get();
    channel->setEndListener([&] { audioOwned.reset(); });
    raw->advance(100);
    raw->pump();
    EXPECT_FALSE(audioOwned);
    // The channel outlives its back end and still answers, with the end of the 100 ms sound.
    EXPECT_DOUBLE_EQ(channel->position(), 100);
}

TEST_F(AudioMixerTest, NoChannelBeyondTheLimitAndAFreedOneIsReused) {
    auto sound = audio.makeSound(100);
    audio.setChannelLimit(1);
    int ends = 0;
    auto first = play(sound, ends);
    ASSERT_TRUE(first);
    EXPECT_FALSE(sound->play(0, 1));
    first.reset();
    // The returned channel is dropped at the end of the statement and its place is free again, so
    // the next refusal comes from the limit of 0.
    EXPECT_TRUE(sound->play(0, 1));
    audio.setChannelLimit(0);
    EXPECT_FALSE(sound->play(0, 1));
}

TEST_F(AudioMixerTest, PeaksFollowTheVolumeWhichIsClampedToSilentAndFull) {
    auto sound = audio.makeSound(1000, 0.4, 0.8);
    int ends = 0;
    auto channel = play(sound, ends, 0, 1, 0.5);
    // A peak is the sound's level times the volume: 0.4 x 0.5 on the left, 0.8 x 0.5 on the right.
    EXPECT_DOUBLE_EQ(channel->leftPeak(), 0.2);
    EXPECT_DOUBLE_EQ(channel->rightPeak(), 0.4);
    const struct {
        double set, applied;
    } cases[] = {{0.25, 0.25}, {2, 1}, {-1, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        channel->setVolume(c.set);
        EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, c.applied) << c.set;
        EXPECT_DOUBLE_EQ(channel->rightPeak(), 0.8 * c.applied) << c.set;
    }
    step(1000);
    EXPECT_EQ(channel->leftPeak(), 0) << "no level once the pass is over";
}

TEST_F(AudioMixerTest, AStartAtTheEndEndsAtTheNextPump) {
    auto sound = audio.makeSound(500);
    int ends = 0;
    auto channel = play(sound, ends, 500);
    ASSERT_TRUE(channel);
    // No time has to pass: a start at 500 of 500 ms leaves nothing to play, yet the notice still
    // waits for the pump.
    audio.pump();
    EXPECT_EQ(ends, 1);
    // With more passes to go, the run starts over from 0 at once.
    int moreEnds = 0;
    // A start at 800 lies past the end, so the first of the two passes takes no time and the
    // second lasts the full 500 ms.
    auto more = play(sound, moreEnds, 800, 2);
    audio.pump();
    EXPECT_EQ(moreEnds, 0);
    step(500);
    EXPECT_EQ(moreEnds, 1);
}

}  // namespace
}  // namespace quintavo::platform
