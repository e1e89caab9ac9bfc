#pragma once

#include "engine/ui.h"

/// What the whole interface gets without asking: legible text, press feedback and music.
namespace UIExperienceSystem {

void Install(Node& canvas);

/// Raises small texts and gives every button its feedback, everywhere under `root`.
void Apply(Node& root);

}  // namespace UIExperienceSystem

/// Texts at and below its node keep their sizes, however small: fellow cards have one.
class KeepsTextSizes final : public Component {};

/// Plays the interface's sounds and the music, as the player's switches allow.
class UIExperienceRuntime final : public Behaviour {
public:
    static void Play(bool confirm);
    /// Follows the music and sound switches at once.
    static void ApplyPreferences();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Reapply();

    Ref<AudioSource> source;
    Ref<AudioSource> musicSource;
    const Sound* clickClip = nullptr;
    const Sound* confirmClip = nullptr;
    float refreshTimer = 0;
};
