#include "core/save/save_worker.h"

#include <new>

#include "base/allocation.h"
#include "core/save/save_files.h"

SaveWorker::SaveWorker(Write write, std::function<void()> tidy)
    : write(std::move(write)), tidy(std::move(tidy)), thread([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWorker::Hand(const GameState& state, SaveNumber save) {
    std::optional<GameState> copy;
    {
        const std::lock_guard lock(mutex);
        copy = std::exchange(spare, std::nullopt);
    }
    // Outside the lock, which the save's thread may take meanwhile. A copy that memory ran out for part of the way
    // holds some of each state; it goes with the exception, and the next hand-over copies the state whole into another
    // or into one made new.
    if (copy) {
        *copy = state;
    } else {
        copy.emplace(state);
    }
    std::optional<GameState> older;
    {
        const std::lock_guard lock(mutex);
        older = std::exchange(waiting, std::move(copy));
        waitingNumber = save;
        if (older && !spare) spare = std::exchange(older, std::nullopt);
    }
    changed.notify_all();
    // The copy that was waiting goes once the lock is free, as the save's thread may be waiting for it.
}

std::vector<SaveWorker::Outcome> SaveWorker::Finished() {
    const std::lock_guard lock(mutex);
    return TakeFinished();
}

std::vector<SaveWorker::Outcome> SaveWorker::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
    return TakeFinished();
}

std::vector<SaveWorker::Outcome> SaveWorker::WaitForTheWriteUnderWay() {
    std::optional<GameState> dropped;
    std::unique_lock lock(mutex);
    dropped = std::exchange(waiting, std::nullopt);
    if (dropped && !spare) spare = std::exchange(dropped, std::nullopt);
    changed.wait(lock, [this] { return !writing; });
    return TakeFinished();
}

std::vector<SaveWorker::Outcome> SaveWorker::TakeFinished() {
    if (unlisted) Keep(*std::exchange(unlisted, std::nullopt));
    return std::exchange(finished, {});
}

void SaveWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || stopping; });
        if (!waiting) return;
        std::optional<GameState> copy = std::exchange(waiting, std::nullopt);
        const SaveNumber save = waitingNumber;
        writing = true;
        lock.unlock();
        Outcome outcome = WriteCopy(*copy);
        outcome.save = save;
        lock.lock();
        // The save is in place, and the next frame takes it while what is left of the write is done.
        Keep(std::move(outcome));
        lock.unlock();
        Tidy();
        lock.lock();
        writing = false;
        if (!spare) spare = std::exchange(copy, std::nullopt);
        changed.notify_all();
        // A copy that is not kept goes outside the lock: a large state takes a while to free, and the main thread
        // takes the lock every frame.
        lock.unlock();
        copy.reset();
        lock.lock();
    }
}

SaveWorker::Outcome SaveWorker::WriteCopy(GameState& copy) noexcept {
    Outcome outcome;
    try {
        Log::Held held;
        outcome.write = write(copy);
        outcome.log = held.Take();
    } catch (const std::bad_alloc&) {
        // The one place where this thread tells memory that ran out, as what the write came to.
        outcome = {.write = SaveFiles::OutOfMemory()};
    }
    return outcome;
}

void SaveWorker::Tidy() noexcept {
    // The save is in place already; what memory leaves undone here is left for the next write to find.
    IfMemoryAllows(tidy);
}

void SaveWorker::Keep(Outcome outcome) noexcept {
    const bool listed = IfMemoryAllows([&] {
        if (unlisted) {
            finished.push_back(std::move(*unlisted));
            unlisted.reset();
        }
        finished.push_back(std::move(outcome));
    });
    // An older outcome that waits is dropped for this one, which is what the save has come to.
    if (!listed) unlisted = std::move(outcome);
}
