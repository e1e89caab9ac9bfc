/*
 * Plays the battle's sound cues through one shared audio source. The first use creates the source
 * and fills one clip slot per cue, from the resources or, in development builds, from a
 * synthesized tone. Play then picks the clip and its volume by the cue's number, so the cue table
 * and the enum must keep the same order.
 */
#include "battle_screen/battle_audio_service.h"

#include <numbers>

#include "base/host.h"
#include "base/numbers.h"
#include "base/random.h"
#include "core/state/game_state.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "ui/shell/audio_resource_catalog.h"
#include "ui/shell/game_screen.h"

namespace {

constexpr float kSourceVolume = 0.46f;

/// A sweep that stands in for a missing clip during development.
struct Tone {
    // In seconds; the frequencies are in hertz.
    float duration;
    float startFrequency;
    float endFrequency;
    float volume;
    bool airy;
};

struct CueSound {
    std::string_view resource;
    std::string_view displayName;
    float volumeScale;
    Tone placeholder;
};

/// In the order of `Cue`.
constexpr CueSound kCues[] = {
    {"SFX_Attack", "攻击", 0.82f, {0.1f, 190, 86, 0.3f, false}},
    {"SFX_Spell", "法术", 0.82f, {0.24f, 420, 960, 0.2f, true}},
    {"SFX_Critical", "会心", 1.0f, {0.16f, 150, 58, 0.38f, false}},
    {"SFX_Dodge", "闪避", 0.72f, {0.13f, 900, 1260, 0.16f, true}},
    {"SFX_Defeat", "倒地", 0.92f, {0.28f, 130, 42, 0.32f, false}},
    {"SFX_Ultimate", "绝技", 0.88f, {0.38f, 260, 780, 0.24f, true}},
    {"SFX_Victory", "胜利", 0.92f, {0.62f, 330, 880, 0.2f, true}},
    {"SFX_Failure", "失败", 0.86f, {0.56f, 180, 52, 0.25f, false}},
};

const Sound* BuildClip(std::string_view name, const Tone& tone) {
    const int count = std::max(CeilToInt(tone.duration * kSoundRate), 1);
    std::vector<float> samples;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        // Runs from 0 at the first sample to 1 at the last; the inner maximum avoids a division by
        // zero when there is only one sample.
        const float t = index / static_cast<float>(std::max(count - 1, 1));
        const float frequency = Lerp(tone.startFrequency, tone.endFrequency, t);
        const float phase = 2 * std::numbers::pi_v<float> * frequency * index / kSoundRate;
        const float overtone = std::sin(phase * (tone.airy ? 1.5f : 2));
        const float noise = tone.airy ? (SmoothNoise(index * 0.071f, 0.37f) - 0.5f) * 0.16f : 0;
        // Fades from full volume to silence. Halfway through, an airy tone is still at about 0.39
        // and the others at about 0.18.
        const float envelope = std::pow(1 - t, tone.airy ? 1.35f : 2.5f);
        samples.push_back(envelope * (std::sin(phase) + overtone * 0.26f + noise) * tone.volume);
    }
    return MakeSound(fmt::format("战斗占位音_{}", name), std::move(samples));
}

const Sound* LoadOrBuild(const CueSound& cue) {
    const std::string path = fmt::format("Veyrhold/Audio/Battle/{}", cue.resource);
    if (const Sound* clip = AudioResourceCatalog::Load(path, cue.displayName)) return clip;
    // In other builds a missing clip leaves its slot null.
    return Host::Get().developmentBuild ? BuildClip(cue.displayName, cue.placeholder) : nullptr;
}

}  // namespace

void BattleAudioService::Initialize() {
    // The source doubles as the mark that loading is done, so repeated calls cost nothing.
    if (source) return;
    source = GetNode().Add<AudioSource>(kSourceVolume);
    std::ranges::transform(kCues, clips.begin(), LoadOrBuild);
}

void BattleAudioService::Play(Cue cue) {
    // Lets Play work without an earlier Initialize. It comes before the sound setting is checked,
    // so clips are loaded even while sound is off.
    Initialize();
    if (!Game::State().soundEnabled) return;
    const auto index = static_cast<size_t>(cue);
    // Attacks vary by up to 4 percent so that repeats sound less alike. Other cues must set the
    // pitch back to 1, because the shared source would otherwise keep the last attack's.
    source->SetPitch(cue == Cue::Attack ? Random::Range(0.96f, 1.04f) : 1);
    source->PlayOnce(clips.at(index), kCues[index].volumeScale);
}
