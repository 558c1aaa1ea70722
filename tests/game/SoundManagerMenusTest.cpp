/*
 * Plays menu sounds through the ISoundManagerMenus interface on a fake audio back end and compares
 * what the manager reports with what audio.playing() lists. A test registers its assets with
 * initializeWith, plays them by id and moves playback on with step. Registration has to come
 * before play, because a manager without sounds logs an error and plays nothing. Asset lengths and
 * steps are in milliseconds, while the manager answers lengths and positions in seconds.
 */
#include "game/menus/model/soundmanager/SoundManagerMenus.hpp"

#include <gtest/gtest.h>

#include "support/FakeAudio.hpp"
#include "sound/SoundChannelIDs.hpp"
#include "support/FakeAudioClock.hpp"
#include "support/SoundFixtures.hpp"

namespace quintavo {
namespace {

class SoundManagerMenusTest : public ::testing::Test {
protected:
    SoundAssetVO asset(const std::string& id, const std::string& channel, double lengthMs = 1000) {
        return {id, channel, audio.makeSound(lengthMs)};
    }
    void step(double ms) { test::stepAudio(audio, ms); }

    // Members are destroyed in reverse order, so the manager goes first, while the audio and the
    // log still exist.
    test::RecordedLogging log;
    test::FakeAudio audio;
    std::shared_ptr<ISoundManagerMenus> sounds = std::make_shared<SoundManagerMenus>();
};

TEST_F(SoundManagerMenusTest, ASecondInitializationReplacesTheFirstSetOfSounds) {
    sounds->initializeWith({}, {asset("buttonClick", SoundChannelIDs::SFX, 300)});
    sounds->play({"buttonClick"});
    ASSERT_EQ(audio.playing().size(), 1u);

    // No time is stepped since the play, so an empty playing list can only come from the stop, not
    // from the 300 ms running out.
    sounds->initializeWith({}, {asset("gameOver", SoundChannelIDs::SFX, 2500)});
    EXPECT_TRUE(audio.playing().empty()) << "the first set was stopped";
    EXPECT_EQ(sounds->getSoundLength("buttonClick"), 0);
    EXPECT_DOUBLE_EQ(sounds->getSoundLength("gameOver"), 2.5);
    EXPECT_EQ(sounds->volume(), 1);
}

TEST_F(SoundManagerMenusTest, RegistersEachSoundWithItsChannelAndTheModulesVolumeSettings) {
    const pugi::xml_document assets = test::loadSoundAssetsFixture();
    sounds->initializeWith(test::menusSoundTransforms(assets),
                           {asset("voice_go1", SoundChannelIDs::VOICE), asset("voice_go2", SoundChannelIDs::VOICE),
                            asset("ambiance", SoundChannelIDs::AMBIANCE, 100)});
    sounds->play({"voice_go1"});
    // The second voice is turned away rather than queued or swapped in: voice_go1 keeps the
    // channel.
    sounds->play({"voice_go2"});
    EXPECT_TRUE(sounds->soundIsPlaying("voice_go1"));
    EXPECT_FALSE(sounds->soundIsPlaying("voice_go2")) << "the voice channel holds one sound";
    EXPECT_DOUBLE_EQ(audio.playing().at(0).volume, 0.8);

    sounds->play({"ambiance"});
    EXPECT_DOUBLE_EQ(audio.playing().at(1).volume, 1) << "a sound without settings plays at the master volume";
    // 1000 ms is exactly the default length of voice_go1, which therefore ends here, and ten times
    // the length of ambiance, which goes on.
    step(1000);
    EXPECT_TRUE(sounds->soundIsPlaying("ambiance")) << "it loops";
    EXPECT_FALSE(sounds->soundIsPlaying("voice_go1"));
}

TEST_F(SoundManagerMenusTest, ForwardsPlaysEndCallsVolumeSleepAndStops) {
    sounds->initializeWith({}, {asset("achievementUnlocked", SoundChannelIDs::SFX),
                                asset("voice_achievementUnlocked1", SoundChannelIDs::VOICE, 2000)});
    int ends = 0;
    sounds->play({"achievementUnlocked"}, std::nullopt, 2, true, [&](const CallbackParams&) { ++ends; });
    sounds->play({"voice_achievementUnlocked1"});
    // One playing id is enough for true; the unregistered "other" does not spoil the answer.
    EXPECT_TRUE(sounds->soundsArePlaying({"other", "voice_achievementUnlocked1"}));
    sounds->setVolume(0);
    EXPECT_EQ(sounds->volume(), 0);
    EXPECT_EQ(audio.playing().at(0).volume, 0);

    step(500);
    sounds->sleep();
    // A sleeping sound still counts as playing and keeps its position: 500 ms stepped reads as 0.5
    // s.
    EXPECT_TRUE(sounds->soundIsReallyPlaying("achievementUnlocked"));
    EXPECT_DOUBLE_EQ(sounds->getSoundPosition("achievementUnlocked"), 0.5);
    sounds->wakeup();
    step(1500);
    // 500 + 1500 = 2000 ms are two lengths of the sound, yet the end call has run once, not once
    // per length.
    EXPECT_EQ(ends, 1);

    sounds->stopSounds({"achievementUnlocked", "voice_achievementUnlocked1"});
    EXPECT_FALSE(sounds->soundsArePlaying({"achievementUnlocked", "voice_achievementUnlocked1"}));
    sounds->play({"achievementUnlocked"});
    sounds->stopAllSounds();
    EXPECT_TRUE(audio.playing().empty());
}

TEST_F(SoundManagerMenusTest, ASoundThatFailedToLoadIsLoggedAndLeftOut) {
    // The null sound comes first in the list, which shows that skipping it does not end the
    // registration of those after it.
    sounds->initializeWith({}, {{"marbleShot", SoundChannelIDs::SFX, nullptr}, asset("marbleFail", SoundChannelIDs::SFX)});
    EXPECT_TRUE(log.has("[SoundManagerMenus] [ERROR] Sound 'marbleShot' has no decoded sound; it is not registered"));
    sounds->play({"marbleShot"});
    sounds->play({"marbleFail"});
    EXPECT_FALSE(sounds->soundIsPlaying("marbleShot"));
    EXPECT_TRUE(sounds->soundIsPlaying("marbleFail"));
}

TEST_F(SoundManagerMenusTest, WithoutSoundsCleanupDoesNothingAndCallsAreLogged) {
    sounds->cleanup();
    sounds->initializeWith({}, {asset("hit1", SoundChannelIDs::SFX)});
    sounds->play({"hit1"});
    sounds->cleanup();
    sounds->cleanup();
    EXPECT_TRUE(audio.playing().empty());

    sounds->play({"hit1"});
    // Without sounds the queries give neutral answers, false and 0, instead of throwing.
    EXPECT_FALSE(sounds->soundIsPlaying("hit1"));
    EXPECT_EQ(sounds->getSoundLength("hit1"), 0);
    sounds->sleep();
    EXPECT_TRUE(log.has("[SoundManagerMenus] [ERROR] Unable to play: no sounds are registered"));
    EXPECT_TRUE(log.has("[SoundManagerMenus] [ERROR] Unable to sleep: no sounds are registered"));
}

TEST_F(SoundManagerMenusTest, AnEndCallMayCleanUpTheSounds) {
    sounds->initializeWith({}, {asset("levelComplete", SoundChannelIDs::SFX, 100)});
    bool ran = false;
    sounds->play({"levelComplete"}, std::nullopt, 0, true, [&](const CallbackParams&) {
        ran = true;
        // The sounds are torn down while the end call of one of them is still running, so the
        // manager must not need that sound once the call returns.
        sounds->cleanup();
    });
    step(100);
    EXPECT_TRUE(ran);
    EXPECT_EQ(sounds->getSoundLength("levelComplete"), 0);
}

}  // namespace
}  // namespace quintavo
