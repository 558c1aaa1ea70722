#include "sound/SoundKV.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "errors/KelvornError.hpp"
#include "support/FakeAudio.hpp"
#include "sound/SoundChannelIDs.hpp"
#include "support/FakeAudioClock.hpp"

namespace quintavo {
namespace {

class SoundKVTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A sound of 2000 ms with the levels 0.4 and 0.8, on which the amplitude test below
        // relies.
        sound.init(audio.makeSound(2000, 0.4, 0.8), "voice_go1", "voice",
                   [this](ISoundKV& snd, const std::string& event) {
                       // The callback must be handed the very sound that sends the event.
                       EXPECT_EQ(&snd, &sound);
                       events.push_back(event);
                   });
    }
    void step(double ms) { test::stepAudio(audio, ms); }
    double lastStartFrom() const { return audio.starts().back().fromMs; }

    test::FakeAudio audio;
    SoundKV sound;
    std::vector<std::string> events;
};

const std::string STARTED = SoundKV::EVENT_STARTED;
const std::string COMPLETE = SoundKV::EVENT_COMPLETE;
const std::string ERROR_STARTING = SoundKV::EVENT_ERROR_STARTING;

TEST_F(SoundKVTest, PlaysTheAskedNumberOfPassesThenCompletesOnce) {
    // Zero and negative loop counts still give one pass.
    const struct {
        int loops, passes;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}, {-2, 1}};
    for (const auto& c : cases) {
        events.clear();
        const size_t startsBefore = audio.starts().size();
        EXPECT_TRUE(sound.play(c.loops));
        // One millisecond before the last pass ends; the completion must not come early.
        step(2000.0 * c.passes - 1);
        EXPECT_EQ(events, std::vector<std::string>{STARTED}) << "loops " << c.loops;
        EXPECT_TRUE(sound.isPlaying());
        step(1);
        EXPECT_EQ(events, (std::vector<std::string>{STARTED, COMPLETE})) << "loops " << c.loops;
        EXPECT_TRUE(sound.isStopped());
        // Each pass is a start of its own in the mixer, so three loops show as three starts, each
        // from 0.
        EXPECT_EQ(audio.starts().size() - startsBefore, static_cast<size_t>(c.passes)) << "loops " << c.loops;
        for (size_t i = startsBefore; i < audio.starts().size(); ++i) EXPECT_EQ(audio.starts()[i].fromMs, 0);
    }
}

TEST_F(SoundKVTest, PlayingAgainRestartsFromTheStartWithTheNewPassCount) {
    sound.play(1);
    step(400);
    EXPECT_TRUE(sound.play(2));
    EXPECT_EQ(events, (std::vector<std::string>{STARTED, STARTED}));
    EXPECT_EQ(lastStartFrom(), 0);
    EXPECT_EQ(audio.playing().size(), 1u) << "the first pass was ended";
    // 400 and 1600 ms make up the 2000 ms of the first pass. If its end were still listened to,
    // the new play would lose a pass here.
    step(1600);
    EXPECT_DOUBLE_EQ(sound.position(), 1.6) << "the first pass's end would have come here";
    // 1600 and 2399 ms are 3999 of the 4000 that two passes take.
    step(2399);
    EXPECT_EQ(events.size(), 2u);
    step(1);
    EXPECT_EQ(events.back(), COMPLETE);
}

TEST_F(SoundKVTest, PauseKeepsThePositionAndResumeContinuesFromIt) {
    sound.play(2);
    step(1200);
    sound.pause();
    EXPECT_TRUE(sound.isPaused());
    // A paused sound still counts as playing; isStopped() tells whether it has ended.
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FALSE(sound.isStopped());
    EXPECT_DOUBLE_EQ(sound.position(), 1.2);
    EXPECT_EQ(sound.currentAmplitude(), 0);
    step(5000);
    EXPECT_DOUBLE_EQ(sound.position(), 1.2);
    // Pausing gives the mixer channel back, so resume() has to get a new one and can fail.
    EXPECT_TRUE(audio.playing().empty());

    EXPECT_TRUE(sound.resume());
    EXPECT_EQ(lastStartFrom(), 1200);
    step(300);
    EXPECT_DOUBLE_EQ(sound.position(), 1.5);
    // 1200, 300 and 500 ms fill the pass of 2000, so the pause has not used up one of the two
    // passes.
    step(500);  // the resumed pass ends; the second starts from 0
    EXPECT_EQ(lastStartFrom(), 0);
    EXPECT_EQ(events, std::vector<std::string>{STARTED}) << "pause and resume send nothing";
    step(2000);
    EXPECT_EQ(events, (std::vector<std::string>{STARTED, COMPLETE}));
}

TEST_F(SoundKVTest, TransitionsOutsideTheirStatesChangeNothing) {
    sound.pause();
    EXPECT_TRUE(sound.isStopped());
    EXPECT_FALSE(sound.resume());
    EXPECT_TRUE(sound.isStopped());

    sound.play();
    step(700);
    // Refused without a second start, which would have left two channels playing the same sound.
    EXPECT_FALSE(sound.resume()) << "resume of a playing sound";
    EXPECT_DOUBLE_EQ(sound.position(), 0.7);
    EXPECT_EQ(audio.starts().size(), 1u);

    sound.pause();
    // The second pause must not overwrite the kept position.
    sound.pause();
    EXPECT_DOUBLE_EQ(sound.position(), 0.7);
    sound.stop();
    EXPECT_TRUE(sound.isStopped());
    EXPECT_FALSE(sound.isPaused());
    EXPECT_EQ(sound.position(), 0);
    EXPECT_FALSE(sound.resume());
    EXPECT_EQ(events, std::vector<std::string>{STARTED}) << "a stop sends nothing";
}

