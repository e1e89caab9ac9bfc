#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

/// Runs the tasks posted to it on a thread of its own, one after another in the order posted. Its thread is not in a
/// process forked from its own: a child may neither use nor destroy a lane made before the fork.
class TaskLane {
public:
    TaskLane();
    /// Runs what was posted, then stops.
    ~TaskLane();
    TaskLane(const TaskLane&) = delete;
    TaskLane& operator=(const TaskLane&) = delete;

    void Post(std::function<void()> task);
    /// Waits until every task posted has run. A task that threw is thrown again here, once, and the tasks posted after
    /// it before this wait were dropped.
    void Wait();
    /// As Wait, but what a task threw is handed back rather than thrown, for a caller that may already be leaving by
    /// an exception of its own.
    std::exception_ptr Settle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> tasks;
    bool running = false;
    bool stopping = false;
    std::exception_ptr failure;
    std::thread thread;
};
