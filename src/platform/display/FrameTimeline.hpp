#pragma once

#include <vector>

namespace quintavo::platform {

// The timing of a frame clip: one duration per frame (1/fps by default), a current time and
// frame, looping and playing flags. A frame boundary is passed only when the time is strictly
// beyond it, so at exactly the end of the last frame the timeline stays there.
class FrameTimeline {
public:
    // What the timeline tells the clip that owns it while it advances.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void showFrame(int frame) = 0;
        virtual bool hasCompleteListener() const = 0;
        virtual void complete() = 0;
    };

    // A looping timeline with a complete listener reports at most this many completions in one
    // advance; the whole runs beyond are skipped, so an advance is bounded whatever the numbers.
    static constexpr int MAX_COMPLETES_PER_ADVANCE = 100;

    // Throws std::invalid_argument "Invalid fps: " with the value for fps of 0 or less, one that
    // is not finite or whose frame duration is not, and for a timeline without frames.
    FrameTimeline(int numFrames, double fps);

    // Moves the time on and shows the frame reached; a time that is not a finite number above 0
    // does nothing. Past the end of the last frame: without a complete listener a looping
    // timeline wraps, carrying the time beyond the end into the new pass; otherwise it stops at
    // the end, tells the owner it completed, and a looping timeline then carries the rest into a
    // new pass from frame 0.
    void advanceTime(double seconds, Owner& owner);

    int numFrames() const { return static_cast<int>(_durations.size()); }
    int currentFrame() const { return _currentFrame; }
    // Makes `frame` current, with the time at its start. Throws std::out_of_range
    // "Invalid frame id" for a frame outside 0 to numFrames - 1.
    void setCurrentFrame(int frame);
    double fps() const { return 1.0 / _defaultDuration; }
    // Rescales every duration and the current time, so the same point of the same frame shows.
    void setFps(double fps);
    double frameDuration(int frame) const;
    // Throws std::out_of_range "Invalid frame id", std::invalid_argument for a negative duration.
    void setFrameDuration(int frame, double seconds);
    double totalTime() const { return _startTimes.back() + _durations.back(); }
    double currentTime() const { return _currentTime; }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    void play() { _playing = true; }
    void pause() { _playing = false; }
    // Pauses and goes back to frame 0 (the caller shows it).
    void stop();
    bool isPlaying() const { return _playing && (_loop || _currentTime < totalTime()); }
    bool isComplete() const { return !_loop && _currentTime >= totalTime(); }

private:
    static void checkFps(double fps);
    // The time brought back into (0, total] by whole passes.
    static double wrapped(double time, double total);
    int checkFrame(int frame) const;
    void updateStartTimes();

    std::vector<double> _durations;
    std::vector<double> _startTimes;
    double _defaultDuration;
    double _currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
};

}  // namespace quintavo::platform
