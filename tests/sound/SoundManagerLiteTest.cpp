#include "sound/manager/lite/SoundManagerLite.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "errors/KelvornError.hpp"
#include "support/FakeAudio.hpp"
#include "sound/SoundChannelIDs.hpp"
#include "sound/SoundKV.hpp"
#include "support/FakeAudioClock.hpp"
#include "support/SoundFixtures.hpp"

namespace quintavo {
namespace {

const std::string ERROR_LINE = "[SoundManagerLite] [ERROR] ";

class SoundManagerLiteTest : public ::testing::Test {
protected:
    // Returns the sound as well, so a test can look at it directly. After a refused registration
    // the returned sound is one that the manager does not hold.
    std::shared_ptr<SoundKV> add(SoundManagerLite& manager, const std::string& id, const std::string& channel,
                                 double lengthMs = 1000) {
        auto snd = std::make_shared<SoundKV>();
        // No callback is given here, since the tests watch the ends through the manager.
        snd->init(audio.makeSound(lengthMs), id, channel);
        manager.registerSound(snd);
        return snd;
    }
    void step(double ms) { test::stepAudio(audio, ms); }
    // The whole line must match, prefix included.
    bool loggedError(const std::string& text) const { return log.has(ERROR_LINE + text); }

    test::RecordedLogging log;
    test::FakeAudio audio;
};

TEST_F(SoundManagerLiteTest, EachChannelRefusesPlaysBeyondItsCapUntilASlotFrees) {
    const struct {
        const char* channel;
        int cap;
    } cases[] = {{SoundChannelIDs::VOICE, 1}, {SoundChannelIDs::SFX, 5}, {SoundChannelIDs::AMBIANCE, 1}};
    for (const auto& c : cases) {
        SoundManagerLite manager;
        const std::string channel = c.channel;
        // The first sound is half as long as the others, so a step of 500 ms frees exactly one
        // slot while the rest keep playing.
        for (int i = 0; i < c.cap; ++i) add(manager, channel + std::to_string(i), channel, i == 0 ? 500 : 1000);
        add(manager, "extra", channel);
        // A sound on a different channel must still start while this one is full.
        add(manager, "otherChannel", channel == SoundChannelIDs::SFX ? SoundChannelIDs::VOICE : SoundChannelIDs::SFX);
        for (int i = 0; i < c.cap; ++i) manager.play({channel + std::to_string(i)});
        manager.play({"extra"});
        // The refusal is logged and does not push out a sound that is already playing.
        EXPECT_TRUE(loggedError("Current sound 'extra' can't play because his channelID '" + channel + "' is full!!!"))
            << channel;
        EXPECT_FALSE(manager.soundIsPlaying("extra")) << channel;
        EXPECT_EQ(audio.playing().size(), static_cast<size_t>(c.cap)) << channel;
        manager.play({"otherChannel"});
        EXPECT_TRUE(manager.soundIsPlaying("otherChannel")) << "channels are counted apart: " << channel;

        // The ambiance never ends by itself; the others free a slot when their first sound ends.
        if (channel == SoundChannelIDs::AMBIANCE) manager.stopSound(channel + "0");
        else step(500);
        EXPECT_FALSE(manager.soundIsPlaying(channel + "0")) << channel;
        manager.play({"extra"});
        EXPECT_TRUE(manager.soundIsPlaying("extra")) << channel;
        // The mixer is shared by all rounds, so it must be silent before the next round counts its
        // channels.
        manager.stopAllSounds();
    }
}

TEST_F(SoundManagerLiteTest, ASoundOnAnUnknownChannelNeverPlays) {
    SoundManagerLite manager;
    add(manager, "music1", "music");
    // Asked twice to show that each attempt is refused and logged. An unknown channel behaves like
    // one with no slots and is reported as full.
    for (int i = 0; i < 2; ++i) manager.play({"music1"});
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(),
                         ERROR_LINE + "Current sound 'music1' can't play because his channelID 'music' is full!!!"),
              2);
    EXPECT_TRUE(audio.starts().empty());
}

