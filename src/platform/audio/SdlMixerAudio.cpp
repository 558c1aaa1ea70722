#include "platform/audio/SdlMixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/audio/AudioMixerBase.hpp"
#include "platform/audio/MixerSound.hpp"

namespace quintavo::platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kFrameBytes = 2 * kOutputChannels;  // 16-bit samples
constexpr int kMixChannels = 16;
constexpr int kPeakWindowFrames = 1024;  // about 23 ms of sound around the position

// The one piece of state that the audio thread touches. SDL_mixer calls onChannelFinished with its
// audio lock held, either on the audio thread or inside Mix_HaltChannel; the main thread therefore
// never calls SDL_mixer while it holds this mutex.
struct FinishedQueue {
    std::mutex mutex;
    bool open = false;
    std::array<uint64_t, kMixChannels> generations{};
    std::vector<AudioMixerBase::Notice> pending;
};

FinishedQueue& finishedQueue() {
    static FinishedQueue queue;
    return queue;
}

void SDLCALL onChannelFinished(int channel) {
    FinishedQueue& queue = finishedQueue();
    std::lock_guard lock(queue.mutex);
    if (!queue.open || channel < 0 || channel >= kMixChannels) return;
    queue.pending.push_back({channel, queue.generations[static_cast<size_t>(channel)]});
}

void pushNotice(int slot, uint64_t generation) {
    FinishedQueue& queue = finishedQueue();
    std::lock_guard lock(queue.mutex);
    queue.pending.push_back({slot, generation});
}

int mixVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

double chunkLengthMs(const Mix_Chunk& chunk) {
    return static_cast<double>(chunk.alen / kFrameBytes) * 1000.0 / kFrequency;
}

class SdlSound final : public MixerSound {
public:
    SdlSound(std::shared_ptr<AudioMixerBase> mixer, Mix_Chunk* chunk)
        : MixerSound(std::move(mixer), chunkLengthMs(*chunk)), _chunk(chunk) {}
    ~SdlSound() override { Mix_FreeChunk(_chunk); }
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    Mix_Chunk* chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk;  // owned
};

}  // namespace

class SdlMixer final : public AudioMixerBase {
public:
    SdlMixer() : AudioMixerBase(kMixChannels), _epoch(std::chrono::steady_clock::now()) {}
    ~SdlMixer() override;

    bool open(std::string& error);
    AudioDecodeResult decode(SDL_RWops* source);

    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _epoch).count();
    }
    std::pair<double, double> peaksAt(const MixerSound& sound, double positionMs) const override;

protected:
    bool playOnSlot(int slot, uint64_t generation, const MixerSound& sound, double fromMs, int32_t passes,
                    double volume) override;
    void haltSlot(int slot) override;
    void setSlotVolume(int slot, double volume) override { Mix_Volume(slot, mixVolume(volume)); }
    std::vector<Notice> takeFinished() override;

private:
    void freeTail(int slot);

    std::chrono::steady_clock::time_point _epoch;
    bool _opened = false;
    // A chunk that views the end of a sound's samples, for a pass that starts from a position.
    std::array<Mix_Chunk*, kMixChannels> _tails{};
};

namespace {
bool deviceTaken = false;  // main thread only
}

bool SdlMixer::open(std::string& error) {
    if (deviceTaken) {
        error = "The audio device is already open";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3);  // without it MP3 data fails to decode, which decode reports
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
        error = std::string("SDL_mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    {
        FinishedQueue& queue = finishedQueue();
        std::lock_guard lock(queue.mutex);
        queue.open = true;
        queue.generations.fill(0);
        queue.pending.clear();
        queue.pending.reserve(4 * kMixChannels);  // so the audio thread seldom allocates
    }
    Mix_ChannelFinished(onChannelFinished);
    deviceTaken = true;
    _opened = true;
    return true;
}

