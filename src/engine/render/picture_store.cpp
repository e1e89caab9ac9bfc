/*
 * Decodes pictures on the calling thread or on one worker, and remembers which files failed. With
 * the worker, `TryTake` puts a request in `queue`, `Work` decodes it and moves it to `done`, and
 * `Collect` carries it into `arrived`, where a later `TryTake` for the same file and halvings
 * finds it. The two threads share the lists, `pending` and `stopping` under `mutex`; failures and
 * fades stay with the scene's thread. Retries and fades are timed by `now`, which moves only when
 * `Collect` is called.
 */
#include "engine/render/picture_store.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <fmt/core.h>

#include "base/allocation.h"
#include "base/host.h"
#include "base/log.h"

namespace {

/// A picture that arrived and was not drawn within this many seconds is no longer shown, and is dropped.
constexpr double kUnclaimed = 1;

}  // namespace

PictureStore::~PictureStore() {
    {
        // Set under the lock, or the worker could find `stopping` false, miss the notification and
        // then sleep for good, leaving the join to hang.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void PictureStore::Connect(Decoder decoder) {
    // The store's thread reads the decoder without a lock.
    if (DecodesInBackground()) throw std::logic_error("a picture store's decoder is changed while it decodes");
    decode = std::move(decoder);
}

void PictureStore::DecodeInBackground() {
    if (!worker.joinable()) worker = std::thread(&PictureStore::Work, this);
}

std::optional<DrawnPixels> PictureStore::TryTake(const std::string& file, int halvings, bool shown) {
    const Request request{file, halvings};
    switch (StandingOf(file)) {
        case Standing::Unreadable: return DrawnPixels{};
        case Standing::Waiting: return std::nullopt;
        case Standing::Readable: break;
    }
    if (!DecodesInBackground()) return Settle(file, Decode(request));
    if (auto pixels = TakeArrived(request)) return pixels;
    // The insertion fails while the same request is on its way, so a picture asked for in every
    // frame is queued once.
    if (requested.insert(request).second) {
        if (shown) unfaded.insert(request);
        const std::lock_guard lock(mutex);
        Queue(request, false);
    }
    return std::nullopt;
}

Bitmap PictureStore::Take(const std::string& file) {
    const Request request{file, 0};
    if (StandingOf(file) != Standing::Readable) return {};
    std::optional<Decoded> decoded;
    if (!DecodesInBackground()) {
        decoded = Decode(request);
    } else if (auto pixels = TakeArrived(request)) {
        return std::move(pixels->bitmap);
    } else {
        // Decoded on the store's thread all the same, ahead of the rest, since the decoder runs on one thread only.
        std::unique_lock lock(mutex);
        // A new request goes to the front and one still queued is moved there. One that is neither
        // is being decoded or is done, and only needs waiting for.
        if (requested.insert(request).second) {
            Queue(request, true);
        } else if (const auto queued = std::ranges::find(queue, request, &Job::first); queued != queue.end()) {
            queue.splice(queue.begin(), queue, queued);
        }
        // The condition itself takes the result out of `done`, so `Collect` never sees it and its
        // bookkeeping has to be cleared here.
        landed.wait(lock, [&] { return (decoded = TakeDone(request)).has_value(); });
        lock.unlock();
        requested.erase(request);
        unfaded.erase(request);
    }
    std::optional<DrawnPixels> pixels = Settle(file, std::move(*decoded));
    return pixels ? std::move(pixels->bitmap) : Bitmap{};
}

std::optional<PictureSize> PictureStore::Size(const std::string& file) {
    if (StandingOf(file) != Standing::Readable) return std::nullopt;
    try {
        // A header that fails counts as a failure of the file, so the pixels wait too. A good one
        // does not clear an earlier failure; only a successful decode does.
        if (const auto size = ReadPictureSize(file)) return size;
        Fail(file, {fmt::format("{}: {}", file, kNotAPicture), false});
    } catch (...) {
        Fail(file, Caught(file));
    }
    return std::nullopt;
}

bool PictureStore::Unreadable(const std::string& file) const { return StandingOf(file) == Standing::Unreadable; }

bool PictureStore::Collect(double time) {
    now = time;
    bool changing = false;
    // A file due to be read again is read as the next frame draws it.
    for (auto& [file, failure] : failures) {
        // `announced` limits this to one frame for each time a file falls due, even if nothing
        // draws the file then.
        if (failure.passes && !failure.announced && failure.retry.Due(now)) changing = failure.announced = true;
    }
    if (!DecodesInBackground()) return changing;
    std::list<Job> decoded;
    {
        const std::lock_guard lock(mutex);
        // Swapped out so that the worker is not held up while the results are settled and logged.
        decoded.swap(done);
    }
    changing |= !decoded.empty();
    for (auto& [request, result] : decoded) {
        requested.erase(request);
        const bool unfade = unfaded.erase(request) > 0;
        // One that cannot be read is answered from its failure from now on.
        std::optional<DrawnPixels> pixels = Settle(request.file, std::move(result));
        if (!pixels || pixels->bitmap.Empty()) continue;
        // Kept by file, not by request, so all sizes of a picture share one fade.
        if (!unfade) fading.insert_or_assign(request.file, now);
        arrived.insert_or_assign(std::move(request), Arrival{std::move(*pixels), now});
    }
    // One that arrived at 10.0 is dropped once `now` is past 11.0. Its request has left
    // `requested`, so drawing it later queues it afresh.
    std::erase_if(arrived, [this](const auto& entry) { return now - entry.second.at > kUnclaimed; });
    // The frame after the last step of a fade still needs drawing, at full strength.
    changing |= !fading.empty();
    std::erase_if(fading, [this](const auto& entry) { return now - entry.second >= kFadeIn; });
    return changing;
}

float PictureStore::Appearance(const std::string& file) const {
    const auto found = fading.find(file);
    if (found == fading.end()) return 1;
    // At 0.05 seconds after arrival this gives about 0.33.
    return static_cast<float>(std::clamp((now - found->second) / kFadeIn, 0.0, 1.0));
}

void PictureStore::WaitForDecodes() {
    std::unique_lock lock(mutex);
    // `pending` counts the job being decoded as well as the queued ones, so at 0 every result has
    // left the worker.
    landed.wait(lock, [this] { return pending == 0; });
}

PictureStore::Problem PictureStore::Caught(const std::string& file) {
    try {
        // Throws the exception being handled again, to sort it by type; with none being handled
        // this would end the program.
        throw;
    } catch (const std::bad_alloc&) {
        // Must come before `std::exception`, its base, which would otherwise catch it.
        return {fmt::format("{}: 内存不足", file), true};
    } catch (const std::exception& error) {
        return {error.what(), FailurePasses()};
    } catch (...) {
        return {fmt::format("{}: {}", file, kNotAPicture), false};
    }
}

PictureStore::Decoded PictureStore::Decode(const Request& request) const {
    // What cannot be read is told on the scene's thread.
    try {
        Bitmap pixels = decode ? decode(request.file) : Bitmap{};
        if (pixels.Empty()) return {{}, Problem{fmt::format("{}: {}", request.file, kNotAPicture), false}};
        return {ReadyToDraw(std::move(pixels), request.halvings), std::nullopt};
    } catch (...) {
        // Memory that runs out as the reason is put in words is told as such, by the scene's thread.
        Problem problem{.passes = true};
        // If memory runs out here too, `problem` keeps its empty `why`, which `Fail` words itself,
        // and the file still counts as one to read again.
        IfMemoryAllows([&] { problem = Caught(request.file); });
        return {{}, std::move(problem)};
    }
}

void PictureStore::Work() {
    while (true) {
        std::list<Job> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Looked at before the queue, so jobs still waiting at shutdown are dropped.
            if (stopping) return;
            // Moved out whole so that decoding runs without the lock; meanwhile the job is in
            // neither list.
            job.splice(job.end(), queue, queue.begin());
        }
        job.front().second = Decode(job.front().first);
        {
            const std::lock_guard lock(mutex);
            done.splice(done.end(), job);
            --pending;
        }
        // Wakes all, since `Take` and `WaitForDecodes` wait on the same condition for different
        // things.
        landed.notify_all();
    }
}

