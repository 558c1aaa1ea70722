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
    // registered are called, and none added meanwhile. Ids only grow and the list keeps them in
    // order, so the walk goes by id and needs no copy of the list: an animation ending allocates
    // nothing.
    if (_finishListeners.empty()) return;
    const ListenerId last = _finishListeners.back().first;
    ListenerId called = 0;
    for (;;) {
        const auto next = std::find_if(_finishListeners.begin(), _finishListeners.end(),
                                       [called, last](const auto& entry) { return entry.first > called && entry.first <= last; });
        if (next == _finishListeners.end()) return;
        called = next->first;
        const std::function<void()> listener = next->second;  // the call may remove it
        listener();
    }
}

double ClockAnimation::sanitizeTime(double time) { return std::isfinite(time) && time > 0.0 ? time : 0.0; }

}  // namespace quintavo::platform
