#pragma once

#include <functional>
#include <mutex>
#include <vector>

/// Hands work from any thread to the main one.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);

    /// Runs what was posted so far, in order. An exception is logged and the rest still runs.
    void Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};
