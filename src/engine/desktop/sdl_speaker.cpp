#include "engine/desktop/sdl_speaker.h"

#include <SDL_mixer.h>
#include <fcntl.h>
// The file is opened by name, so the library's stock readers are not wanted.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>

#include "base/desktop_host.h"
#include "base/log.h"
#include "engine/audio/mixer.h"
#include "engine/desktop/sdl_handle.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

/// With no sound card, the system's sound library prints a screenful of complaints that mean nothing to a player.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const MutedStandardError muted;
    // No change of format is allowed, so SDL converts to whatever the device needs.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
}

/// A sound's file opened to be read, or what the system said of it, in the player's words, thrown as the mixer tells
/// it, with whether that may pass.
std::FILE* OpenSound(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rbe");
    if (stream) return stream;
    const FileError failure = DesktopHost::FailureAt(file, errno);
    throw FileError(fmt::format("[引擎] 声音无法读取：{}", failure.what()), failure.problem, failure.path);
}

Pcm Decode(const std::string& file) {
    std::FILE* stream = OpenSound(file);
    SDL_RWops* bytes = SDL_RWFromFP(stream, SDL_TRUE);
    if (!bytes) std::fclose(stream);
    const SdlHandle<Mix_Chunk, Mix_FreeChunk> chunk(bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr);
    // Read on the mixer's thread, which leaves the telling to the scene's.
    if (!chunk) throw std::runtime_error("[引擎] 声音无法读取：" + file);
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    return {kRate, kChannels, {samples, samples + chunk->alen / sizeof(int16_t)}};
}

/// A compressed sound read as it plays, in the device's format. Read whole, the main theme alone was 20 MB of samples
/// and the greater part of the work before the first frame.
class VorbisStream final : public PcmStream {
public:
    VorbisStream(const std::string& file, bool loop) : PcmStream(kRate, kChannels), file(file), loop(loop) {
        std::FILE* stream = OpenSound(file);
        // Closed with the stream once it opens; before, it is the caller's.
        if (ov_open(stream, &vorbis, nullptr, 0) != 0) {
            std::fclose(stream);
            throw std::runtime_error("[引擎] 声音无法读取：" + file);
        }
        const vorbis_info* info = ov_info(&vorbis, -1);
        // The same conversion as a sound read whole has, so that it sounds the same.
        convert.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                         AUDIO_S16SYS, kChannels, kRate));
        if (!convert) {
            ov_clear(&vorbis);
            throw std::runtime_error("[引擎] 声音无法转换：" + file + "：" + SDL_GetError());
        }
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream() override { ov_clear(&vorbis); }

    size_t Read(std::span<int16_t> samples) override {
        const auto wanted = static_cast<int>(samples.size_bytes());
        while (!ended && SDL_AudioStreamAvailable(convert.get()) < wanted) Decode();
        return static_cast<size_t>(std::max(0, SDL_AudioStreamGet(convert.get(), samples.data(), wanted))) /
               sizeof(int16_t);
    }

private:
    void Decode() {
        char chunk[8192];
        int section = 0;
        const long read = ov_read(&vorbis, chunk, sizeof chunk, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (read > 0) {
            SDL_AudioStreamPut(convert.get(), chunk, static_cast<int>(read));
            heardSinceStart = true;
        } else if (read == 0 && loop && heardSinceStart) {
            // The end runs on into the start through the same conversion, so that the loop has no seam.
            if (ov_pcm_seek(&vorbis, 0) != 0) throw std::runtime_error("[引擎] 声音无法从头再放：" + file);
            heardSinceStart = false;
        } else if (read == 0) {
            SDL_AudioStreamFlush(convert.get());
            ended = true;
        } else if (read != OV_HOLE) {
            // A gap in the data is passed over; anything else ends the sound, which the mixer tells.
            throw std::runtime_error(fmt::format("[引擎] 声音读到中途出错（{}）：{}", read, file));
        }
    }

    const std::string file;
    OggVorbis_File vorbis{};
    SdlHandle<SDL_AudioStream, SDL_FreeAudioStream> convert;
    const bool loop;
    /// A loop that gave nothing since it started over has nothing to give.
    bool heardSinceStart = false;
    bool ended = false;
};

std::unique_ptr<PcmStream> OpenStream(const std::string& file, bool loop) {
    if (!file.ends_with(".ogg")) return nullptr;
    return std::make_unique<VorbisStream>(file, loop);
}

void Feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)}, kRate);
}

}  // namespace

SdlSpeaker::SdlSpeaker(Mixer& mixer) : source(mixer), open(OpenDevice()) {
    if (!open) {
        Log::Info(std::string("[引擎] 没有可用的声音设备：") + SDL_GetError());
        return;
    }
    source.Connect(Decode, OpenStream);
    source.DecodeInBackground();
    Mix_HookMusic(Feed, &source);
}

SdlSpeaker::~SdlSpeaker() {
    if (!open) return;
    // No sound may be read while the device closes.
    source.StopDecoding();
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}
