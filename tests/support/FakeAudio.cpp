/*
 * Plays sounds on a hand-moved clock by keeping, for each busy mixer slot, the time at which its
 * pass ends. FakeAudio makes sounds that share one FakeMixer and hands the clock, limit and record
 * calls on to it. Moving the clock takes due passes out of the running map and queues their end
 * notices until takeFinished() empties the queue. Decoding reads no audio: the bytes or the path
 * are a key into a table of lengths filled beforehand.
 */
#include "support/FakeAudio.hpp"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioMixerBase.hpp"
#include "platform/audio/MixerSound.hpp"

namespace quintavo::test {

using platform::AudioDecodeResult;
using platform::AudioMixerBase;
using platform::IAudioSound;
using platform::MixerSound;

namespace {

constexpr int kSlots = 16;

class FakeSound final : public MixerSound {
public:
    FakeSound(std::shared_ptr<AudioMixerBase> mixer, double lengthMs, double leftPeak, double rightPeak)
        : MixerSound(std::move(mixer), lengthMs), peaks(leftPeak, rightPeak) {}

    std::pair<double, double> peaks;
};

}  // namespace

class FakeMixer final : public AudioMixerBase {
public:
    FakeMixer() : AudioMixerBase(kSlots) {}

    double nowMs() const override { return now; }
    // The levels hold for the whole sound, so the second argument is ignored. The cast needs a
    // FakeSound, which is what makeSound() makes.
    std::pair<double, double> peaksAt(const MixerSound& sound, double) const override {
        return static_cast<const FakeSound&>(sound).peaks;
    }

    void advance(double ms) {
        // A negative step counts as zero, so the clock never runs backwards.
        now += std::max(0.0, ms);
        std::vector<std::pair<int, Running>> due;
        for (auto it = running.begin(); it != running.end();) {
            if (it->second.endsAtMs <= now) {
                due.emplace_back(*it);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        // The map yields slot order, but notices go out by end time, with ties left in slot order.
        // If slot 0 is due at 50 and slot 1 at 30, advance(60) from 0 queues slot 1 first.
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.second.endsAtMs < b.second.endsAtMs; });
        for (const auto& [slot, run] : due) finished.push_back({slot, run.generation});
    }

    std::vector<FakeAudio::PassRecord> playing() const {
        std::vector<std::pair<uint64_t, FakeAudio::PassRecord>> ordered;
        for (const auto& [slot, run] : running) ordered.emplace_back(run.generation, run.record);
        // Start order comes from the generations, which must grow with every start; slot numbers
        // can't give it, as slots are reused.
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<FakeAudio::PassRecord> records;
        for (auto& [generation, record] : ordered) records.push_back(record);
        return records;
    }

    double now = 0;
    int limit = kSlots;
    std::vector<FakeAudio::PassRecord> starts;

protected:
    bool playOnSlot(int slot, uint64_t generation, const MixerSound& sound, double fromMs, int32_t passes,
                    double volume) override {
        // The old pass on this slot goes first so that it doesn't count against the limit: with a
        // limit of 1, a busy slot can still be restarted. A refused start has then ended the old
        // pass and leaves no entry in starts.
        haltSlot(slot);
        if (static_cast<int>(running.size()) >= limit) return false;
        const FakeAudio::PassRecord record{&sound, fromMs, passes, volume};
        starts.push_back(record);
        // Only the first pass is shortened by the offset. At clock 0, a 1000 ms sound from 250
        // with 3 passes ends at 750 + 2000 = 2750.
        const double endsAt = now + (sound.length() - fromMs) + (passes - 1) * sound.length();
        running[slot] = Running{generation, endsAt, record};
        return true;
    }
    // A pass halted while it runs queues no end notice.
    void haltSlot(int slot) override { running.erase(slot); }
    void setSlotVolume(int slot, double volume) override {
        // The copy in starts keeps the volume asked for at the start.
        if (auto it = running.find(slot); it != running.end()) it->second.record.volume = volume;
    }
    std::vector<Notice> takeFinished() override { return std::exchange(finished, {}); }

private:
    struct Running {
        uint64_t generation;
        double endsAtMs;
        FakeAudio::PassRecord record;
    };
    std::map<int, Running> running;
    std::vector<Notice> finished;
};

FakeAudio::FakeAudio() : _mixer(std::make_shared<FakeMixer>()) {}

FakeAudio::~FakeAudio() = default;

AudioDecodeResult FakeAudio::decode(std::span<const uint8_t> bytes) {
    return lookUp(_dataLengths, std::string(bytes.begin(), bytes.end()));
}

AudioDecodeResult FakeAudio::load(const std::string& path) {
    AudioDecodeResult result = lookUp(_fileLengths, path);
    if (!result) result.error += " (" + path + ")";
    return result;
}

AudioDecodeResult FakeAudio::lookUp(const std::map<std::string, double>& lengths, const std::string& key) {
    const auto it = lengths.find(key);
    // An empty key fails even when a length was set for it.
    if (key.empty() || it == lengths.end()) return {nullptr, "Unable to decode the sound: unknown data"};
    return {makeSound(it->second), {}};
}

void FakeAudio::pump() { _mixer->pump(); }

std::shared_ptr<IAudioSound> FakeAudio::makeSound(double lengthMs, double leftPeak, double rightPeak) {
    return std::make_shared<FakeSound>(_mixer, lengthMs, leftPeak, rightPeak);
}

void FakeAudio::setDataLength(const std::string& bytes, double lengthMs) { _dataLengths[bytes] = lengthMs; }

void FakeAudio::setFileLength(const std::string& path, double lengthMs) { _fileLengths[path] = lengthMs; }

void FakeAudio::setChannelLimit(int limit) { _mixer->limit = limit; }

void FakeAudio::advance(double ms) { _mixer->advance(ms); }

double FakeAudio::now() const { return _mixer->now; }

std::vector<FakeAudio::PassRecord> FakeAudio::playing() const { return _mixer->playing(); }

const std::vector<FakeAudio::PassRecord>& FakeAudio::starts() const { return _mixer->starts; }

}  // namespace quintavo::test
