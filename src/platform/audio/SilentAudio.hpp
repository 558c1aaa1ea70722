#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/IAudio.hpp"

namespace quintavo::platform {

// The audio back end of a program that has no audio device: nothing can be heard, so no sound is
// made. Every decode and load reports that, and the game runs on without those sounds.
class SilentAudio final : public IAudio {
public:
    AudioDecodeResult decode(std::span<const uint8_t> bytes) override;
    AudioDecodeResult load(const std::string& path) override;
    // No sound plays, so no pass ever ends.
    void pump() override {}
};

}  // namespace quintavo::platform
