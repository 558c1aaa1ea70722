#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/IAudioChannel.hpp"
#include "platform/audio/PassTiming.hpp"

namespace quintavo::platform {

class AudioMixerBase;
class MixerSound;

// A run of passes of a sound on one slot of a mixer; it keeps its mixer and its sound alive.
class MixerPass final : public IAudioChannel {
public:
    MixerPass(std::shared_ptr<AudioMixerBase> mixer, std::shared_ptr<const MixerSound> sound, PassTiming timing,
              double volume, double startedAtMs);
    ~MixerPass() override;
    MixerPass(const MixerPass&) = delete;
    MixerPass& operator=(const MixerPass&) = delete;

    void setEndListener(EndListener listener) override { _listener = std::move(listener); }
    void stop() override;
    void setVolume(double volume) override;
    double position() const override;
    double leftPeak() const override;
    double rightPeak() const override;

    double volume() const { return PassTiming::clampVolume(_volume); }
    const MixerSound& sound() const { return *_sound; }

private:
    friend class AudioMixerBase;

    std::shared_ptr<AudioMixerBase> _mixer;
    std::shared_ptr<const MixerSound> _sound;
    PassTiming _timing;
    double _volume;
    double _startedAtMs;
    EndListener _listener;
    int _slot = -1;  // -1 once the pass has ended or stopped
    uint64_t _generation = 0;
    int32_t _passesAfterFirst = 0;  // whole passes still to start when a first pass from a position ends
    double _positionWhenLeft = 0;
};

}  // namespace quintavo::platform