std::optional<DrawnPixels> PictureStore::TakeArrived(const Request& request) {
    const auto found = arrived.find(request);
    if (found == arrived.end()) return std::nullopt;
    DrawnPixels pixels = std::move(found->second.pixels);
    arrived.erase(found);
    return pixels;
}

std::optional<PictureStore::Decoded> PictureStore::TakeDone(const Request& request) {
    const auto found = std::ranges::find(done, request, &Job::first);
    if (found == done.end()) return std::nullopt;
    Decoded decoded = std::move(found->second);
    done.erase(found);
    return decoded;
}

// The caller holds `mutex`. The job is built before the queue is touched, so running out of memory
// leaves `queue` and `pending` as they were.
void PictureStore::Queue(const Request& request, bool first) {
    std::list<Job> job;
    job.emplace_back(request, Decoded{});
    queue.splice(first ? queue.begin() : queue.end(), job);
    ++pending;
    wake.notify_one();
}

PictureStore::Standing PictureStore::StandingOf(const std::string& file) const {
    const auto found = failures.find(file);
    if (found == failures.end()) return Standing::Readable;
    if (!found->second.passes) return Standing::Unreadable;
    return found->second.retry.Due(now) ? Standing::Readable : Standing::Waiting;
}

std::optional<DrawnPixels> PictureStore::Settle(const std::string& file, Decoded decoded) {
    if (!decoded.problem) {
        // Forgets the earlier waits, so a later failure starts again from the shortest one.
        failures.erase(file);
        return std::move(decoded.pixels);
    }
    Fail(file, *decoded.problem);
    if (decoded.problem->passes) return std::nullopt;
    return DrawnPixels{};
}

void PictureStore::Fail(const std::string& file, const Problem& problem) {
    // `told` outlives the entry in `failures`, so a file that recovers and fails again is not
    // logged twice.
    if (told.insert(file).second)
        Log::Error("[引擎] 图片无法读取：" + (problem.why.empty() ? file + ": 内存不足" : problem.why));
    const auto [entry, first] = failures.try_emplace(file);
    Failure& failure = entry->second;
    failure.passes = problem.passes;
    if (!problem.passes) return;
    // Two sizes of a picture that fail together put its next read off once.
    if (!first && !failure.retry.Due(now)) return;
    failure.retry.Failed(now);
    // Lets `Collect` ask for a frame again when the new wait is over.
    failure.announced = false;
}
