/*
 * Hands out slots to passes and turns finished-slot notices into calls of their end listeners. A
 * start finds an empty slot and claims it under a fresh generation; pump later matches each notice
 * to its pass, then either begins the remaining passes on the same slot or releases the pass. The
 * slots hold raw pointers, so a pass must be released before it dies.
 */
#include "platform/audio/AudioMixerBase.hpp"

#include <algorithm>

#include "platform/audio/MixerPass.hpp"
#include "platform/audio/MixerSound.hpp"

namespace quintavo::platform {

AudioMixerBase::AudioMixerBase(int slotCount) : _slots(static_cast<size_t>(std::max(0, slotCount)), nullptr) {}

std::unique_ptr<IAudioChannel> AudioMixerBase::startPass(const std::shared_ptr<const MixerSound>& sound,
                                                         double startMs, double volume, int32_t passes) {
    const auto freeSlot = std::find(_slots.begin(), _slots.end(), nullptr);
    if (freeSlot == _slots.end()) return nullptr;
    const PassTiming timing(sound->length(), startMs, passes);
    auto pass = std::make_unique<MixerPass>(shared_from_this(), sound, timing, volume, nowMs());
    if (!begin(*pass, static_cast<int>(freeSlot - _slots.begin()), timing.startMs(), timing.passes())) return nullptr;
    return pass;
}

// With a length of 1000, three passes from 400 play one pass from 400 and keep two for pump; three
// passes from 1000 become two whole passes from 0.
bool AudioMixerBase::begin(MixerPass& pass, int slot, double fromMs, int32_t passes) {
    const double length = pass._timing.lengthMs();
    if (fromMs >= length && length > 0 && passes > 1) {  // nothing is left of the first pass
        fromMs = 0;
        --passes;
    }
    pass._passesAfterFirst = 0;
    if (fromMs > 0 && passes > 1) {
        pass._passesAfterFirst = passes - 1;
        passes = 1;
    }
    const uint64_t generation = ++_lastGeneration;
    // Nothing to play: the end waits for the next pump, as the caller has no channel to listen on
    // yet.
    if (fromMs >= length) {
        _immediate.push_back({slot, generation});
    } else if (!playOnSlot(slot, generation, pass.sound(), fromMs, passes, pass.volume())) {
        return false;
    }
    pass._slot = slot;
    pass._generation = generation;
    _slots[static_cast<size_t>(slot)] = &pass;
    return true;
}

void AudioMixerBase::release(MixerPass& pass) {
    if (pass._slot < 0) return;
    // Read before the slot is given up, since position() then returns this saved value.
    pass._positionWhenLeft = pass.position();
    const int slot = pass._slot;
    pass._slot = -1;
    _slots[static_cast<size_t>(slot)] = nullptr;
    haltSlot(slot);
}

void AudioMixerBase::applyVolume(const MixerPass& pass) {
    if (pass._slot >= 0) setSlotVolume(pass._slot, pass.volume());
}

void AudioMixerBase::pump() {
    const auto keepAlive = shared_from_this();  // a listener may drop the last owner of this mixer
    std::vector<Notice> notices = takeFinished();
    notices.insert(notices.end(), _immediate.begin(), _immediate.end());
    // Emptied before the listeners run, so an end queued by a listener's new start is kept for the
    // next pump.
    _immediate.clear();
    for (const Notice& notice : notices) {
        if (notice.slot < 0 || static_cast<size_t>(notice.slot) >= _slots.size()) continue;
        MixerPass* pass = _slots[static_cast<size_t>(notice.slot)];
        if (!pass || pass->_generation != notice.generation) continue;  // stopped or replaced since
        // If the remaining passes cannot start, the pass ends here and its listener is still
        // called.
        if (pass->_passesAfterFirst > 0 && begin(*pass, notice.slot, 0, pass->_passesAfterFirst)) continue;
        const IAudioChannel::EndListener listener = pass->_listener;  // a copy: the listener may drop the pass
        release(*pass);
        if (listener) listener();
    }
}

}  // namespace quintavo::platform
