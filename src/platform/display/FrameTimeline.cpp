#include "platform/display/FrameTimeline.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quintavo::platform {

namespace {

// The value as the shortest text that reads back to it, for error messages.
std::string toText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void FrameTimeline::checkFps(double fps) {
    // A rate whose frame duration is no finite number above 0 would give a timeline of no length.
    const double duration = 1.0 / fps;
    if (!(fps > 0) || !std::isfinite(fps) || !std::isfinite(duration) || !(duration > 0)) {
        throw std::invalid_argument("Invalid fps: " + toText(fps));
    }
}

double FrameTimeline::wrapped(double time, double total) {
    // fmod is exact, so this holds for a total below the last bit of the time as well; a time
    // at a whole number of passes stays at the end of the last frame, as a single pass does.
    const double rest = std::fmod(time, total);
    return rest == 0 ? total : rest;
}

FrameTimeline::FrameTimeline(int numFrames, double fps) : _defaultDuration(0) {
    checkFps(fps);
    if (numFrames <= 0) throw std::invalid_argument("A frame timeline needs at least one frame");
    _defaultDuration = 1.0 / fps;
    _durations.assign(static_cast<size_t>(numFrames), _defaultDuration);
    _startTimes.resize(static_cast<size_t>(numFrames));
    updateStartTimes();
}

int FrameTimeline::checkFrame(int frame) const {
    if (frame < 0 || frame >= numFrames()) throw std::out_of_range("Invalid frame id");
    return frame;
}

void FrameTimeline::updateStartTimes() {
    _startTimes[0] = 0;
    for (size_t i = 1; i < _durations.size(); ++i) _startTimes[i] = _startTimes[i - 1] + _durations[i - 1];
}

void FrameTimeline::setCurrentFrame(int frame) {
    _currentFrame = checkFrame(frame);
    _currentTime = _startTimes[static_cast<size_t>(frame)];
}

void FrameTimeline::setFps(double fps) {
    checkFps(fps);
    // The factor needs the old default duration, so that is replaced only afterwards. Going from
    // 10 to 20 fps gives 0.5: a time of 0.25 s becomes 0.125 s, still in frame 2, and durations
    // set one by one keep their proportions.
    const double factor = (1.0 / fps) / _defaultDuration;
    _currentTime *= factor;
    for (double& duration : _durations) duration *= factor;
    _defaultDuration = 1.0 / fps;
    updateStartTimes();
}

double FrameTimeline::frameDuration(int frame) const { return _durations[static_cast<size_t>(checkFrame(frame))]; }

void FrameTimeline::setFrameDuration(int frame, double seconds) {
    checkFrame(frame);
    if (!(seconds >= 0)) throw std::invalid_argument("Invalid frame duration: " + toText(seconds));
    _durations[static_cast<size_t>(frame)] = seconds;
    updateStartTimes();
}

void FrameTimeline::stop() {
    _playing = false;
    setCurrentFrame(0);
}

void FrameTimeline::advanceTime(double seconds, Owner& owner) {
    if (!_playing || !(seconds > 0) || !std::isfinite(seconds)) return;
    const int last = numFrames() - 1;
    // Each pass covers at most one run through the frames; a looping timeline whose end is
    // heard makes another pass with the time left over, up to MAX_COMPLETES_PER_ADVANCE of them.
    int passes = 0;
    for (double passed = seconds; passed > 0; ++passes) {
        const int previous = _currentFrame;
        const bool listens = owner.hasCompleteListener();
        const double total = totalTime();
        double rest = 0;
        bool send = false;
        if (_loop && _currentTime >= total) {
            _currentTime = 0;
            _currentFrame = 0;
        }
        if (_currentTime < total) {
            _currentTime += passed;
            while (_currentTime > _startTimes[static_cast<size_t>(_currentFrame)] +
                                      _durations[static_cast<size_t>(_currentFrame)]) {
                if (_currentFrame != last) {
                    ++_currentFrame;
                } else if (_loop && !listens && total > 0) {
                    _currentTime = wrapped(_currentTime, total);
                    _currentFrame = 0;
                } else {
                    rest = _currentTime - total;
                    send = listens;
                    _currentTime = total;
                    break;
                }
            }
            if (_currentFrame == last && _currentTime == total) send = listens;
        }
        if (_currentFrame != previous) owner.showFrame(_currentFrame);
        if (send) owner.complete();
        // An owner that paused or stopped the clip in its complete listener ends the advance.
        passed = _loop && _playing && total > 0 ? rest : 0;
        // Beyond that many completions the whole runs left are skipped, keeping the place within the run.
        if (passes + 1 >= MAX_COMPLETES_PER_ADVANCE && passed > total) passed = wrapped(passed, total);
    }
}

}  // namespace quintavo::platform
