#include "platform/animation/ClockAnimation.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

ListenerId ClockAnimation::addFinishListener(std::function<void()> listener) {
    const ListenerId id = nextListenerId();
    _finishListeners.emplace_back(id, std::move(listener));
    return id;
}

void ClockAnimation::removeFinishListener(ListenerId id) {
    std::erase_if(_finishListeners, [id](const auto& entry) { return entry.first == id; });
}

void ClockAnimation::notifyFinished() {
    // A listener may remove others (or itself) while the notice goes round: only those still
    // registered are called.
    const auto listeners = _finishListeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillRegistered = std::any_of(_finishListeners.begin(), _finishListeners.end(),
                                                 [id = id](const auto& entry) { return entry.first == id; });
        if (stillRegistered) listener();
    }
}

double ClockAnimation::sanitizeTime(double time) { return std::isfinite(time) && time > 0.0 ? time : 0.0; }

}  // namespace quintavo::platform
