/*
 * Checks the order, cancelling and error handling of a ZeroDelayQueue. Tasks append their names to
 * a shared list, and drain() clears that list, runs one turn of the queue and returns what ran, so
 * each call shows a single turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/ZeroDelayQueue.hpp"

namespace quintavo::platform {
namespace {

using Names = std::vector<std::string>;

class ZeroDelayQueueTest : public ::testing::Test {
protected:
    TaskId task(const std::string& name) {
        return queue.add([this, name] { ran.push_back(name); });
    }
    Names drain() {
        ran.clear();
        queue.drain(guard);
        return ran;
    }

    ZeroDelayQueue queue;
    ErrorGuard guard;
    Names ran;
};

TEST_F(ZeroDelayQueueTest, RunsInOrderOnceAndTasksAddedWhileRunningWaitForTheNextTurn) {
    task("a");
    // The inner task is added in the middle of a turn. It must wait for the next drain, or a task
    // that re-adds itself would keep one turn going forever.
    queue.add([this] {
        ran.push_back("b");
        task("added by b");
    });
    task("c");
    EXPECT_EQ(drain(), (Names{"a", "b", "c"}));
    EXPECT_EQ(drain(), (Names{"added by b"}));
    EXPECT_EQ(drain(), Names{});
}

TEST_F(ZeroDelayQueueTest, CancelDropsAPendingTaskAlsoFromInsideTheSameTurn) {
    const TaskId first = task("first");
    TaskId later = 0;
    // Captured by reference because the id is assigned just below; by the time the drain runs this
    // task, it is set.
    queue.add([&] { EXPECT_TRUE(queue.cancel(later)); });
    later = task("later");
    const TaskId dropped = task("dropped");
    EXPECT_TRUE(queue.cancel(dropped));
    EXPECT_FALSE(queue.cancel(dropped));
    EXPECT_EQ(drain(), (Names{"first"}));
    EXPECT_FALSE(queue.cancel(first));  // already ran
    EXPECT_FALSE(queue.cancel(0));
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST_F(ZeroDelayQueueTest, FailingTaskGoesToTheHandlerAndTheOthersStillRun) {
    Names errors;
    // The guard passed to drain catches the exception, so "b" still gets its turn.
    guard.setHandler([&](const UncaughtError& error) { errors.push_back(error.text); });
    task("a");
    queue.add([] { throw std::runtime_error("task failed"); });
    task("b");
    EXPECT_EQ(drain(), (Names{"a", "b"}));
    EXPECT_EQ(errors, (Names{"task failed"}));
}

}  // namespace
}  // namespace quintavo::platform
