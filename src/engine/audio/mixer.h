#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "base/event.h"
#include "base/retry.h"
#include "engine/audio/sound.h"

/// Names a sound while it plays. The default value names none.
enum class VoiceId : int {};

/// Interleaved samples.
struct Pcm {
    int rate = kSoundRate;
    int channels = 1;
    std::vector<int16_t> samples;
};

/// A sound read a stretch at a time as it plays, for one voice.
class PcmStream {
public:
    PcmStream(int rate, int channels) : rate(rate), channels(channels) {}
    virtual ~PcmStream() = default;

    /// Fills the front of `samples` with whole frames of what comes next, interleaved, and gives how many samples it
    /// wrote: none only at the end of the sound. Throws when the file cannot be read.
    virtual size_t Read(std::span<int16_t> samples) = 0;

    const int rate;
    const int channels;
};

/// Adds up the sounds that play, each resampled to its pitch. `Mix` may be called from another thread.
/// Until a device is connected nothing is heard: a loop counts as playing, and any other sound is over at once.
///
/// A sound that cannot be read is logged once, with why, and is silent. One that may be read later, as the game or the
/// system had as many files open as it may or memory ran short, is read again when it is next played once a while has
/// passed, a longer while after each failure, and a loop that plays meanwhile starts once it can be read; one that is
/// missing, may not be read or is damaged is read no more.
class Mixer {
public:
    /// Throws when the file cannot be read: a FileError when it cannot be opened, std::bad_alloc when memory runs out.
    using Decoder = std::function<Pcm(const std::string& file)>;
    /// Opens `file` to be read as it plays, starting over at its end when `loop`; or null, to have it read whole.
    using Streamer = std::function<std::unique_ptr<PcmStream>(const std::string& file, bool loop)>;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// A device will call `Mix` from now on; `decoder` reads sound files for it, and `streamer` opens those that are
    /// better read as they play, on the device's thread.
    void Connect(Decoder decoder, Streamer streamer = nullptr) {
        decode = std::move(decoder);
        stream = std::move(streamer);
    }
    /// From now on a sound is decoded, the first time it plays, on a thread of the mixer's own, and is heard from its
    /// start once it is ready, a frame or so later; until then it counts as playing.
    void DecodeInBackground();
    /// Waits for the sound being read, and reads any later one on the thread that plays it.
    void StopDecoding();
    /// Waits until every sound asked for in the background is read.
    void WaitForDecodes();

    VoiceId Play(const Sound& sound, float gain, float pitch, bool loop);
    void SetGain(VoiceId id, float gain);
    void SetPaused(VoiceId id, bool paused);
    void Stop(VoiceId id);
    /// Playing or paused.
    bool Has(VoiceId id) const;
    /// Holds every sound where it is.
    void SetSuspended(bool value);

    /// Fills `stereo` with the next stretch of sound at `rate` frames a second.
    void Mix(std::span<int16_t> stereo, int rate);
    /// Logs what the mixer's threads could not read since it was last called, such as music that broke off in the
    /// middle, and reads again the loops that play and are due to be; on the scene's thread, every frame, at scene time
    /// `now`.
    void TellFailures(double now);

    /// Raised for each sound that starts, with its gain.
    Event<const Sound&, float> started;

private:
    struct Voice {
        const Sound* sound;
        /// Null while the sound is being decoded, and for one that streams.
        const Pcm* pcm;
        float gain;
        float pitch;
        bool loop;
        bool paused = false;
        /// In frames, from the start of the sound or, for one that streams, of `window`.
        double position = 0;
        /// Of a sound read as it plays: what it has read and not yet played, and whether it has come to its end.
        std::unique_ptr<PcmStream> stream;
        std::vector<int16_t> window;
        bool streamEnded = false;

        /// Adds itself to `sum`; false once it has ended. What it could not read is added to `failures`.
        bool AddTo(std::span<float> sum, int rate, std::vector<std::string>& failures);
        bool AddStreamTo(std::span<float> sum, int rate, std::vector<std::string>& failures);
        /// Reads on until `window` holds `frames` frames or the stream ends.
        void Buffer(size_t frames, std::vector<std::string>& failures);
    };

    /// Throws when the file cannot be read.
    Pcm Decode(const Sound& sound) const;
    /// With the lock held: the sound's samples, or null if they are yet to be read; in the background, they are asked
    /// for.
    const Pcm* Decoded(const Sound& sound);
    /// Reads `sound` on this thread, without holding up the device's.
    void DecodeHere(const Sound& sound, std::unique_lock<std::mutex>& lock);
    /// With the lock held: keeps what `sound` was read to, for every voice of it that waits.
    const Pcm* Land(const Sound& sound, Pcm pcm);
    /// With the lock held: every voice of `sound` that waits for it is silent, without asking for memory.
    void Silence(const Sound& sound);
    void Work();
    /// With the lock held: whether `sound` could not be read, for now, and is due to be read again, in which case it
    /// is forgotten, and its voices wait for it anew.
    bool Due(const Sound& sound);
    /// With the lock held, within a catch: `sound` could not be read. Its first failure is told.
    void Fail(const Sound& sound);
    /// Logs what the mixer's threads could not read.
    void Tell();
    /// Reads again the loops that play in silence as their sounds could not be read, where that is due.
    void Retry();

    /// Opens a sound that streams on the scene's thread; null when it failed, which has been logged.
    std::unique_ptr<PcmStream> OpenStream(const Sound& sound, bool loop);

    Decoder decode;
    Streamer stream;
    mutable std::mutex mutex;
    // Under `mutex`, shared with the device's thread and the decoding one.
    std::map<const Sound*, Pcm> decoded;
    std::deque<const Sound*> queue;
    /// Why sounds could not be read, for the scene's thread to log.
    std::vector<std::string> failures;
    /// The sounds that could not be read; of those that may be read later, when.
    std::map<const Sound*, std::optional<Backoff>> unread;
    /// The sounds whose failure was logged.
    std::set<const Sound*> told;
    /// The scene's time, as it was last told.
    double now = 0;
    /// Whether `failures` may hold any, so that the scene's thread looks at them without waiting for a mix under way.
    std::atomic<bool> failed = false;
    std::map<VoiceId, Voice> voices;
    std::vector<float> sum;
    int lastId = 0;
    bool suspended = false;
    bool stopping = false;
    std::condition_variable wake;
    std::condition_variable landed;
    std::thread worker;
};
