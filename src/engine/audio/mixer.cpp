#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace {

constexpr float kFullScale = 32767;

int16_t ToSample(float value) { return static_cast<int16_t>(std::clamp(value, -kFullScale, kFullScale)); }

}  // namespace

Mixer::~Mixer() { StopDecoding(); }

void Mixer::StopDecoding() {
    if (!worker.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_one();
    worker.join();
    const std::lock_guard lock(mutex);
    stopping = false;
}

void Mixer::DecodeInBackground() {
    if (!worker.joinable()) worker = std::thread(&Mixer::Work, this);
}

Pcm Mixer::Decode(const Sound& sound) const {
    Pcm pcm = sound.file.empty() ? Pcm{} : decode(sound.file);
    for (const float sample : sound.samples) pcm.samples.push_back(ToSample(sample * kFullScale));
    return pcm;
}

const Pcm* Mixer::Decoded(const Sound& sound) {
    if (const auto entry = decoded.find(&sound); entry != decoded.end()) return &entry->second;
    if (worker.joinable() && std::ranges::find(queue, &sound) == queue.end()) {
        queue.push_back(&sound);
        wake.notify_one();
    }
    return nullptr;
}

void Mixer::Work() {
    while (true) {
        const Sound* sound = nullptr;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            sound = queue.front();
        }
        Pcm pcm;
        try {
            pcm = Decode(*sound);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            failures.emplace_back(error.what());
        }
        const std::lock_guard lock(mutex);
        queue.pop_front();
        const Pcm* ready = &decoded.emplace(sound, std::move(pcm)).first->second;
        for (auto& [id, voice] : voices) {
            if (!voice.pcm && voice.sound == sound) voice.pcm = ready;
        }
    }
}

VoiceId Mixer::Play(const Sound& sound, float gain, float pitch, bool loop) {
    started.Raise(sound, gain);
    if (!decode && !loop) return {};
    std::unique_lock lock(mutex);
    const std::vector<std::string> failed = std::exchange(failures, {});
    const Pcm* pcm = decode ? Decoded(sound) : &decoded[&sound];
    if (!pcm && !worker.joinable()) {
        // Read on this thread, without holding up the device's.
        lock.unlock();
        Pcm read;
        try {
            read = Decode(sound);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
        lock.lock();
        pcm = &decoded.try_emplace(&sound, std::move(read)).first->second;
    }
    const VoiceId id =
        voices.emplace(VoiceId{++lastId}, Voice{&sound, pcm, gain, std::max(pitch, 0.01f), loop}).first->first;
    lock.unlock();
    // What the mixer's thread could not read is told here, on the scene's.
    for (const std::string& failure : failed) Log::Error(failure);
    return id;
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
    for (auto voice = voices.begin(); !suspended && voice != voices.end();) {
        voice = voice->second.AddTo(sum, rate) ? std::next(voice) : voices.erase(voice);
    }
    std::ranges::transform(sum, stereo.begin(), ToSample);
}

bool Mixer::Voice::AddTo(std::span<float> sum, int rate) {
    if (paused || !pcm) return true;
    const size_t channels = static_cast<size_t>(pcm->channels);
    const size_t frames = pcm->samples.size() / channels;
    if (frames == 0) return loop;
    const double step = static_cast<double>(pitch) * pcm->rate / rate;
    for (size_t out = 0; out + 1 < sum.size(); out += 2) {
        const auto frame = static_cast<size_t>(position);
        const size_t next = frame + 1 < frames ? frame + 1 : loop ? 0 : frame;
        const auto blend = static_cast<float>(position - static_cast<double>(frame));
        for (size_t side = 0; side < 2; ++side) {
            const float from = pcm->samples[frame * channels + side % channels];
            const float to = pcm->samples[next * channels + side % channels];
            sum[out + side] += (from + (to - from) * blend) * gain;
        }
        position += step;
        if (position < static_cast<double>(frames)) continue;
        if (!loop) return false;
        position = std::fmod(position, static_cast<double>(frames));
    }
    return true;
}
