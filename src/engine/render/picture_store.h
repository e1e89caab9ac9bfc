#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/retry.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_header.h"

/// Decodes picture files, and readies them to be drawn. At first a picture is decoded on the thread that asks for it;
/// once `DecodeInBackground` was called, on a thread of the store's own, one at a time, so that opening a screen does
/// not wait for its pictures. Apart from that thread, everything here belongs to the thread that runs the scene.
///
/// A file that cannot be read is logged once, with why. One that may be read later, as the game or the system had as
/// many files open as it may or memory ran short, is not read again until a while has passed, a longer while after
/// each failure, and is drawn once it can be read; one that is missing, may not be read or is not a picture is read no
/// more.
class PictureStore {
public:
    /// Empty, or throwing, when the file cannot be read: a FileError when it cannot be opened, std::bad_alloc when
    /// memory runs out, anything else when it is not a picture. It may run on the store's thread, but never on two
    /// threads at once.
    using Decoder = std::function<Bitmap(const std::string& file)>;

    /// Why a file that is there cannot be read, after its name, as the log tells it.
    static constexpr std::string_view kNotAPicture = "不是能读出的 PNG 或 JPEG 图片，文件可能已损坏";
    /// How long a picture takes to fade in once it has arrived, in seconds.
    static constexpr double kFadeIn = 0.15;
    /// How long a file that could not be read for now is left before it is read again, in seconds: at first, and at
    /// most, as the wait doubles with each failure.
    static constexpr double kFirstRetry = Backoff::kFirst;
    static constexpr double kLastRetry = Backoff::kLast;

    PictureStore() = default;
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;
    /// Waits for the picture being decoded, and drops the others.
    ~PictureStore();

    /// Before `DecodeInBackground`.
    void Connect(Decoder decoder);
    void DecodeInBackground();
    bool DecodesInBackground() const { return worker.joinable(); }

    /// The pixels of `file` ready to draw `halvings` times halved, when they are at hand, and if not, nothing: they
    /// are on their way, or the file is to be read again later, and `Collect` tells when they came or that time did.
    /// Empty pixels mean that the file cannot be read. A picture that is `shown` already, at another size, does not
    /// fade in again when it arrives.
    std::optional<DrawnPixels> TryTake(const std::string& file, int halvings = 0, bool shown = false);
    /// The pixels of `file` ready to draw at full size, waiting for them if need be; empty when it cannot be read now.
    Bitmap Take(const std::string& file);
    /// The size that `file`'s header gives, or nothing while it cannot be read, as for the pixels.
    std::optional<PictureSize> Size(const std::string& file);
    /// Whether `file` will not be read again: `Size` and the pixels stay as they are.
    bool Unreadable(const std::string& file) const;

    /// Once a frame, at scene time `now`: takes in the pictures decoded since the last call. True when one arrived or
    /// is still fading in, or a file is due to be read again, so that the frame should be drawn.
    bool Collect(double now);
    /// From 0 when `file`'s picture has just arrived to 1 once it has faded in, or was never waited for.
    float Appearance(const std::string& file) const;
    /// Waits until every picture asked for is decoded; `Collect` then takes them in.
    void WaitForDecodes();

private:
    /// A file's pixels readied to draw that many times halved.
    struct Request {
        std::string file;
        int halvings = 0;

        auto operator<=>(const Request&) const = default;
    };
    struct Arrival {
        DrawnPixels pixels;
        double at = 0;
    };
    /// Why a file could not be read, as the log tells it.
    struct Problem {
        std::string why;
        /// It may be read later.
        bool passes = false;
    };
    /// What a decode came to: the pixels, or why there are none.
    struct Decoded {
        DrawnPixels pixels;
        std::optional<Problem> problem;
    };
    using Job = std::pair<Request, Decoded>;
    /// A file that could not be read.
    struct Failure {
        bool passes = false;
        /// When one that passes is read again.
        Backoff retry;
        /// Whether a frame was asked for once it fell due.
        bool announced = false;
    };
    enum class Standing { Readable, Waiting, Unreadable };

    /// Within a catch: why reading `file` failed, from what it threw.
    static Problem Caught(const std::string& file);
    /// On whichever thread decodes.
    Decoded Decode(const Request& request) const;
    void Work();
    std::optional<DrawnPixels> TakeArrived(const Request& request);
    /// With the lock held: what the decode asked for by `request` came to, removed from `done`.
    std::optional<Decoded> TakeDone(const Request& request);
    void Queue(const Request& request, bool first);
    Standing StandingOf(const std::string& file) const;
    /// What a read of `file` came to: empty pixels for a file that will not be read again, and nothing for one that
    /// waits to be read again. Logs the first failure of each file.
    std::optional<DrawnPixels> Settle(const std::string& file, Decoded decoded);
    void Fail(const std::string& file, const Problem& problem);

    Decoder decode;
    std::thread worker;

    // Shared with the worker, under `mutex`.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable landed;
    // Each request is given its place as it is queued, and moves from `queue` to `done` in it, so that the store's
    // thread hands a picture over without asking for memory.
    std::list<Job> queue;
    std::list<Job> done;
    int pending = 0;
    bool stopping = false;

    // The scene's thread only.
    std::set<Request> requested;
    /// Of those, the ones that arrive without fading in.
    std::set<Request> unfaded;
    std::map<Request, Arrival> arrived;
    std::map<std::string, double, std::less<>> fading;
    std::map<std::string, Failure, std::less<>> failures;
    /// The files whose failure was logged.
    std::set<std::string, std::less<>> told;
    double now = 0;
};
