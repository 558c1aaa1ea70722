#pragma once

#include <functional>

#include "platform/events/ListenerId.hpp"

namespace quintavo {

// A frame clock: calls its subscribers once per frame with the seconds to advance.
class IBeacon {
public:
    using TickCallback = std::function<void(double seconds)>;

    virtual ~IBeacon() = default;

    // Appends the callback and returns its handle. sendRealTime chooses the frame's real passed
    // time over the time capped at one frame of the non-spike rate. A caller that re-registers
    // passes the handle it holds: while that handle is registered the call changes nothing (the
    // subscriber keeps its place, callback and flag) and returns the same handle; otherwise the
    // callback is registered anew under a new handle.
    virtual platform::ListenerId registerTick(TickCallback callback, bool sendRealTime = false,
                                              platform::ListenerId heldHandle = 0) = 0;
    // Removes the subscriber of that handle; an unknown handle is ignored.
    virtual void unregisterTick(platform::ListenerId handle) = 0;
};

}  // namespace quintavo
