/*
 * Starts passes through the shared mixer, handing over a shared reference to itself, so a sound
 * must be owned by a shared_ptr.
 */
#include "platform/audio/MixerSound.hpp"

#include "platform/audio/AudioMixerBase.hpp"

namespace quintavo::platform {

MixerSound::MixerSound(std::shared_ptr<AudioMixerBase> mixer, double lengthMs)
    : _mixer(std::move(mixer)), _lengthMs(lengthMs) {}

std::unique_ptr<IAudioChannel> MixerSound::play(double startMs, double volume, int32_t passes) {
    return _mixer->startPass(shared_from_this(), startMs, volume, passes);
}

}  // namespace quintavo::platform
