#pragma once

#include <memory>

#include "platform/audio/IAudioSound.hpp"

namespace quintavo::platform {

class AudioMixerBase;

// A decoded sound of one of the mixers; the back end keeps its own data in a derived class.
class MixerSound : public IAudioSound, public std::enable_shared_from_this<MixerSound> {
public:
    double length() const override { return _lengthMs; }
    std::unique_ptr<IAudioChannel> play(double startMs, double volume, int32_t passes = 1) override;

protected:
    MixerSound(std::shared_ptr<AudioMixerBase> mixer, double lengthMs);

private:
    std::shared_ptr<AudioMixerBase> _mixer;
    double _lengthMs;
};

}  // namespace quintavo::platform
