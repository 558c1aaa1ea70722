/*
 * Plays a sound as a chain of single passes, each on its own mixer channel. play and resume open a
 * channel through startPass; its end listener leads to onPassEnd, which counts the pass and either
 * starts the next one or reports completion. pause, stop and resetForReuse close the channel
 * through endPass.
 */
#include "sound/SoundKV.hpp"

#include <cmath>

#include "helpers/MathHelpers.hpp"

namespace quintavo {

void SoundKV::init(std::shared_ptr<platform::IAudioSound> sound, const std::string& id, const std::string& channelID,
                   SoundCallback callback, double volume) {
    _sound = std::move(sound);
    _id = id;
    _channelID = channelID;
    _callback = std::move(callback);
    setVolume(volume);
}

// A paused sound still counts as playing: pause sets both flags, and stopped is the opposite of
// playing alone.
void SoundKV::setState(bool playing, bool paused) {
    _isPlaying = playing;
    _isPaused = paused;
    _isStopped = !playing;
}

bool SoundKV::play(int loops) {
    // stop sends no event, so a restart is heard of only through the new start or its failure.
    if (_isPlaying) stop();
    _loops = loops;
    _loopCount = 0;
    _keptPosition = 0;
    if (!startPass()) {
        setState(false, false);
        notify(EVENT_ERROR_STARTING);
        return false;
    }
    setState(true, false);
    notify(EVENT_STARTED);
    return true;
}

void SoundKV::pause() {
    if (!_isPlaying || _isPaused) return;
    // Read before endPass drops the channel; without a channel the sound resumes from 0.
    _keptPosition = _channel ? _channel->position() : 0;
    endPass();
    setState(true, true);
}

bool SoundKV::resume() {
    if (!_isPaused) return false;
    if (!startPass()) {
        notify(EVENT_ERROR_STARTING);  // stays paused
        return false;
    }
    // No started event is sent, and _loopCount is kept, so only the passes still due are played.
    setState(true, false);
    return true;
}

void SoundKV::stop() {
    if (!_isPlaying) return;
    endPass();
    setState(false, false);
    _keptPosition = 0;
    _loops = 0;
}

void SoundKV::setVolume(double value) {
    _volume = value;
    if (_channel) _channel->setVolume(value);
}

double SoundKV::length() const { return _sound ? _sound->length() / 1000 : 0; }

double SoundKV::currentAmplitude() const {
    if (!_channel) return 0;
    return (_channel->leftPeak() + _channel->rightPeak()) * 0.5;
}

void SoundKV::setMaxPeak(double value) {
    // A peak that is not a number would compare false everywhere; it reads as none.
    _maxPeak = std::isnan(value) ? 0 : MathHelpers::clamp(value, 0, 2147483647);
}

double SoundKV::position() const {
    double ms = 0;
    if (_isPaused) ms = _keptPosition;
    else if (_isPlaying && _channel) ms = _channel->position();
    return std::isnan(ms) ? 0 : ms / 1000;
}

// The volume and the peak limit survive a reset; init sets the volume again but not the peak.
void SoundKV::resetForReuse() {
    endPass();
    _sound.reset();
    _id.clear();
    _channelID.clear();
    _callback = nullptr;
    setState(false, false);
    _keptPosition = 0;
    _loops = 0;
    _loopCount = 0;
}

void SoundKV::destroy() { resetForReuse(); }

bool SoundKV::startPass() {
    if (!_sound) return false;
    // Asks for a single pass, since repeats are counted in onPassEnd.
    auto channel = _sound->play(_keptPosition, _volume, 1);
    if (!channel) return false;
    // The channel is owned here, so the listener never outlives this sound.
    channel->setEndListener([this] { onPassEnd(); });
    _channel = std::move(channel);
    return true;
}

void SoundKV::endPass() {
    if (!_channel) return;
    // The listener goes first, so that stopping the channel cannot lead to onPassEnd and start
    // another pass.
    _channel->setEndListener(nullptr);
    _channel->stop();
    _channel.reset();
}

void SoundKV::onPassEnd() {
    endPass();
    ++_loopCount;
    // With _loops at 3 the count reaches 1, 2 and 3, so two passes follow the first; with 0 or 1
    // the first pass completes the sound.
    if (_loopCount >= _loops) {
        setState(false, false);
        notify(EVENT_COMPLETE);
        return;
    }
    _keptPosition = 0;
    // On failure the sound stays playing without a channel until something stops it.
    if (!startPass()) notify(EVENT_ERROR_STARTING);
}

void SoundKV::notify(const char* event) {
    const SoundCallback callback = _callback;  // a copy: the callback may replace or drop it
    if (callback) callback(*this, event);
}

}  // namespace quintavo
