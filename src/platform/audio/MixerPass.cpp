/*
 * Answers for a pass from the mixer's clock while it holds a slot, and afterwards from the saved
 * position with silent levels.
 */
#include "platform/audio/MixerPass.hpp"

#include "platform/audio/AudioMixerBase.hpp"
#include "platform/audio/MixerSound.hpp"

namespace quintavo::platform {

MixerPass::MixerPass(std::shared_ptr<AudioMixerBase> mixer, std::shared_ptr<const MixerSound> sound,
                     PassTiming timing, double volume, double startedAtMs)
    : _mixer(std::move(mixer)), _sound(std::move(sound)), _timing(timing), _volume(volume), _startedAtMs(startedAtMs) {}

MixerPass::~MixerPass() { stop(); }

// Release ignores a pass without a slot, so this may be called again, also by the destructor after
// a normal end.
void MixerPass::stop() {
    _listener = nullptr;
    _mixer->release(*this);
}

void MixerPass::setVolume(double volume) {
    // Kept as given; volume() clamps it on each read.
    _volume = volume;
    _mixer->applyVolume(*this);
}

double MixerPass::position() const {
    if (_slot < 0) return _positionWhenLeft;
    return _timing.positionAt(_mixer->nowMs() - _startedAtMs);
}

double MixerPass::leftPeak() const {
    if (_slot < 0) return 0;
    return _mixer->peaksAt(*_sound, position()).first * volume();
}

double MixerPass::rightPeak() const {
    if (_slot < 0) return 0;
    return _mixer->peaksAt(*_sound, position()).second * volume();
}

}  // namespace quintavo::platform
