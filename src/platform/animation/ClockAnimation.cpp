#include "platform/animation/ClockAnimation.hpp"

#include <algorithm>
#include <array>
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
    // registered are called. The ids are noted first, without allocating for the usual one or two
    // listeners (a tween's clock), since tweens end every few frames.
    constexpr size_t INLINE_IDS = 4;
    std::array<ListenerId, INLINE_IDS> inlineIds{};
    std::vector<ListenerId> moreIds;
    const size_t count = _finishListeners.size();
    if (count > INLINE_IDS) moreIds.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (count > INLINE_IDS) {
            moreIds.push_back(_finishListeners[i].first);
        } else {
            inlineIds[i] = _finishListeners[i].first;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const ListenerId id = count > INLINE_IDS ? moreIds[i] : inlineIds[i];
        const auto found = std::find_if(_finishListeners.begin(), _finishListeners.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == _finishListeners.end()) continue;
        const std::function<void()> listener = found->second;  // it may remove itself while it runs
        listener();
    }
}

double ClockAnimation::sanitizeTime(double time) { return std::isfinite(time) && time > 0.0 ? time : 0.0; }

}  // namespace quintavo::platform
