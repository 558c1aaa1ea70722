#pragma once

#include <memory>
#include <string>

#include "platform/audio/IAudio.hpp"

namespace quintavo::platform {

class SdlMixer;

// The audio back end on SDL2_mixer: every sound is a chunk decoded into memory in the device's
// format (44.1 kHz, 16-bit stereo), every pass plays on one of 16 mixer channels. SDL_mixer reports
// the end of a channel on the audio thread; that report only queues the channel and the generation
// of its pass, and pump() turns the queue into end notices on the main thread.
class SdlMixerAudio final : public IAudio {
public:
    // Opens the audio device. nullptr, with the reason in `error`, when SDL cannot open one or
    // another SdlMixerAudio holds it (SDL_mixer has one device per process).
    static std::unique_ptr<SdlMixerAudio> create(std::string& error);
    ~SdlMixerAudio() override;

    AudioDecodeResult decode(std::span<const uint8_t> bytes) override;
    AudioDecodeResult load(const std::string& path) override;
    void pump() override;

private:
    explicit SdlMixerAudio(std::shared_ptr<SdlMixer> mixer);

    std::shared_ptr<SdlMixer> _mixer;
};

}  // namespace quintavo::platform
