/*
 * Drives voices in the current scene's mixer: one for the clip, and one per cue. The source keeps
 * only voice ids, and a voice may end in the mixer by itself, so Has is asked before an id is
 * taken as live.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/devices.h"
#include "engine/scene/scene.h"

namespace {
Mixer& TheMixer() { return Scene::Current().GetDevices().mixer; }
}  // namespace

AudioSource& AudioSource::SetVolume(float value) {
    volume = value;
    ApplyGain();
    return *this;
}

AudioSource& AudioSource::SetPitch(float value) {
    pitch = value;
    return *this;
}

AudioSource& AudioSource::SetMuted(bool value) {
    muted = value;
    ApplyGain();
    return *this;
}

void AudioSource::ApplyGain() {
    TheMixer().SetGain(clipVoice, Gain());
    // Each cue keeps its own scale, so a new volume or an unmute restores its loudness relative to
    // the clip.
    for (const Cue& cue : cues) TheMixer().SetGain(cue.voice, Gain() * cue.volumeScale);
}

void AudioSource::PlayOnce(const Sound* cue, float volumeScale) {
    if (!cue || !Enabled() || !IsShown()) return;
    // Finished cues are dropped here, which keeps the list from growing with each sound played.
    std::erase_if(cues, [](const Cue& earlier) { return !TheMixer().Has(earlier.voice); });
    cues.push_back({TheMixer().Play(*cue, Gain() * volumeScale, pitch, false), volumeScale});
}

AudioSource& AudioSource::SetClip(const Sound* value, bool loop) {
    TheMixer().Stop(clipVoice);
    clip = value;
    looping = loop;
    return *this;
}

void AudioSource::Play() {
    if (!clip || !Enabled() || !IsShown()) return;
    paused = false;
    // A voice still in the mixer is resumed at its place; otherwise the clip starts from the
    // beginning.
    if (TheMixer().Has(clipVoice)) {
        TheMixer().SetPaused(clipVoice, false);
    } else {
        clipVoice = TheMixer().Play(*clip, Gain(), pitch, looping);
    }
}

void AudioSource::Pause() {
    paused = true;
    TheMixer().SetPaused(clipVoice, true);
}

void AudioSource::Stop() {
    TheMixer().Stop(clipVoice);
    for (const Cue& cue : std::exchange(cues, {})) TheMixer().Stop(cue.voice);
}

bool AudioSource::IsPlaying() const { return !paused && TheMixer().Has(clipVoice); }