TEST_F(SoundManagerLiteTest, PlayingAPlayingIdRestartsItUnlessAskedNotToStop) {
    SoundManagerLite manager;
    add(manager, "voice_go1", SoundChannelIDs::VOICE);
    manager.play({"voice_go1"});
    step(400);
    // The voice channel has a single slot, so the old play must give it up before the cap is
    // checked, or the restart would be refused by its own sound.
    manager.play({"voice_go1"});
    EXPECT_EQ(audio.starts().size(), 2u);
    EXPECT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(manager.getSoundPosition("voice_go1"), 0);
    EXPECT_TRUE(manager.soundIsPlaying("voice_go1")) << "its slot was taken again, not refused as full";

    step(300);
    // With false as the last argument the running sound wins and the new request is dropped with a
    // log line.
    manager.play({"voice_go1"}, std::nullopt, 0, false);
    EXPECT_TRUE(loggedError(
        "Current sound 'voice_go1' is already playing. Stop it first or set param stopAlreadyPlayingSounds to TRUE!!!"));
    EXPECT_EQ(audio.starts().size(), 2u);
    // The 300 ms count from the restart, not from the first play.
    EXPECT_DOUBLE_EQ(manager.getSoundPosition("voice_go1"), 0.3) << "it keeps playing";
}

TEST_F(SoundManagerLiteTest, AmbiancePlaysEndlesslyWhateverTheLoops) {
    SoundManagerLite manager;
    add(manager, "ambiance", SoundChannelIDs::AMBIANCE, 100);
    add(manager, "hit1", SoundChannelIDs::SFX, 100);
    bool ended = false;
    manager.play({"ambiance"}, std::nullopt, 3, true, [&](const CallbackParams&) { ended = true; });
    manager.play({"hit1"}, std::nullopt, 3);
    // At 1950 ms the ambiance of 100 ms has finished 19 passes and is in its 20th, so it was
    // started 20 times. The hit stopped after the 3 passes asked for, at 300 ms.
    step(1950);
    EXPECT_TRUE(manager.soundIsPlaying("ambiance"));
    EXPECT_TRUE(manager.soundIsReallyPlaying("ambiance"));
    // An endless sound has no natural end, so its end call does not come.
    EXPECT_FALSE(ended);
    EXPECT_EQ(audio.starts().size(), 20u + 3u) << "20 passes of the ambiance so far, the 3 asked of the hit";
}

TEST_F(SoundManagerLiteTest, AnEndCallRunsOnceAfterItsSoundEndedByItself) {
    SoundManagerLite manager;
    add(manager, "combine1", SoundChannelIDs::SFX);
    int calls = 0;
    // Starts as true so that the check below can pass only if the end call really set it to false.
    bool wasListed = true;
    CallbackParams received;
    manager.play({"combine1"}, std::nullopt, 3, true,
                 [&](const CallbackParams& params) {
                     ++calls;
                     // Asked from inside the end call, where the slot must already be free so that
                     // the call can start a follow-up sound on the same channel.
                     wasListed = manager.soundIsPlaying("combine1");
                     received = params;
                 },
                 CallbackParams{std::string("next"), 2});
    // Three passes of 1000 ms end at 3000, so 2990 is just short of the end; the call belongs to
    // the last pass, not to each one.
    step(2990);
    EXPECT_EQ(calls, 0);
    step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(wasListed) << "the sound has left the playing list before its end call";
    ASSERT_EQ(received.size(), 2u);
    // any_cast needs the exact stored type, which is why the parameter was passed as a std::string
    // and not as a literal.
    EXPECT_EQ(std::any_cast<std::string>(received[0]), "next");
    EXPECT_EQ(std::any_cast<int>(received[1]), 2);
    // The end call is used up once it has run.
    step(5000);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerLiteTest, AStoppedReplacedOrFailedSoundDropsItsEndCall) {
    SoundManagerLite manager;
    add(manager, "bomb", SoundChannelIDs::SFX);
    int stoppedCalls = 0;
    manager.play({"bomb"}, std::nullopt, 0, true, [&](const CallbackParams&) { ++stoppedCalls; });
    step(500);
    // Stopped halfway; the steps that follow run well past its natural end and would show a call
    // that had been left behind.
    manager.stopSound("bomb");
    int replacedCalls = 0;
    int replacingCalls = 0;
    manager.play({"bomb"}, std::nullopt, 0, true, [&](const CallbackParams&) { ++replacedCalls; });
    // The next play replaces this one at half its length, and its end call must go with it.
    // Otherwise the end of the new sound would run both.
    step(500);
    manager.play({"bomb"}, std::nullopt, 0, true, [&](const CallbackParams&) { ++replacingCalls; });
    step(1000);
    EXPECT_EQ(stoppedCalls, 0);
    EXPECT_EQ(replacedCalls, 0);
    EXPECT_EQ(replacingCalls, 1);

    // Without a mixer channel the sound stops at once and frees its slot.
    audio.setChannelLimit(0);
    int failedCalls = 0;
    // The start fails inside play(), so the sound is already off the list when play() returns, and
    // its end call is dropped as with a stop.
    manager.play({"bomb"}, std::nullopt, 0, true, [&](const CallbackParams&) { ++failedCalls; });
    EXPECT_FALSE(manager.soundIsPlaying("bomb"));
    EXPECT_FALSE(manager.soundIsReallyPlaying("bomb"));
    step(2000);
    EXPECT_EQ(failedCalls, 0);
}

