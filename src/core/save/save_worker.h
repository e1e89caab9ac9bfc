#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "core/save/save_service.h"
#include "core/state/game_state.h"

/// Writes copies of the state on a thread of its own, one at a time: a copy handed over while another is being
/// written waits, and a newer one takes its place. Nothing else runs there, and what the writes log is held for the
/// main thread. A copy that has been written is kept, and the next hand-over copies the state into it.
class SaveWorker {
public:
    struct Outcome {
        WriteOutcome write;
        std::vector<std::pair<Log::Level, std::string>> log;
        /// The number that the copy was handed over with.
        SaveNumber save = 0;
    };
    /// Writes the copy and says what became of it. Memory that runs out may be thrown as std::bad_alloc, which is a
    /// failed write too.
    using Write = std::function<WriteOutcome(GameState& copy)>;

    /// `tidy` runs after each write, once what it came to can be taken, and before the next write or the end of a
    /// wait.
    SaveWorker(Write write, std::function<void()> tidy);
    /// Writes what was handed over, then stops.
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    /// Hands a copy of the state over; `save` numbers it, for its outcome. Memory that runs out as it is copied is
    /// thrown as std::bad_alloc, and nothing is handed over.
    void Hand(const GameState& state, SaveNumber save);
    /// The outcomes of the writes finished so far, in order, without waiting.
    std::vector<Outcome> Finished();
    /// Waits until everything handed over is written, and returns what Finished would.
    std::vector<Outcome> Wait();
    /// As Wait, but a copy that waits is dropped rather than written, as a newer state is about to be.
    std::vector<Outcome> WaitForTheWriteUnderWay();

private:
    void Run();
    Outcome WriteCopy(GameState& copy) noexcept;
    void Tidy() noexcept;
    /// Lists what a write came to, as long as there is memory to; under the lock.
    void Keep(Outcome outcome) noexcept;
    /// Under the lock.
    std::vector<Outcome> TakeFinished();

    Write write;
    std::function<void()> tidy;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<GameState> waiting;
    /// A copy written before, or one that a newer copy replaced, for the next hand-over to copy the state into: its
    /// strings and lists keep their memory, which a copy made new would allocate afresh, member by member. It costs
    /// one more copy of the state, held for as long as the game runs.
    std::optional<GameState> spare;
    SaveNumber waitingNumber = 0;
    bool writing = false;
    bool stopping = false;
    std::vector<Outcome> finished;
    /// The newest outcome, when there was no room to list it: it is listed after the others as soon as there is.
    std::optional<Outcome> unlisted;
    std::thread thread;
};
