/*
 * Posted work collects under a mutex, and Drain runs it on the calling thread with the mutex free.
 */
#include "base/main_thread_queue.h"

#include <exception>

#include "base/log.h"

void MainThreadQueue::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        // Work may call Post itself without deadlock; what it adds waits for the next Drain.
        due.swap(pending);
    }
    for (const auto& work : due) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}
