#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

enum class VoiceId : int;

/// Plays one clip of its own, and any number of cues over it. It falls silent when its node is hidden.
class AudioSource final : public Component {
public:
    explicit AudioSource(float initialVolume = 1) : volume(initialVolume) {}

    AudioSource& SetVolume(float value);
    /// A factor on the speed, and so on the pitch, of what is started from now on.
    AudioSource& SetPitch(float value);
    AudioSource& SetMuted(bool value);
    bool Muted() const { return muted; }

    /// Plays `cue` once, over whatever is playing. Null plays nothing.
    void PlayOnce(const Sound* cue, float volumeScale = 1);

    /// Stops the previous clip; does not start this one.
    AudioSource& SetClip(const Sound* value, bool loop = false);
    const Sound* Clip() const { return clip; }
    /// Starts the clip, or resumes it where it was paused. Does nothing while it plays.
    void Play();
    void Pause();
    /// Ends the clip and every cue.
    void Stop();
    /// Whether the clip is playing; cues do not count.
    bool IsPlaying() const;

private:
    struct Cue {
        VoiceId voice;
        float volumeScale;
    };

    void OnDisable() override { Stop(); }
    float Gain() const { return muted ? 0 : volume; }
    void ApplyGain();

    const Sound* clip = nullptr;
    VoiceId clipVoice{};
    std::vector<Cue> cues;
    float volume;
    float pitch = 1;
    bool looping = false;
    bool muted = false;
    bool paused = false;
};
