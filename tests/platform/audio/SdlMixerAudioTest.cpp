/*
 * Plays short generated tones through the SDL mixer back end and checks what a caller sees of
 * them: length, peaks, position, end notices and error texts. A test decodes WAV bytes into a
 * sound, plays it to get a channel, sets an end listener and then pumps the back end until the
 * notice arrives. The fixture opens one device per test, and sounds and channels share that
 * device, so it stays open until the last of them is gone.
 */
#include "platform/audio/SdlMixerAudio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace quintavo::platform {
namespace {

// A mono 16-bit WAV file of a 440 Hz sine at half amplitude, made in memory.
std::vector<uint8_t> sineWav(int durationMs, int rate = 22050) {
    // The product comes before the division, so 120 ms at 22050 gives 2646000 / 1000 = 2646 frames
    // and 5292 data bytes. In 32 bits it holds for about 194 seconds at this rate.
    const uint32_t frames = static_cast<uint32_t>(rate) * static_cast<uint32_t>(durationMs) / 1000;
    const uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // Copies raw bytes, so the numbers go out in the host's byte order. WAV fields are
    // little-endian, so the header is right on a little-endian host.
    auto put = [&out](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    auto u32 = [&put](uint32_t v) { put(&v, 4); };
    auto u16 = [&put](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // samples.
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    put("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        // 16383 is half of the 16-bit maximum of 32767, which is why the peak checks expect 0.5.
        const auto sample = static_cast<int16_t>(std::lround(16383 * std::sin(2 * M_PI * 440 * i / rate)));
        u16(static_cast<uint16_t>(sample));
    }
    return out;
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it; so does a plain run of the program
        std::string error;
        audio = SdlMixerAudio::create(error);
        ASSERT_TRUE(audio) << error;
    }

    // Pumps until `done` or two seconds of real time have passed.
    template <typename Done>
    void pumpUntil(Done done) {
        // Running out of time is not a failure here; the caller has to check its own count
        // afterwards.
        const Uint64 until = SDL_GetTicks64() + 2000;
        while (!done() && SDL_GetTicks64() < until) {
            audio->pump();
            SDL_Delay(5);
        }
    }

    std::unique_ptr<SdlMixerAudio> audio;
};

TEST_F(SdlMixerAudioTest, PlaysAGeneratedSoundToItsEndNoticeThroughPump) {
    const auto wav = sineWav(120);
    AudioDecodeResult decoded = audio->decode(wav);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_NEAR(decoded.sound->length(), 120, 1);

    auto channel = decoded.sound->play(0, 1);
    ASSERT_TRUE(channel);
    int ends = 0;
    channel->setEndListener([&ends] { ++ends; });
    // A half-amplitude sine on both sides of the stereo output.
    EXPECT_NEAR(channel->leftPeak(), 0.5, 0.02);
    EXPECT_NEAR(channel->rightPeak(), 0.5, 0.02);
    // The reported peak follows the volume: 0.5 of the tone times 0.5 is 0.25.
    channel->setVolume(0.5);
    EXPECT_NEAR(channel->leftPeak(), 0.25, 0.01);

    pumpUntil([&] { return ends > 0; });
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(channel->position(), 120, 30);
    EXPECT_EQ(channel->leftPeak(), 0);
    // Gives a surplus second notice time to show up before the count is checked again.
    SDL_Delay(50);
    audio->pump();
    EXPECT_EQ(ends, 1) << "one notice per run of passes";
}

TEST_F(SdlMixerAudioTest, ARunFromAPositionEndsOnceAfterAllItsPasses) {
    AudioDecodeResult decoded = audio->decode(sineWav(60));
    ASSERT_TRUE(decoded) << decoded.error;
    auto channel = decoded.sound->play(30, 1, 3);
    ASSERT_TRUE(channel);
    int ends = 0;
    channel->setEndListener([&ends] { ++ends; });
    const Uint64 started = SDL_GetTicks64();
    pumpUntil([&] { return ends > 0; });
    EXPECT_EQ(ends, 1);
    // 150 ms of sound: the rest of the first pass and two whole ones; the mixer works one buffer ahead.
    EXPECT_GE(SDL_GetTicks64() - started, 120u);
}

TEST_F(SdlMixerAudioTest, AStoppedOrReplacedPassSendsNoNotice) {
    AudioDecodeResult decoded = audio->decode(sineWav(40));
    ASSERT_TRUE(decoded) << decoded.error;
    int stoppedEnds = 0;
    auto stopped = decoded.sound->play(0, 1);
    stopped->setEndListener([&] { ++stoppedEnds; });
    stopped->stop();
    // The replacing pass takes the same mixer channel; its own end still arrives.
    int laterEnds = 0;
    auto later = decoded.sound->play(0, 1);
    later->setEndListener([&] { ++laterEnds; });
    pumpUntil([&] { return laterEnds > 0; });
    EXPECT_EQ(laterEnds, 1);
    // Checked after the later pass has ended, so a late notice from the stopped pass would have
    // been counted by now.
    EXPECT_EQ(stoppedEnds, 0);
}

TEST_F(SdlMixerAudioTest, BadDataAndMissingFilesAreReportedNotDecoded) {
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    std::vector<uint8_t> truncated = sineWav(50);
    // Twenty bytes end just after the size of the format chunk, before any of its fields.
    truncated.resize(20);
    for (const auto& bytes : {std::vector<uint8_t>{}, garbage, truncated}) {
        AudioDecodeResult result = audio->decode(bytes);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error, "");
    }
    AudioDecodeResult missing = audio->load("/nonexistent/folder/sound.mp3");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("/nonexistent/folder/sound.mp3"), std::string::npos);
}

TEST_F(SdlMixerAudioTest, LoadsAFileAndRefusesASecondDevice) {
    const std::string path = testing::TempDir() + "sdl_mixer_audio_test.wav";
    const auto wav = sineWav(30);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
    AudioDecodeResult loaded = audio->load(path);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_NEAR(loaded.sound->length(), 30, 1);
    std::remove(path.c_str());

    std::string error;
    // The fixture still holds the device, so a second back end is refused with an error text.
    EXPECT_FALSE(SdlMixerAudio::create(error));
    EXPECT_NE(error, "");
}

TEST_F(SdlMixerAudioTest, SoundsAndPassesOutliveTheBackEnd) {
    AudioDecodeResult decoded = audio->decode(sineWav(30));
    ASSERT_TRUE(decoded);
    auto channel = decoded.sound->play(0, 1);
    // The back end goes first on purpose: the channel and the sound must keep working without it.
    audio.reset();
    EXPECT_GE(channel->position(), 0);
    channel.reset();
    decoded.sound.reset();  // the device closes here
    std::string error;
    // A new back end can open only if the old device was really released.
    EXPECT_TRUE(SdlMixerAudio::create(error)) << error;
}

}  // namespace
}  // namespace quintavo::platform