TEST_F(SoundKVTest, VolumeAppliesAtOnceWhilePlayingAndAtResumeWhilePaused) {
    sound.setVolume(0.5);
    sound.play();
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0.5);
    // The mean of the two levels, 0.6, times the volume of 0.5 gives 0.3.
    EXPECT_DOUBLE_EQ(sound.currentAmplitude(), (0.4 + 0.8) * 0.5 * 0.5);
    sound.setVolume(0.25);
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0.25);
    sound.pause();
    // No channel is open now, so the value is kept and used for the one that resume() opens.
    sound.setVolume(0.75);
    EXPECT_DOUBLE_EQ(sound.volume(), 0.75);
    sound.resume();
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0.75);
}

TEST_F(SoundKVTest, ReadsLengthAndKeepsMaxPeakInItsRange) {
    sound.init(audio.makeSound(1500), "a", "sfx");
    EXPECT_DOUBLE_EQ(sound.length(), 1.5);
    EXPECT_EQ(sound.maxPeak(), 1);
    // Values below 0 and NaN read as 0, and 3e9 is held at the largest 32-bit signed integer.
    const struct {
        double set, read;
    } cases[] = {{-1, 0}, {0.5, 0.5}, {3e9, 2147483647}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        sound.setMaxPeak(c.set);
        EXPECT_EQ(sound.maxPeak(), c.read) << c.set;
    }
}

TEST_F(SoundKVTest, AFailedStartIsReportedAndLeavesTheStateAsTheTransitionSays) {
    // With no channels the mixer refuses every start.
    audio.setChannelLimit(0);
    EXPECT_FALSE(sound.play());
    EXPECT_EQ(events, std::vector<std::string>{ERROR_STARTING});
    EXPECT_TRUE(sound.isStopped());

    audio.setChannelLimit(16);
    sound.play(2);
    step(500);
    sound.pause();
    audio.setChannelLimit(0);
    events.clear();
    // The position survives the failed attempt, so a later resume can still go on from 0.5 s.
    EXPECT_FALSE(sound.resume());
    EXPECT_EQ(events, std::vector<std::string>{ERROR_STARTING});
    EXPECT_TRUE(sound.isPaused()) << "a resume without channel stays paused";
    EXPECT_DOUBLE_EQ(sound.position(), 0.5);

    audio.setChannelLimit(16);
    sound.resume();
    audio.setChannelLimit(0);
    events.clear();
    step(1500);  // the first pass ends and the second cannot start
    EXPECT_EQ(events, std::vector<std::string>{ERROR_STARTING});
    // Unlike a failed first play, a failed later pass does not stop the sound, so an owner has to
    // call stop() on this error.
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FALSE(sound.isPaused());
    EXPECT_EQ(sound.position(), 0) << "playing without a channel";
    sound.stop();
    EXPECT_TRUE(sound.isStopped());

    SoundKV empty;  // a sound without decoded data never gets a channel
    EXPECT_FALSE(empty.play());
    EXPECT_TRUE(empty.isStopped());
}

TEST_F(SoundKVTest, WithoutCallbackItPlaysAndEndsSilently) {
    sound.setCallback(nullptr);
    EXPECT_TRUE(sound.play(2));
    // Both passes of 2000 ms run to their end, so a missing callback must not break the step from
    // one pass to the next.
    step(4000);
    EXPECT_TRUE(sound.isStopped());
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundKVTest, ResetForReuseEndsThePassAndKeepsVolumeAndPeak) {
    sound.setVolume(0.3);
    sound.setMaxPeak(0.6);
    sound.play(3);
    // 500 ms into the second of three passes.
    step(2500);
    sound.resetForReuse();
    EXPECT_TRUE(sound.isStopped());
    EXPECT_TRUE(audio.playing().empty());
    EXPECT_EQ(sound.ID(), "");
    EXPECT_EQ(sound.channelID(), "");
    EXPECT_EQ(sound.length(), 0);
    EXPECT_DOUBLE_EQ(sound.volume(), 0.3);
    EXPECT_DOUBLE_EQ(sound.maxPeak(), 0.6);
    // Long past the point where the third pass would have ended; no completion may arrive for the
    // earlier use.
    step(10000);
    EXPECT_EQ(events, std::vector<std::string>{STARTED});
}

TEST(SoundKVLifetimeTest, ACallbackMayDestroyItsSound) {
    test::FakeAudio audio;
    auto owned = std::make_shared<SoundKV>();
    int completes = 0;
    owned->init(audio.makeSound(100), "hit1", "sfx", [&](ISoundKV&, const std::string& event) {
        if (event != SoundKV::EVENT_COMPLETE) return;
        ++completes;
        owned.reset();
    });
    owned->play(1);
    audio.advance(100);
    audio.pump();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(owned);
}

TEST(SoundChannelIDsTest, HoldsConstantsOnly) {
    EXPECT_THROW({ SoundChannelIDs ids; }, KelvornError);
}

}  // namespace
}  // namespace quintavo
