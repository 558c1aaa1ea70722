#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/IAudioChannel.hpp"

namespace quintavo::platform {

class MixerPass;
class MixerSound;

// What both mixers share: which pass holds which mixer channel (a "slot"), the generation of every
// start on a slot, and the turning of finished-slot notices into end notices on the main thread. A
// notice whose generation is not its slot's current one belongs to a pass that was stopped or
// replaced since, and is dropped. A first pass that starts inside the sound is played on its own and
// the remaining whole passes are started when it ends, so a back end plays either whole passes from
// the start or one pass from a position.
class AudioMixerBase : public std::enable_shared_from_this<AudioMixerBase> {
public:
    struct Notice {
        int slot;
        uint64_t generation;
    };

    virtual ~AudioMixerBase() = default;
    AudioMixerBase(const AudioMixerBase&) = delete;
    AudioMixerBase& operator=(const AudioMixerBase&) = delete;

    // nullptr when every slot is taken or the back end cannot play.
    std::unique_ptr<IAudioChannel> startPass(const std::shared_ptr<const MixerSound>& sound, double startMs,
                                             double volume, int32_t passes);
    void pump();

    // Used by the passes.
    void release(MixerPass& pass);
    void applyVolume(const MixerPass& pass);
    virtual double nowMs() const = 0;
    // Left and right levels, 0 to 1, of the sound at full volume around a position.
    virtual std::pair<double, double> peaksAt(const MixerSound& sound, double positionMs) const = 0;

protected:
    explicit AudioMixerBase(int slotCount);

    // Plays `passes` whole passes (fromMs is then 0) or one pass from fromMs on the slot, at a volume
    // of 0 to 1; the end must later come back from takeFinished with this generation. Whatever played
    // on the slot before is halted first. False when the back end cannot play.
    virtual bool playOnSlot(int slot, uint64_t generation, const MixerSound& sound, double fromMs, int32_t passes,
                            double volume) = 0;
    virtual void haltSlot(int slot) = 0;
    virtual void setSlotVolume(int slot, double volume) = 0;
    // The finished-slot notices since the last call, oldest first.
    virtual std::vector<Notice> takeFinished() = 0;

private:
    bool begin(MixerPass& pass, int slot, double fromMs, int32_t passes);

    std::vector<MixerPass*> _slots;  // not owning: a pass leaves its slot when it stops or dies
    std::vector<Notice> _immediate;  // ends of passes that had nothing left to play
    uint64_t _lastGeneration = 0;
};

}  // namespace quintavo::platform
