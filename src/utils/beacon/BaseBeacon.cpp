/*
 * Runs a frame clock: start and unpause attach it to a frame notice, stop and pause detach it, and
 * a notice passed to onTick hands the elapsed seconds to the subscribers in order of registration.
 * Callbacks may register, unregister or destroy the clock from inside a tick; onTick,
 * unregisterTick and destroy share _nextToCall to keep the walk right when the list changes.
 */
#include "utils/beacon/BaseBeacon.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

bool BaseBeacon::_isInitialized = false;

// The spike limit is the longest step a capped subscriber gets: at 24 frames per second it is
// 1/24, about 0.042 s, so a frame of 0.5 s still advances it by 0.042 s only.
BaseBeacon::BaseBeacon(bool reduceTimeSpikes, double nonSpikeFPS)
    : _reduceTimeSpikes(reduceTimeSpikes), _spikeLimit(1.0 / nonSpikeFPS) {
    _isInitialized = true;
}

BaseBeacon::~BaseBeacon() {
    // A clock dropped without destroy must not leave its tick handler on a living stage.
    if (const auto stage = _listenedStage.lock(); stage && _frameListener != 0) stage->removeFrameListener(_frameListener);
}

bool BaseBeacon::isInitialized() { return _isInitialized; }

platform::ListenerId BaseBeacon::registerTick(TickCallback callback, bool sendRealTime, platform::ListenerId heldHandle) {
    const auto held = std::find_if(_subscribers.begin(), _subscribers.end(),
                                   [&](const Subscriber& s) { return heldHandle != 0 && s.handle == heldHandle; });
    if (held != _subscribers.end()) return heldHandle;
    const auto handle = platform::nextListenerId();
    _subscribers.push_back({handle, std::make_shared<const TickCallback>(std::move(callback)), sendRealTime});
    return handle;
}

void BaseBeacon::unregisterTick(platform::ListenerId handle) {
    const auto found = std::find_if(_subscribers.begin(), _subscribers.end(),
                                    [&](const Subscriber& s) { return s.handle == handle; });
    if (found == _subscribers.end()) return;
    const auto index = static_cast<size_t>(found - _subscribers.begin());
    _subscribers.erase(found);
    // With A, B, C registered and B running, _nextToCall is 2. If B removes itself, index 1 is
    // below 2, so the position drops to 1, where C now stands.
    if (index < _nextToCall) --_nextToCall;
}

void BaseBeacon::destroy() {
    stop();
    _subscribers.clear();
    _nextToCall = 0;
    if (_logger) {
        // The factory may already be gone at shutdown; the clock's own state is released anyway.
        if (LoggerFactory::isInitialized()) LoggerFactory::removeLogger(_logger->name());
        _logger.reset();
    }
    _isInitialized = false;
}

// Listening changes before the state does, so a clock that cannot listen keeps its state.
void BaseBeacon::start() {
    // A paused clock is turned away too; it continues through unpause.
    if (_state != STATE_STOPPED) {
        if (_logger) _logger->debug("Current state isn't stopped. Couldn't start");
        return;
    }
    setListeners(true);
    _state = STATE_PLAYING;
}

void BaseBeacon::stop() {
    setListeners(false);
    _state = STATE_STOPPED;
}

void BaseBeacon::pause() {
    setListeners(false);
    _state = STATE_PAUSED;
}

void BaseBeacon::unpause() {
    if (_state != STATE_PAUSED) {
        if (_logger) _logger->debug("Current state isn't paused. Couldn't unpause");
        return;
    }
    setListeners(true);
    _state = STATE_PLAYING;
}

void BaseBeacon::onTick(double frameSeconds) {
    // A subscriber may destroy the clock's last owner; the clock lives until the tick is over.
    const auto keepAlive = weak_from_this().lock();
    const double passed = getPassedTime(frameSeconds);
    const double capped = _reduceTimeSpikes && passed > _spikeLimit ? _spikeLimit : passed;

    _nextToCall = 0;
    while (_nextToCall < _subscribers.size()) {
        // Indexed, since a callback may grow the vector and invalidate iterators; for the same
        // reason this reference is not used after the call.
        const Subscriber& subscriber = _subscribers[_nextToCall++];
        const double seconds = subscriber.sendRealTime ? passed : capped;
        const auto callback = subscriber.callback;  // the subscriber may unregister itself
        (*callback)(seconds);
    }
}

void BaseBeacon::listenToStage(const std::shared_ptr<platform::IFrameNotifier>& stage, bool listening) {
    if (!stage) throw KelvornError(KelvornError::DEFAULT, NO_STAGE);
    // A listener id of 0 means not listening, so repeated calls neither add a second listener nor
    // remove one twice.
    if (listening && _frameListener == 0) {
        _frameListener = stage->addFrameListener([this](double frameSeconds) { onTick(frameSeconds); });
        _listenedStage = stage;
    } else if (!listening && _frameListener != 0) {
        stage->removeFrameListener(_frameListener);
        _frameListener = 0;
        _listenedStage.reset();
    }
}

}  // namespace quintavo
