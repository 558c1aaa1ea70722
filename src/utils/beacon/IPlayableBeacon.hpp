/*
 * The playback controls of a clock, kept apart from the registration of its subscribers.
 */
#pragma once

namespace quintavo {

class IPlayableBeacon {
public:
    virtual ~IPlayableBeacon() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void unpause() = 0;
};

}  // namespace quintavo