SdlMixer::~SdlMixer() {
    if (!_opened) return;
    {
        FinishedQueue& queue = finishedQueue();
        std::lock_guard lock(queue.mutex);
        queue.open = false;
        queue.pending.clear();
    }
    // Every pass and sound holds this mixer, so none is left; halt whatever SDL_mixer may still play.
    Mix_HaltChannel(-1);
    for (int slot = 0; slot < kMixChannels; ++slot) freeTail(slot);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

AudioDecodeResult SdlMixer::decode(SDL_RWops* source) {
    if (!source) return {nullptr, std::string("Unable to read the sound: ") + SDL_GetError()};
    // Closed here rather than by SDL_mixer: 2.6 leaves the source open when it knows no format of the data.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) return {nullptr, std::string("Unable to decode the sound: ") + Mix_GetError()};
    return {std::make_shared<SdlSound>(shared_from_this(), chunk), {}};
}

bool SdlMixer::playOnSlot(int slot, uint64_t generation, const MixerSound& sound, double fromMs, int32_t passes,
                          double volume) {
    haltSlot(slot);  // before the new generation, so a report of the old pass keeps the old one
    Mix_Chunk* chunk = static_cast<const SdlSound&>(sound).chunk();
    const Uint32 offset = static_cast<Uint32>(fromMs * kFrequency / 1000.0) * kFrameBytes;
    {
        FinishedQueue& queue = finishedQueue();
        std::lock_guard lock(queue.mutex);
        queue.generations[static_cast<size_t>(slot)] = generation;
    }
    if (offset >= chunk->alen) {  // less than one frame is left: the pass is over at once
        pushNotice(slot, generation);
        return true;
    }
    if (offset > 0) {
        chunk = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!chunk) return false;
        _tails[static_cast<size_t>(slot)] = chunk;
    }
    Mix_Volume(slot, mixVolume(volume));
    // passes - 1 repeats; a pass count of 2^31 - 1 is more than any sound will ever play
    if (Mix_PlayChannel(slot, chunk, passes - 1) < 0) {
        freeTail(slot);
        return false;
    }
    return true;
}

void SdlMixer::haltSlot(int slot) {
    Mix_HaltChannel(slot);
    freeTail(slot);
}

void SdlMixer::freeTail(int slot) {
    Mix_Chunk*& tail = _tails[static_cast<size_t>(slot)];
    if (tail) Mix_FreeChunk(tail);  // a quick-loaded chunk: frees the header only, not the samples
    tail = nullptr;
}

std::vector<AudioMixerBase::Notice> SdlMixer::takeFinished() {
    std::vector<Notice> notices;
    FinishedQueue& queue = finishedQueue();
    std::lock_guard lock(queue.mutex);
    notices.swap(queue.pending);
    queue.pending.reserve(4 * kMixChannels);
    return notices;
}

std::pair<double, double> SdlMixer::peaksAt(const MixerSound& sound, double positionMs) const {
    const Mix_Chunk* chunk = static_cast<const SdlSound&>(sound).chunk();
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const long frames = static_cast<long>(chunk->alen / kFrameBytes);
    const long first = std::clamp(static_cast<long>(positionMs * kFrequency / 1000.0), 0L, frames);
    const long last = std::min(frames, first + kPeakWindowFrames);
    int left = 0;
    int right = 0;
    for (long frame = first; frame < last; ++frame) {
        left = std::max(left, std::abs(static_cast<int>(samples[2 * frame])));
        right = std::max(right, std::abs(static_cast<int>(samples[2 * frame + 1])));
    }
    return {std::min(1.0, left / 32767.0), std::min(1.0, right / 32767.0)};
}

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::create(std::string& error) {
    auto mixer = std::make_shared<SdlMixer>();
    if (!mixer->open(error)) return nullptr;
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(std::move(mixer)));
}

SdlMixerAudio::SdlMixerAudio(std::shared_ptr<SdlMixer> mixer) : _mixer(std::move(mixer)) {}

SdlMixerAudio::~SdlMixerAudio() = default;

AudioDecodeResult SdlMixerAudio::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {nullptr, "Unable to decode the sound: no data"};
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return {nullptr, "Unable to decode the sound: too much data"};
    return _mixer->decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

AudioDecodeResult SdlMixerAudio::load(const std::string& path) {
    AudioDecodeResult result = _mixer->decode(SDL_RWFromFile(path.c_str(), "rb"));
    if (!result) result.error += " (" + path + ")";
    return result;
}

void SdlMixerAudio::pump() { _mixer->pump(); }

}  // namespace quintavo::platform
