#pragma once

#include <functional>

#include "platform/events/ListenerId.hpp"

namespace quintavo::platform {

// The renderer stage's per-frame notice: each listener gets the seconds passed since the last frame.
class IFrameNotifier {
public:
    using FrameListener = std::function<void(double passedSeconds)>;

    virtual ~IFrameNotifier() = default;
    virtual ListenerId addFrameListener(FrameListener listener) = 0;
    virtual void removeFrameListener(ListenerId id) = 0;
};

}  // namespace quintavo::platform
