#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"

/// Decodes picture files, and readies them to be drawn. At first a picture is decoded on the thread that asks for it;
/// once `DecodeInBackground` was called, on a thread of the store's own, one at a time, so that opening a screen does
/// not wait for its pictures. Apart from that thread, everything here belongs to the thread that runs the scene.
class PictureStore {
public:
    /// Empty when the file cannot be read. It may run on the store's thread, but never on two threads at once.
    using Decoder = std::function<Bitmap(const std::string& file)>;

    /// How long a picture takes to fade in once it has arrived, in seconds.
    static constexpr double kFadeIn = 0.15;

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
    /// are on their way, and `Collect` tells when they came. Empty pixels mean that the file cannot be read. A
    /// picture that is `shown` already, at another size, does not fade in again when it arrives.
    std::optional<DrawnPixels> TryTake(const std::string& file, int halvings = 0, bool shown = false);
    /// The pixels of `file` ready to draw at full size, waiting for them if need be.
    Bitmap Take(const std::string& file);

    /// Once a frame, at scene time `now`: takes in the pictures decoded since the last call. True when one arrived or
    /// is still fading in, so that the frame should be drawn.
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

    /// On whichever thread decodes.
    DrawnPixels Decode(const Request& request) const;
    void Work();
    std::optional<DrawnPixels> TakeArrived(const Request& request);
    /// With the lock held: the pixels asked for by `request`, removed from `done`.
    std::optional<DrawnPixels> TakeDone(const Request& request);
    void Queue(const Request& request, bool first);

    Decoder decode;
    std::thread worker;

    // Shared with the worker, under `mutex`.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable landed;
    std::deque<Request> queue;
    std::vector<std::pair<Request, DrawnPixels>> done;
    int pending = 0;
    bool stopping = false;

    // The scene's thread only.
    std::set<Request> requested;
    /// Of those, the ones that arrive without fading in.
    std::set<Request> unfaded;
    std::map<Request, Arrival> arrived;
    std::map<std::string, double, std::less<>> fading;
    double now = 0;
};
