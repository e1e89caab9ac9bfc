#pragma once

#include <functional>

#include "companions/screens/summon_reveal_layout.h"

/// Turns over the cards of a draw that has already been made and saved.
class SummonRevealView final : public Behaviour {
public:
    using Action = std::function<void()>;

    /// Covers the canvas until one of its two buttons is pressed, and then calls that button's action.
    static void Play(Node& canvas, const std::vector<RecruitResult>& results, Action onComplete, Action onSummonAgain);

    explicit SummonRevealView(SummonRevealParts parts) : parts(std::move(parts)) {}

private:
    void OnCreate() override;
    Routine RevealSequence();
    Routine Flip(RevealCard card);
    /// A tween that a skip cuts short.
    template <class Step>
    Routine Phase(float seconds, Step step);
    void PlayFlipSfx(bool rare);
    void OnSkip();
    void ShowFinish();

    SummonRevealParts parts;
    Ref<AudioSource> sfxSource;
    const Sound* flipClip = nullptr;
    const Sound* rareClip = nullptr;
    bool skip = false;
};
