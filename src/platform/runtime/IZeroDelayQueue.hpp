#pragma once

#include <cstdint>
#include <functional>

namespace quintavo::platform {

// The handle of a queued task; 0 is never handed out.
using TaskId = uint64_t;

// Zero-delay timeouts: a task added now runs on the next turn of the loop, after the events and
// before the frame. A task added while the queue runs waits for the turn after.
class IZeroDelayQueue {
public:
    virtual ~IZeroDelayQueue() = default;
    virtual TaskId add(std::function<void()> task) = 0;
    // Drops a task that has not run yet; false when it already ran, was cancelled or is unknown.
    virtual bool cancel(TaskId id) = 0;
};

}  // namespace quintavo::platform
