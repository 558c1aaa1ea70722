/*
 * Declares a playback contract: start with a loop count, pause, resume, stop, and query the
 * current state.
 */
#pragma once

namespace quintavo {

class IPlayable {
public:
    virtual ~IPlayable() = default;
    virtual bool play(int loops = 1) = 0;
    virtual void pause() = 0;
    virtual bool resume() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isStopped() const = 0;
};

}  // namespace quintavo
