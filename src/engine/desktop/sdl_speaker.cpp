#include "engine/desktop/sdl_speaker.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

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

Pcm Decode(const std::string& file) {
    const SdlHandle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
    // Read on the mixer's thread, which leaves the telling to the scene's.
    if (!chunk) throw std::runtime_error("[引擎] 声音无法读取：" + file);
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    return {kRate, kChannels, {samples, samples + chunk->alen / sizeof(int16_t)}};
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
    source.Connect(Decode);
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
