#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/IAudioChannel.hpp"
#include "sound/ISoundKV.hpp"

namespace quintavo {

// A sound that plays a given number of passes (each a platform pass on a mixer channel), pauses by
// keeping its position and ending the pass, and resumes with a pass from there. The callback always
// comes last in an operation, so it may stop, reset or destroy the sound.
class SoundKV final : public ISoundKV {
public:
    static constexpr const char* EVENT_ERROR_STARTING = "SoundKV_ErrorStarting";
    static constexpr const char* EVENT_STARTED = "SoundKV_Started";
    static constexpr const char* EVENT_COMPLETE = "SoundKV_Complete";

    SoundKV() = default;
    ~SoundKV() override = default;
    SoundKV(const SoundKV&) = delete;
    SoundKV& operator=(const SoundKV&) = delete;

    void init(std::shared_ptr<platform::IAudioSound> sound, const std::string& id, const std::string& channelID,
              SoundCallback callback = nullptr, double volume = 1) override;

    // 0 and 1 play one pass, n above 1 plays n passes.
    bool play(int loops = 1) override;
    void pause() override;
    bool resume() override;
    void stop() override;
    bool isPlaying() const override { return _isPlaying; }
    bool isPaused() const override { return _isPaused; }
    bool isStopped() const override { return _isStopped; }

    double volume() const override { return _volume; }
    void setVolume(double value) override;
    void setCallback(SoundCallback callback) override { _callback = std::move(callback); }
    double length() const override;
    const std::string& ID() const override { return _id; }
    const std::string& channelID() const override { return _channelID; }
    double currentAmplitude() const override;
    double maxPeak() const override { return _maxPeak; }
    void setMaxPeak(double value) override;
    double position() const override;

    void resetForReuse() override;
    void destroy() override;

private:
    void setState(bool playing, bool paused);
    bool startPass();
    void endPass();
    void onPassEnd();
    void notify(const char* event);

    std::shared_ptr<platform::IAudioSound> _sound;
    std::string _id;
    std::string _channelID;
    SoundCallback _callback;
    double _volume = 1;
    std::unique_ptr<platform::IAudioChannel> _channel;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isStopped = true;
    double _keptPosition = 0;  // milliseconds: where the next pass starts
    int32_t _loops = 0;
    int32_t _loopCount = 0;
    double _maxPeak = 1;
};

}  // namespace quintavo
