#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/IAudioChannel.hpp"

namespace quintavo::platform {

// A sound decoded into memory, ready to play on any free mixer channel.
class IAudioSound {
public:
    virtual ~IAudioSound() = default;

    // Milliseconds.
    virtual double length() const = 0;
    // Plays `passes` passes in a row (at least one): the first from startMs, every later one from 0,
    // with one end notice after the last. Returns nullptr when no mixer channel is free.
    virtual std::unique_ptr<IAudioChannel> play(double startMs, double volume, int32_t passes = 1) = 0;
};

}  // namespace quintavo::platform
