#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/AudioDecodeResult.hpp"

namespace quintavo::platform {

// The audio back end: decodes sounds and delivers the end notices of their passes on the main
// thread. Sounds and channels keep what they need of the back end alive, so they may outlive it.
class IAudio {
public:
    virtual ~IAudio() = default;

    // WAV, MP3 and the other formats the back end knows; empty or unreadable data gives an error.
    virtual AudioDecodeResult decode(std::span<const uint8_t> bytes) = 0;
    virtual AudioDecodeResult load(const std::string& path) = 0;
    // Called by the main loop once per turn: calls the end listeners of the passes that ended since
    // the last call, in the order they ended.
    virtual void pump() = 0;
};

}  // namespace quintavo::platform
