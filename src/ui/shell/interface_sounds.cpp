/*
 * Supplies the click, confirm and music sounds. Each is looked up in the audio catalog first; only
 * a development build that finds none makes its own, by filling a buffer with sine waves and
 * handing it to MakeSound.
 */
#include "ui/shell/interface_sounds.h"

#include <numbers>

#include "base/host.h"
#include "base/lists.h"
#include "ui/shell/audio_resource_catalog.h"

namespace InterfaceSounds {
namespace {

float Sine(float frequency, float time) { return std::sin(2 * std::numbers::pi_v<float> * frequency * time); }

const Sound* BuildClip(const std::string& name, float duration, float startFrequency, float endFrequency,
                       float volume) {
    std::vector<float> samples(CeilToInt(duration * kSoundRate));
    for (int i = 0; i < Count(samples); ++i) {
        // Dividing by one less than the count makes progress exactly 1 at the last sample, so the
        // fade below ends at zero. The max keeps a one-sample clip from dividing by zero.
        const float progress = static_cast<float>(i) / std::max(1, Count(samples) - 1);
        const float tone = Sine(Lerp(startFrequency, endFrequency, progress), static_cast<float>(i) / kSoundRate);
        samples[i] = tone * std::pow(1 - progress, 2.4f) * volume;
    }
    return MakeSound("界面" + name, std::move(samples));
}

const Sound* BuildMusicClip() {
    constexpr float kMelody[] = {196, 220, 247, 294, 247, 220, 196, 165};
    constexpr int kNoteSeconds = 2;
    std::vector<float> samples(std::size(kMelody) * kNoteSeconds * kSoundRate);
    for (int i = 0; i < Count(samples); ++i) {
        const float time = static_cast<float>(i) / kSoundRate;
        const float note = AtClamped(kMelody, FloorToInt(time / kNoteSeconds));
        const float phase = std::fmod(time, static_cast<float>(kNoteSeconds));
        // Each note rises over its first 0.35 seconds and falls over its last 0.55, so the pitch
        // changes in silence. At 3 seconds the note is 220, phase is 1 and the envelope is full.
        const float envelope = SmoothStep(0, 1, phase / 0.35f) * SmoothStep(0, 1, (kNoteSeconds - phase) / 0.55f);
        // The 98 Hz drone is outside the envelope and sounds through the gaps between notes. It
        // completes 1568 whole cycles in the 16 seconds, so its end meets its start if the clip
        // repeats.
        samples[i] =
            envelope * (Sine(note, time) + 0.28f * Sine(2 * note, time)) * 0.16f + 0.35f * 0.12f * Sine(98, time);
    }
    return MakeSound("水墨洞箫占位", std::move(samples));
}

const Sound* LoadOrBuild(std::string_view path, std::string_view displayName, const Sound* (*build)()) {
    const Sound* sound = AudioResourceCatalog::Load(path, displayName);
    return sound || !Host::Get().developmentBuild ? sound : build();
}

}  // namespace

const Sound* Click() {
    return LoadOrBuild("Veyrhold/Audio/UI/SFX_Click", "界面轻触",
                       [] { return BuildClip("轻触", 0.045f, 860, 560, 0.2f); });
}

const Sound* Confirm() {
    return LoadOrBuild("Veyrhold/Audio/UI/SFX_Confirm", "界面确认",
                       [] { return BuildClip("确认", 0.075f, 720, 1080, 0.24f); });
}

const Sound* Music() { return LoadOrBuild("Veyrhold/Audio/BGM_Main", "主界面背景音乐", BuildMusicClip); }

}  // namespace InterfaceSounds
