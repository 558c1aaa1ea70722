/*
 * Gives tasks rising ids, which lets drain() tell those queued before it began from those added
 * while it runs.
 */
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace quintavo::platform {

TaskId ZeroDelayQueue::add(std::function<void()> task) {
    const TaskId id = ++_lastId;
    _tasks.emplace(id, std::move(task));
    return id;
}

bool ZeroDelayQueue::cancel(TaskId id) { return _tasks.erase(id) > 0; }

void ZeroDelayQueue::drain(ErrorGuard& guard) {
    const TaskId lastOfThisTurn = _lastId;
    while (!_tasks.empty() && _tasks.begin()->first <= lastOfThisTurn) {
        // Taken out before it runs, so a task that cancels itself gets false and does not destroy
        // its own function.
        auto node = _tasks.extract(_tasks.begin());
        if (node.mapped()) guard.run(node.mapped());
    }
}

}  // namespace quintavo::platform
