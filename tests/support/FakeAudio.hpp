#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudio.hpp"

namespace quintavo::test {

class FakeMixer;

// The audio back end of the tests and their headless driver: sounds have set lengths and levels and
// play on a manual clock. advance() moves the clock and queues the end of every pass whose time is
// up; pump() then delivers the end notices, as the real back end does between frames.
class FakeAudio final : public platform::IAudio {
public:
    // What one start of a pass on a mixer channel asked for.
    struct PassRecord {
        const platform::IAudioSound* sound;
        double fromMs;
        int32_t passes;
        double volume;
    };

    FakeAudio();
    ~FakeAudio() override;

    // Only data and paths given a length below decode; anything else is reported as unreadable.
    platform::AudioDecodeResult decode(std::span<const uint8_t> bytes) override;
    platform::AudioDecodeResult load(const std::string& path) override;
    void pump() override;

    std::shared_ptr<platform::IAudioSound> makeSound(double lengthMs, double leftPeak = 0, double rightPeak = 0);
    void setDataLength(const std::string& bytes, double lengthMs);
    void setFileLength(const std::string& path, double lengthMs);

    // How many passes may play at once (16 by default); a start beyond it gets no channel.
    void setChannelLimit(int limit);
    void advance(double ms);
    double now() const;

    // The passes that play now, in the order they started, and every start since construction.
    std::vector<PassRecord> playing() const;
    const std::vector<PassRecord>& starts() const;

private:
    platform::AudioDecodeResult lookUp(const std::map<std::string, double>& lengths, const std::string& key);

    std::shared_ptr<FakeMixer> _mixer;
    std::map<std::string, double> _dataLengths;
    std::map<std::string, double> _fileLengths;
};

}  // namespace quintavo::test
