#include "core/save/save_worker.h"

SaveWorker::SaveWorker(Write write) : write(std::move(write)), thread([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWorker::Hand(GameState copy) {
    {
        const std::lock_guard lock(mutex);
        waiting = std::move(copy);
    }
    changed.notify_all();
}

std::vector<SaveWorker::Outcome> SaveWorker::Finished() {
    const std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

std::vector<SaveWorker::Outcome> SaveWorker::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
    return std::exchange(finished, {});
}

void SaveWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || stopping; });
        if (!waiting) return;
        GameState copy = std::move(*waiting);
        waiting.reset();
        writing = true;
        lock.unlock();
        Outcome outcome;
        {
            Log::Held held;
            outcome.saved = write(copy, outcome.reason);
            outcome.log = held.Take();
        }
        lock.lock();
        writing = false;
        finished.push_back(std::move(outcome));
        changed.notify_all();
    }
}
