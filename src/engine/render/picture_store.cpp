#include "engine/render/picture_store.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// A picture that arrived and was not drawn within this many seconds is no longer shown, and is dropped.
constexpr double kUnclaimed = 1;

}  // namespace

PictureStore::~PictureStore() {
    {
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
    if (!DecodesInBackground()) return Decode(request);
    if (auto pixels = TakeArrived(request)) return pixels;
    if (requested.insert(request).second) {
        if (shown) unfaded.insert(request);
        const std::lock_guard lock(mutex);
        Queue(request, false);
    }
    return std::nullopt;
}

Bitmap PictureStore::Take(const std::string& file) {
    const Request request{file, 0};
    if (!DecodesInBackground()) return Decode(request).bitmap;
    if (auto pixels = TakeArrived(request)) return std::move(pixels->bitmap);
    // Decoded on the store's thread all the same, ahead of the rest, since the decoder runs on one thread only.
    std::unique_lock lock(mutex);
    if (requested.insert(request).second) {
        Queue(request, true);
    } else if (const auto queued = std::ranges::find(queue, request); queued != queue.end()) {
        queue.erase(queued);
        queue.push_front(request);
    }
    std::optional<DrawnPixels> pixels;
    landed.wait(lock, [&] { return (pixels = TakeDone(request)).has_value(); });
    requested.erase(request);
    unfaded.erase(request);
    return std::move(pixels->bitmap);
}

bool PictureStore::Collect(double time) {
    now = time;
    if (!DecodesInBackground()) return false;
    std::vector<std::pair<Request, DrawnPixels>> decoded;
    {
        const std::lock_guard lock(mutex);
        decoded.swap(done);
    }
    bool changing = !decoded.empty();
    for (auto& [request, pixels] : decoded) {
        requested.erase(request);
        if (!unfaded.erase(request)) fading.insert_or_assign(request.file, now);
        arrived.insert_or_assign(std::move(request), Arrival{std::move(pixels), now});
    }
    std::erase_if(arrived, [this](const auto& entry) { return now - entry.second.at > kUnclaimed; });
    // The frame after the last step of a fade still needs drawing, at full strength.
    changing |= !fading.empty();
    std::erase_if(fading, [this](const auto& entry) { return now - entry.second >= kFadeIn; });
    return changing;
}

float PictureStore::Appearance(const std::string& file) const {
    const auto found = fading.find(file);
    if (found == fading.end()) return 1;
    return static_cast<float>(std::clamp((now - found->second) / kFadeIn, 0.0, 1.0));
}

void PictureStore::WaitForDecodes() {
    std::unique_lock lock(mutex);
    landed.wait(lock, [this] { return pending == 0; });
}

DrawnPixels PictureStore::Decode(const Request& request) const {
    Bitmap pixels = decode ? decode(request.file) : Bitmap{};
    // An unreadable picture stays empty, for the scene's thread to report.
    if (pixels.Empty()) return {};
    return ReadyToDraw(std::move(pixels), request.halvings);
}

void PictureStore::Work() {
    while (true) {
        Request request;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            request = std::move(queue.front());
            queue.pop_front();
        }
        DrawnPixels pixels;
        try {
            pixels = Decode(request);
        } catch (const std::exception&) {
            // Left empty: the scene's thread reports the picture as unreadable.
        }
        {
            const std::lock_guard lock(mutex);
            done.emplace_back(std::move(request), std::move(pixels));
            --pending;
        }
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

std::optional<DrawnPixels> PictureStore::TakeDone(const Request& request) {
    const auto found = std::ranges::find(done, request, &std::pair<Request, DrawnPixels>::first);
    if (found == done.end()) return std::nullopt;
    DrawnPixels pixels = std::move(found->second);
    done.erase(found);
    return pixels;
}

void PictureStore::Queue(const Request& request, bool first) {
    first ? queue.push_front(request) : queue.push_back(request);
    ++pending;
    wake.notify_one();
}