TEST_F(SoundManagerLiteTest, SleepPausesEverythingAndRefusesPlaysUntilWakeupResumesThem) {
    SoundManagerLite manager;
    add(manager, "voice_start", SoundChannelIDs::VOICE, 1000);
    add(manager, "newWave", SoundChannelIDs::SFX, 2000);
    add(manager, "swap", SoundChannelIDs::SFX, 2000);
    manager.play({"voice_start"});
    manager.play({"newWave"});
    step(300);
    manager.sleep();
    // A second sleep must change nothing: the kept positions stay and one wakeup is enough to undo
    // both.
    manager.sleep();
    EXPECT_TRUE(audio.playing().empty());
    EXPECT_DOUBLE_EQ(manager.getSoundPosition("voice_start"), 0.3);
    EXPECT_TRUE(manager.soundIsPlaying("voice_start")) << "paused sounds keep their slots";

    // The play is refused, not put off; after the wakeup it has to be asked for again.
    manager.play({"swap"});
    EXPECT_TRUE(loggedError("Unable to play : _isPaused true"));
    EXPECT_FALSE(manager.soundIsPlaying("swap"));
    // Stopped while paused, so the wakeup must not bring it back.
    manager.stopSound("newWave");
    EXPECT_FALSE(manager.soundIsPlaying("newWave")) << "stops work while asleep";
    // Time spent asleep does not count towards the sounds.
    step(5000);

    manager.wakeup();
    // Just voice_start is left: newWave was stopped and swap was never started.
    ASSERT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(audio.playing()[0].fromMs, 300);
    // 300 ms before the sleep and 690 after it make 990 of 1000; the last 10 end the sound.
    step(690);
    EXPECT_TRUE(manager.soundIsPlaying("voice_start"));
    step(10);
    EXPECT_FALSE(manager.soundIsPlaying("voice_start"));
    // A wakeup without a sleep before it is harmless, and plays are accepted afterwards.
    manager.wakeup();
    manager.play({"swap"});
    EXPECT_TRUE(manager.soundIsPlaying("swap"));
}

TEST_F(SoundManagerLiteTest, AWakeupWhoseResumesFailStopsThoseAndResumesTheRest) {
    SoundManagerLite manager;
    // Four sounds stay below the cap of five, so all of them start and are then paused together.
    for (const char* id : {"hit1", "hit2", "hit3", "hit4"}) {
        add(manager, id, SoundChannelIDs::SFX);
        manager.play({id});
    }
    manager.sleep();
    // Sleeping gave all the mixer channels back; now there are two for four sounds, so the last
    // two resumes fail.
    audio.setChannelLimit(2);
    manager.wakeup();
    EXPECT_TRUE(manager.soundIsPlaying("hit1"));
    EXPECT_TRUE(manager.soundIsPlaying("hit2"));
    EXPECT_FALSE(manager.soundIsReallyPlaying("hit3"));
    EXPECT_FALSE(manager.soundIsReallyPlaying("hit4"));
    // Those that failed must leave the playing list as well, or they would hold slots of their
    // channel without making a sound.
    EXPECT_FALSE(manager.soundsArePlaying({"hit3", "hit4"}));
    EXPECT_EQ(audio.playing().size(), 2u);
}

TEST_F(SoundManagerLiteTest, StopAllSoundsStopsEverySoundAndEmptiesEveryChannel) {
    SoundManagerLite manager;
    add(manager, "voice_great1", SoundChannelIDs::VOICE);
    add(manager, "ambiance", SoundChannelIDs::AMBIANCE);
    // Five sounds, as many as the effects channel takes, though only one of them is played before
    // the stop.
    for (int i = 1; i <= 5; ++i) add(manager, "hit" + std::to_string(i), SoundChannelIDs::SFX);
    manager.play({"voice_great1"});
    manager.play({"ambiance"});
    manager.play({"hit1"});
    manager.stopAllSounds();
    EXPECT_TRUE(audio.playing().empty());
    EXPECT_FALSE(manager.soundsArePlaying({"voice_great1", "ambiance", "hit1"}));
    // Played anew to prove that the slots are free: a slot still counted as taken would make one
    // of these plays fail.
    manager.play({"voice_great1"});
    manager.play({"ambiance"});
    for (int i = 1; i <= 5; ++i) manager.play({"hit" + std::to_string(i)});
    // One voice, one ambiance and five effects.
    EXPECT_EQ(audio.playing().size(), 7u) << "every channel is free to its cap again";
}

