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

std::optional<Bitmap> PictureStore::TryTake(const std::string& file) {
    if (!DecodesInBackground()) return decode ? decode(file) : Bitmap{};
    if (auto pixels = TakeArrived(file)) return pixels;
    if (requested.insert(file).second) {
        const std::lock_guard lock(mutex);
        Queue(file, false);
    }
    return std::nullopt;
}

Bitmap PictureStore::Take(const std::string& file) {
    if (!DecodesInBackground()) return decode ? decode(file) : Bitmap{};
    if (auto pixels = TakeArrived(file)) return std::move(*pixels);
    // Decoded on the store's thread all the same, ahead of the rest, since the decoder runs on one thread only.
    std::unique_lock lock(mutex);
    if (requested.insert(file).second) {
        Queue(file, true);
    } else if (const auto queued = std::ranges::find(queue, file); queued != queue.end()) {
        queue.erase(queued);
        queue.push_front(file);
    }
    std::optional<Bitmap> pixels;
    landed.wait(lock, [&] { return (pixels = TakeDone(file)).has_value(); });
    requested.erase(file);
    return std::move(*pixels);
}

bool PictureStore::Collect(double time) {
    now = time;
    if (!DecodesInBackground()) return false;
    std::vector<std::pair<std::string, Bitmap>> decoded;
    {
        const std::lock_guard lock(mutex);
        decoded.swap(done);
    }
    bool changing = !decoded.empty();
    for (auto& [file, pixels] : decoded) {
        requested.erase(file);
        arrived.insert_or_assign(file, Arrival{std::move(pixels), now});
        fading.insert_or_assign(file, now);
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

void PictureStore::Work() {
    while (true) {
        std::string file;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            file = std::move(queue.front());
            queue.pop_front();
        }
        Bitmap pixels;
        try {
            if (decode) pixels = decode(file);
        } catch (const std::exception&) {
            // Left empty: the scene's thread reports the picture as unreadable.
        }
        {
            const std::lock_guard lock(mutex);
            done.emplace_back(std::move(file), std::move(pixels));
            --pending;
        }
        landed.notify_all();
    }
}

std::optional<Bitmap> PictureStore::TakeArrived(const std::string& file) {
    const auto found = arrived.find(file);
    if (found == arrived.end()) return std::nullopt;
    Bitmap pixels = std::move(found->second.pixels);
    arrived.erase(found);
    return pixels;
}

std::optional<Bitmap> PictureStore::TakeDone(const std::string& file) {
    const auto found = std::ranges::find(done, file, &std::pair<std::string, Bitmap>::first);
    if (found == done.end()) return std::nullopt;
    Bitmap pixels = std::move(found->second);
    done.erase(found);
    return pixels;
}

void PictureStore::Queue(const std::string& file, bool first) {
    first ? queue.push_front(file) : queue.push_back(file);
    ++pending;
    wake.notify_one();
}
