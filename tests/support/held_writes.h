#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "core/save/save_worker.h"
#include "core/save/state_json.h"

/// A save's thread whose writes wait until the test lets them go, keeping the text of each copy that it wrote.
class HeldWrites {
public:
    ~HeldWrites() { Release(); }

    /// Waits until the save's thread is held at a write.
    void WaitUntilWriting() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return writing; });
    }
    /// Lets the held write go on, and those after it.
    void Release() {
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
    /// Holds the next write again; once `worker` has been waited for.
    void Hold() {
        const std::lock_guard lock(mutex);
        writing = released = false;
    }
    /// Once `worker` has been waited for.
    const std::vector<std::string>& Written() const { return written; }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false, released = false;
    std::vector<std::string> written;

public:
    SaveWorker worker{[this](GameState& copy) {
                          std::unique_lock lock(mutex);
                          writing = true;
                          changed.notify_all();
                          changed.wait(lock, [this] { return released; });
                          written.push_back(StateToJson(copy));
                          return WriteOutcome{.written = Written::Yes};
                      },
                      [] {}};
};