TEST_F(SoundManagerLiteTest, VolumesAreInitialVolumeTimesMasterVolume) {
    const pugi::xml_document assets = test::loadSoundAssetsFixture();
    // The manager takes its initial volumes and peaks from this node, one element for each sound
    // id.
    const pugi::xml_node settings = test::menusSoundTransforms(assets);
    ASSERT_TRUE(settings);
    const struct {
        const char* id;
        double master, volume, peak;
    } cases[] = {
        {"voice_go1", 1, 0.8, 0.7},
        {"voice_go1", 0.5, 0.4, 0.7},
        {"silent", 1, 0, 0.3},         // no transform: silent
        {"twice", 1, 0.6, 0.9},        // the later element wins
        {"unlisted", 0.5, 0.5, 0.5},   // the master volume and the default peak
        {"unreadable", 1, 0, 0},
        {"negative", 1, 0, 0},         // a negative peak is kept at 0
    };
    for (const auto& c : cases) {
        // A new manager for each case, because the volume is worked out when the sound is
        // registered: 0.8 from the settings times a master of 0.5 gives 0.4.
        SoundManagerLite manager(c.master, settings);
        auto snd = add(manager, c.id, SoundChannelIDs::SFX);
        EXPECT_DOUBLE_EQ(snd->volume(), c.volume) << c.id << " at " << c.master;
        // The peak is not scaled by the master volume; it stays 0.7 for both masters of voice_go1.
        EXPECT_DOUBLE_EQ(snd->maxPeak(), c.peak) << c.id << " at " << c.master;
    }
    // A value that cannot be used becomes 0, that is silence, and is named in the log instead of
    // stopping the registration.
    EXPECT_TRUE(loggedError("soundTransform of 'unreadable' has an unusable transform 'nan'; it reads as 0"));
    EXPECT_TRUE(loggedError("soundTransform of 'unreadable' has an unusable peak 'inf'; it reads as 0"));
    EXPECT_TRUE(loggedError("soundTransform of 'negative' has an unusable transform '-0.5'; it reads as 0"));

    SoundManagerLite manager(1, settings);
    add(manager, "voice_go1", SoundChannelIDs::VOICE);
    auto unlisted = add(manager, "unlisted", SoundChannelIDs::SFX);
    manager.play({"voice_go1"});
    manager.setVolume(0.5);
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0.4) << "applied at once to the playing sound";
    // Sounds that are not playing are updated too, so a later play starts at the right level.
    EXPECT_DOUBLE_EQ(unlisted->volume(), 0.5);
    manager.setVolume(1);
    // Back at 0.8 after 0.4: the volume is worked out from the initial value each time, not from
    // the last scaled one, so repeated changes do not add up.
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0.8);
    manager.setVolume(0);
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0);
    EXPECT_EQ(manager.volume(), 0);
}

TEST_F(SoundManagerLiteTest, RefusesMasterVolumesThatAreNegativeOrNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    SoundManagerLite manager(0.5);
    for (double bad : {-0.1, -inf, inf, nan}) {
        // The constructor applies the same check as setVolume().
        EXPECT_THROW(SoundManagerLite{bad}, KelvornError) << bad;
        try {
            manager.setVolume(bad);
            // Reached only if nothing was thrown; without it an accepted value would pass
            // unnoticed.
            ADD_FAILURE() << bad << " was accepted";
        } catch (const KelvornError& error) {
            EXPECT_EQ(error.message(), KelvornError::ARGUMENT_INCOMPATIBLE);
            // Holds for -0.1 and minus infinity. NaN compares false with everything, so like plus
            // infinity it is checked by the main message alone.
            if (bad < 0) {
                EXPECT_EQ(error.extraMessage(), "volume must be greater than 0 !!!");
            }
        }
        // The check comes before the assignment, so a refused value leaves the old volume in
        // place.
        EXPECT_EQ(manager.volume(), 0.5);
    }
    // Zero is a valid volume and means silence.
    EXPECT_NO_THROW(SoundManagerLite{0});
}

