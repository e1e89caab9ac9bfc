/*
 * One worker thread runs posted tasks in order, while Settle blocks until the lane is idle and
 * hands over the first failure. The mutex guards the queue and flags, and one condition variable
 * wakes both worker and waiters. The destructor lets queued tasks finish before joining.
 */
#include "base/task_lane.h"

#include <utility>

TaskLane::TaskLane() : thread([this] { Run(); }) {}

TaskLane::~TaskLane() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void TaskLane::Post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    // Waking just one thread could pick a waiter in Settle and leave the worker asleep.
    changed.notify_all();
}

void TaskLane::Wait() {
    if (std::exception_ptr failed = Settle()) std::rethrow_exception(failed);
}

std::exception_ptr TaskLane::Settle() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, as the last task leaves it before it runs. A task must not
    // wait on its own lane: `running` would stay true.
    changed.wait(lock, [this] { return tasks.empty() && !running; });
    // Clearing the failure lets tasks posted afterwards run again.
    return std::exchange(failure, nullptr);
}

void TaskLane::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !tasks.empty() || stopping; });
        if (tasks.empty()) return;
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        // After a failure the tasks that follow it are only dropped.
        const bool dropped = failure != nullptr;
        running = true;
        // Unlocked so that tasks can be posted, also by the task itself, while it runs.
        lock.unlock();
        std::exception_ptr thrown;
        if (!dropped) {
            try {
                task();
            } catch (...) {
                thrown = std::current_exception();
            }
        }
        // What the task holds goes before the wait ends, as it may point into the waiter's locals.
        task = nullptr;
        lock.lock();
        running = false;
        if (thrown) failure = thrown;
        if (tasks.empty()) changed.notify_all();
    }
}
