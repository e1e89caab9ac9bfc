/*
 * Mixes voices into 16-bit stereo, and reads their sounds as streams, on a worker thread, or on
 * the caller's thread when no worker runs. One mutex guards voices, decoded samples, queue and
 * failure records; it is released around decoding and opening streams. Sounds are known by
 * address, so a Sound must stay in place while anything here refers to it. A failed sound lands as
 * empty samples, and TellFailures supplies the time by which retries fall due.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <set>

#include <fmt/core.h>

#include "base/allocation.h"
#include "base/log.h"

namespace {

constexpr float kFullScale = 32767;
/// What a sound that streams reads at a time: some 46 ms of the device's sound.
constexpr size_t kStreamFrames = 2048;

int16_t ToSample(float value) { return static_cast<int16_t>(std::clamp(value, -kFullScale, kFullScale)); }

}  // namespace

Mixer::~Mixer() { StopDecoding(); }

void Mixer::StopDecoding() {
    if (!worker.joinable()) return;
    {
        // Both changes are made under the lock so that the worker, and anyone in WaitForDecodes,
        // sees them on waking. The join comes after the lock is released, because the worker needs
        // the mutex to finish its current sound.
        const std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_one();
    landed.notify_all();
    worker.join();
    const std::lock_guard lock(mutex);
    // Cleared so that DecodeInBackground can start a new worker later.
    stopping = false;
}

void Mixer::WaitForDecodes() {
    std::unique_lock lock(mutex);
    // A sound stays in the queue while it is being read and leaves it under the same lock that
    // lands it, so an empty queue means that nothing is still under way.
    landed.wait(lock, [this] { return queue.empty(); });
}

void Mixer::DecodeInBackground() {
    if (!worker.joinable()) worker = std::thread(&Mixer::Work, this);
}

Pcm Mixer::Decode(const Sound& sound) const {
    Pcm pcm = sound.file.empty() ? Pcm{} : decode(sound.file);
    for (const float sample : sound.samples) pcm.samples.push_back(ToSample(sample * kFullScale));
    return pcm;
}

// Needs the mutex held. Null means that the samples are not there yet: with a worker the sound is
// now queued, once only, and without one the caller has to read it.
const Pcm* Mixer::Decoded(const Sound& sound) {
    Due(sound);
    if (const auto entry = decoded.find(&sound); entry != decoded.end()) return &entry->second;
    if (worker.joinable() && std::ranges::find(queue, &sound) == queue.end()) {
        queue.push_back(&sound);
        wake.notify_one();
    }
    return nullptr;
}

// Takes the lock held and returns with it held, on failure too. Either way decoded then has an
// entry for the sound, which Play relies on.
void Mixer::DecodeHere(const Sound& sound, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    Pcm read;
    try {
        read = Decode(sound);
    } catch (...) {
        lock.lock();
        // Has to stay inside the handler, because Fail rethrows the current exception to learn
        // what it was.
        Fail(sound);
        Land(sound, {});
        return;
    }
    lock.lock();
    unread.erase(&sound);
    Land(sound, std::move(read));
}

const Pcm* Mixer::Land(const Sound& sound, Pcm pcm) {
    // An entry already present is kept, since voices may point to its samples.
    const Pcm* ready = &decoded.try_emplace(&sound, std::move(pcm)).first->second;
    for (auto& [id, voice] : voices) {
        if (!voice.pcm && !voice.stream && voice.sound == &sound) voice.pcm = ready;
    }
    return ready;
}

// Gives waiting voices empty samples without an entry in decoded, so one-shots end and the next
// play reads the sound again.
void Mixer::Silence(const Sound& sound) {
    static const Pcm kSilence;
    for (auto& [id, voice] : voices) {
        if (!voice.pcm && !voice.stream && voice.sound == &sound) voice.pcm = &kSilence;
    }
}

void Mixer::Work() {
    while (true) {
        const Sound* sound = nullptr;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            // Left at the front while it is read, so that Decoded does not queue it a second time.
            sound = queue.front();
        }
        Pcm pcm;
        bool read = true;
        bool noted = true;
        try {
            pcm = Decode(*sound);
        } catch (...) {
            const std::lock_guard lock(mutex);
            noted = IfMemoryAllows([&] { Fail(*sound); });
            read = false;
        }
        {
            const std::lock_guard lock(mutex);
            // A stop empties the queue under the sound being read.
            if (!queue.empty()) queue.pop_front();
            if (read) unread.erase(sound);
            // Memory that runs out as the failure is noted, or the samples kept, leaves the sound unread, to be read
            // when it next plays; what waited for it is silent.
            if (!noted || !IfMemoryAllows([&] { Land(*sound, std::move(pcm)); })) Silence(*sound);
        }
        landed.notify_all();
    }
}

bool Mixer::Due(const Sound& sound) {
    const auto found = unread.find(&sound);
    if (found == unread.end() || !found->second || !found->second->Due(now)) return false;
    // Voices point into this entry, so their pointers are cleared along with it; Land fills them
    // again after the next read.
    decoded.erase(&sound);
    for (auto& [id, voice] : voices) {
        if (voice.sound == &sound) voice.pcm = nullptr;
    }
    return true;
}

// Call only from a catch block, with the mutex held: the bare throw below ends the program when no
// exception is current.
void Mixer::Fail(const Sound& sound) {
    std::string why;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        why = fmt::format("[引擎] 声音无法读取：{}: 内存不足", sound.file);
    } catch (const std::exception& error) {
        why = error.what();
    } catch (...) {
        why = "[引擎] 声音无法读取：" + sound.file;
    }
    const auto entry = unread.try_emplace(&sound).first;
    // A sound's failure is reported once, however often its retries fail.
    if (told.insert(&sound).second) {
        failures.push_back(std::move(why));
        failed = true;
    }
    if (!FailurePasses()) {
        // With no retry record, Due answers false and the silence stays.
        entry->second.reset();
        return;
    }
    if (!entry->second) entry->second.emplace();
    entry->second->Failed(now);
}

void Mixer::Retry() {
    std::unique_lock lock(mutex);
    // Only loops are retried, as a one-shot with empty samples ends at the next mix. Gathering the
    // sounds first means one attempt for each, however many loops share it.
    std::set<const Sound*> due;
    for (const auto& [id, voice] : voices) {
        const auto found = unread.find(voice.sound);
        if (voice.loop && found != unread.end() && found->second && found->second->Due(now)) due.insert(voice.sound);
    }
    for (const Sound* sound : due) {
        Due(*sound);
        std::vector<VoiceId> loops;
        for (const auto& [id, voice] : voices) {
            if (voice.loop && voice.sound == sound) loops.push_back(id);
        }
        bool streams = false;
        for (const VoiceId id : loops) {
            // OpenStream locks the mutex itself. Voices may come and go meanwhile, hence the ids
            // gathered above and the fresh lookup below.
            lock.unlock();
            std::unique_ptr<PcmStream> streamed = OpenStream(*sound, true);
            lock.lock();
            if (!streamed) break;
            streams = true;
            if (const auto voice = voices.find(id); voice != voices.end() && !voice->second.stream) {
                voice->second.stream = std::move(streamed);
                voice->second.position = 0;
            }
        }
        // One that is not read as it plays is read whole, as when it first played.
        if (!streams && !decoded.contains(sound) && !Decoded(*sound) && !worker.joinable()) DecodeHere(*sound, lock);
    }
}

// Call without the mutex held. Null means that the sound is to be taken from decoded samples,
// which after a failure are the empty ones landed here.
std::unique_ptr<PcmStream> Mixer::OpenStream(const Sound& sound, bool loop) {
    if (!stream || sound.file.empty()) return nullptr;
    {
        const std::lock_guard lock(mutex);
        // One that could not be opened plays as the silence that it was read to, until it is due to be opened again.
        if (!Due(sound) && decoded.contains(&sound)) return nullptr;
    }
    try {
        std::unique_ptr<PcmStream> opened = stream(sound.file, loop);
        const std::lock_guard lock(mutex);
        if (opened) unread.erase(&sound);
        return opened;
    } catch (...) {
        const std::lock_guard lock(mutex);
        Fail(sound);
        Land(sound, {});
        return nullptr;
    }
}

VoiceId Mixer::Play(const Sound& sound, float gain, float pitch, bool loop) {
    started.Raise(sound, gain);
    // With no decoder a one-shot gets no voice, while a loop gets a silent one on an empty entry,
    // so Has still finds it.
    if (!decode && !loop) return {};
    std::unique_ptr<PcmStream> streamed = OpenStream(sound, loop);
    std::unique_lock lock(mutex);
    const Pcm* pcm = streamed ? nullptr : decode ? Decoded(sound) : &decoded[&sound];
    if (!streamed && !pcm && !worker.joinable()) {
        DecodeHere(sound, lock);
        pcm = &decoded.at(&sound);
    }
    // A voice whose samples are still null waits at position 0 and so loses none of its beginning.
    // The floor on pitch keeps the position moving forward.
    Voice voice{&sound, pcm, gain, std::max(pitch, 0.01f), loop};
    voice.stream = std::move(streamed);
    const VoiceId id = voices.emplace(VoiceId{++lastId}, std::move(voice)).first->first;
    lock.unlock();
    Tell();
    return id;
}

void Mixer::TellFailures(double time) {
    {
        const std::lock_guard lock(mutex);
        now = time;
    }
    // Retrying comes first so that a new failure is logged in this same call.
    Retry();
    Tell();
}

void Mixer::Tell() {
    // The flag spares the usual call from locking. It is cleared before the list is taken, so a
    // failure added later raises it again.
    if (!failed.exchange(false)) return;
    std::unique_lock lock(mutex);
    const std::vector<std::string> told = std::exchange(failures, {});
    lock.unlock();
    for (const std::string& failure : told) Log::Error(failure);
}

void Mixer::SetGain(VoiceId id, float gain) {
    const std::lock_guard lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) voice->second.gain = gain;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    const std::lock_guard lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) voice->second.paused = paused;
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(mutex);
    voices.erase(id);
}

bool Mixer::Has(VoiceId id) const {
    const std::lock_guard lock(mutex);
    return voices.contains(id);
}

void Mixer::SetSuspended(bool value) {
    const std::lock_guard lock(mutex);
    suspended = value;
}

void Mixer::Mix(std::span<int16_t> stereo, int rate) {
    const std::lock_guard lock(mutex);
    sum.assign(stereo.size(), 0);
    // While suspended, the output is silence and no voice moves, so each resumes where it was.
    for (auto voice = voices.begin(); !suspended && voice != voices.end();) {
        voice = voice->second.AddTo(sum, rate, failures) ? std::next(voice) : voices.erase(voice);
    }
    // Clamping waits until all voices are summed: 30000 and 10000 give 32767, not a wrapped value.
    std::ranges::transform(sum, stereo.begin(), ToSample);
    if (!failures.empty()) failed = true;
}

// False tells Mix to erase the voice. Paused voices and those awaiting samples stay without
// moving.
bool Mixer::Voice::AddTo(std::span<float> sum, int rate, std::vector<std::string>& failures) {
    if (paused) return true;
    if (stream) return AddStreamTo(sum, rate, failures);
    if (!pcm) return true;
    const size_t channels = static_cast<size_t>(pcm->channels);
    const size_t frames = pcm->samples.size() / channels;
    if (frames == 0) return loop;
    // Source frames per output frame: 22050 Hz into 44100 at pitch 1 gives 0.5, so every second
    // output frame falls halfway between two source frames.
    const double step = static_cast<double>(pitch) * pcm->rate / rate;
    for (size_t out = 0; out + 1 < sum.size(); out += 2) {
        const auto frame = static_cast<size_t>(position);
        const size_t next = frame + 1 < frames ? frame + 1 : loop ? 0 : frame;
        const auto blend = static_cast<float>(position - static_cast<double>(frame));
        for (size_t side = 0; side < 2; ++side) {
            // The remainder sends a mono sound's only channel to both sides.
            const float from = pcm->samples[frame * channels + side % channels];
            const float to = pcm->samples[next * channels + side % channels];
            sum[out + side] += (from + (to - from) * blend) * gain;
        }
        position += step;
        if (position < static_cast<double>(frames)) continue;
        if (!loop) return false;
        // Keeps the overshoot, so the loop does not drift; a step longer than the whole sound also
        // lands inside it.
        position = std::fmod(position, static_cast<double>(frames));
    }
    return true;
}

bool Mixer::Voice::AddStreamTo(std::span<float> sum, int rate, std::vector<std::string>& failures) {
    const auto channels = static_cast<size_t>(stream->channels);
    // What has been heard goes, but for the frame under the position, which the next blend starts from.
    const auto heard = std::min(static_cast<size_t>(position), window.size() / channels);
    window.erase(window.begin(), window.begin() + static_cast<ptrdiff_t>(heard * channels));
    position -= static_cast<double>(heard);
    const double step = static_cast<double>(pitch) * stream->rate / rate;
    for (size_t out = 0; out + 1 < sum.size(); out += 2) {
        const auto frame = static_cast<size_t>(position);
        // The blend needs this frame and the one after it.
        Buffer(frame + 2, failures);
        const size_t frames = window.size() / channels;
        // A loop that has nothing more to give stays, silent, as one with no sound in it does.
        if (frame >= frames) return loop;
        const size_t next = frame + 1 < frames ? frame + 1 : frame;
        const auto blend = static_cast<float>(position - static_cast<double>(frame));
        for (size_t side = 0; side < 2; ++side) {
            const float from = window[frame * channels + side % channels];
            const float to = window[next * channels + side % channels];
            sum[out + side] += (from + (to - from) * blend) * gain;
        }
        position += step;
    }
    return true;
}

void Mixer::Voice::Buffer(size_t frames, std::vector<std::string>& failures) {
    const auto channels = static_cast<size_t>(stream->channels);
    while (!streamEnded && window.size() < frames * channels) {
        const size_t held = window.size();
        window.resize(held + kStreamFrames * channels);
        size_t read = 0;
        try {
            read = stream->Read(std::span(window).subspan(held));
        } catch (const std::exception& error) {
            failures.emplace_back(error.what());
        }
        // Read counts samples, not frames. A read of 0, which a failure also leaves, ends the
        // stream, and what is already held still plays.
        window.resize(held + read);
        streamEnded = read == 0;
    }
}