TEST_F(SoundManagerLiteTest, UnknownIdsAndDoubleRegistrationsAreLoggedAndChangeNothing) {
    SoundManagerLite manager;
    auto first = add(manager, "hit1", SoundChannelIDs::SFX, 1000);
    // Same id with another length, so the length read below tells which of the two was kept.
    auto second = add(manager, "hit1", SoundChannelIDs::SFX, 3000);
    EXPECT_TRUE(loggedError("This sound hit1 is already registered!!!"));
    EXPECT_DOUBLE_EQ(manager.getSoundLength("hit1"), 1) << "the first registration stays";

    // Clears the line of the double registration, so that the next check sees just what the plays
    // write.
    log.lines().clear();
    manager.play({"nothing"});
    manager.play({});
    EXPECT_TRUE(log.lines().empty()) << "a play of an unknown id does nothing, not even log";
    EXPECT_TRUE(audio.starts().empty());
    // Unlike a play, stopping an unknown id is logged.
    manager.stopSound("nothing");
    EXPECT_TRUE(loggedError("unable to stopSound(nothing); Is NULL"));
    manager.unregisterSoundByID("nothing");
    EXPECT_TRUE(loggedError("This soundID nothing is not registered in database"));
    EXPECT_FALSE(manager.soundIsPlaying("nothing"));
    EXPECT_FALSE(manager.soundIsReallyPlaying("nothing"));
    EXPECT_FALSE(manager.soundsArePlaying({"nothing"}));
    EXPECT_EQ(manager.getSoundLength("nothing"), 0);
    EXPECT_EQ(manager.getSoundPosition("nothing"), 0);

    // stopSounds leaves the remaining ids alone once nothing plays.
    log.lines().clear();
    manager.play({"hit1"});
    // hit1 is the only sound playing. Once it is stopped the loop ends, so "later" is not looked
    // up and no line is written for it.
    manager.stopSounds({"hit1", "later"});
    EXPECT_FALSE(loggedError("unable to stopSound(later); Is NULL"));
    manager.play({"hit1"});
    // In this order "earlier" is looked up while hit1 still plays, so it is logged, and the loop
    // then goes on to hit1.
    manager.stopSounds({"earlier", "hit1"});
    EXPECT_TRUE(loggedError("unable to stopSound(earlier); Is NULL"));
    EXPECT_FALSE(manager.soundIsPlaying("hit1"));
}

TEST_F(SoundManagerLiteTest, DestroyDestroysTheSoundsAndRemovesItsLoggerOnce) {
    auto manager = std::make_unique<SoundManagerLite>();
    auto snd = add(*manager, "achievementUnlocked", SoundChannelIDs::SFX);
    manager->play({"achievementUnlocked"});
    manager->destroy();
    EXPECT_TRUE(snd->isStopped());
    // The sound was emptied as well as stopped, so the reference that the test still holds is to a
    // sound without id or data.
    EXPECT_EQ(snd->ID(), "");
    EXPECT_TRUE(audio.playing().empty());

    // A second manager takes a new logger of the same name; a second destroy must not remove it.
    SoundManagerLite other;
    manager->destroy();
    // Its log line shows that the second manager's logger is still in place after the repeated
    // destroy.
    other.stopSound("x");
    EXPECT_TRUE(loggedError("unable to stopSound(x); Is NULL"));
}

TEST_F(SoundManagerLiteTest, AnEndCallMayDestroyTheManager) {
    auto manager = std::make_unique<SoundManagerLite>();
    auto snd = add(*manager, "levelComplete", SoundChannelIDs::SFX, 100);
    bool ran = false;
    manager->play({"levelComplete"}, std::nullopt, 0, true, [&](const CallbackParams&) {
        ran = true;
        // The end call runs while the manager is still handling the end of the sound, so the code
        // that made the call may not use the manager's members after it returns.
        manager->destroy();
        manager.reset();
    });
    // The test gives up its own reference so that it does not keep the sound alive when the
    // manager goes.
    snd.reset();
    step(100);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(manager);
}

TEST_F(SoundManagerLiteTest, ASoundThatOutlivesItsManagerNoLongerCallsIt) {
    auto snd = std::make_shared<SoundKV>();
    {
        SoundManagerLite manager;
        snd->init(audio.makeSound(100), "ricochet", SoundChannelIDs::SFX);
        manager.registerSound(snd);
        manager.play({"ricochet"});
        // The sound plays on after the manager has let go of it, and from here the test holds it.
        manager.unregisterSoundByID("ricochet");  // neither stopped nor destroyed
    }
    // The sound ends after its manager has gone. A callback still pointing to the manager would
    // reach a destroyed object here.
    step(100);
    EXPECT_TRUE(snd->isStopped());
}

}  // namespace
}  // namespace quintavo
