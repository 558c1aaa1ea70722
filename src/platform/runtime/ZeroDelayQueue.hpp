#pragma once

#include <map>

#include "platform/runtime/ErrorGuard.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo::platform {

class ZeroDelayQueue final : public IZeroDelayQueue {
public:
    TaskId add(std::function<void()> task) override;
    bool cancel(TaskId id) override;

    bool isPending(TaskId id) const { return _tasks.contains(id); }
    size_t pendingCount() const { return _tasks.size(); }

    // Runs, in the order of adding, the tasks that were queued when the call began, each through
    // the guard. A task may add and cancel tasks.
    void drain(ErrorGuard& guard);

private:
    std::map<TaskId, std::function<void()>> _tasks;  // ids grow, so this is the order of adding
    TaskId _lastId = 0;
};

}  // namespace quintavo::platform
