/*
 * Plays the reveal of a finished draw and then offers to take the results or draw again. Play
 * builds the nodes and wires the two buttons, and adding the view runs OnCreate, which makes the
 * sounds and starts RevealSequence. That routine starts one Flip per card without waiting for it
 * to end, so flips overlap. A tap on the backdrop sets `skip`, which the running phases check each
 * frame, and puts every card in its final state at once. Both paths end in ShowFinish.
 */
#include "companions/screens/summon_reveal_view.h"

#include <cmath>
#include <numbers>

#include "base/lists.h"
#include "base/random.h"
#include "core/state/game_state.h"
#include "ui/guide/holds_guide_back.h"
#include "ui/shell/game_screen.h"

namespace {

constexpr float Suspense = 0.3f;
constexpr float FlipHalf = 0.12f;
constexpr float FlipBack = 0.2f;
constexpr float Stagger = 0.11f;
constexpr float FlashTime = 0.28f;
constexpr float GlowTime = 0.8f;
constexpr float kSettleTime = 0.25f;
constexpr float kFinishDelay = 0.74f;
constexpr int kSortOrder = 8000;
constexpr float kPi = std::numbers::pi_v<float>;

/// A sine that glides between two frequencies while it dies away.
std::vector<float> Chirp(int length, float fromHertz, float toHertz, float decay, float volume) {
    std::vector<float> samples;
    for (int i = 0; i < length; ++i) {
        // Runs from 0 at the first sample to 1 at the last, so `length` must be at least 2.
        const float progress = static_cast<float>(i) / static_cast<float>(length - 1);
        const float seconds = static_cast<float>(i) / kSoundRate;
        const float wave = std::sin(seconds * 2 * kPi * Lerp(fromHertz, toHertz, progress));
        samples.push_back(wave * std::pow(1 - progress, decay) * volume);
    }
    return samples;
}

void RevealFront(const RevealCard& card) {
    card.back->SetActive(false);
    card.front->SetActive(true);
    if (card.glow) {
        // The parent also holds the rays, and was built inactive.
        card.glow->GetNode().Parent()->SetActive(true);
        card.glow->SetActive(true);
    }
}

/// The rays behind a rare card stay; its pulse of light goes out.
void DimGlow(const RevealCard& card) {
    if (!card.glow) return;
    card.glow->SetScale(1);
    card.glow->SetActive(false);
}

Routine Flash(Ref<Image> flash) {
    co_await Tween(FlashTime, [&](float t) { flash->SetAlpha(0.7f * (1 - t)); });
}

// Takes the card by value, because the pulse lasts 0.8 s and outlives the flip that started it.
Routine PulseGlow(RevealCard card) {
    // The alpha rises to 0.45 halfway and falls back to 0, while the scale grows to 1.05.
    co_await Tween(GlowTime, [&](float t) { card.glow->SetAlpha(0.45f * std::sin(kPi * t)).SetScale(1 + 0.05f * t); });
    DimGlow(card);
}

}  // namespace

void SummonRevealView::Play(Node& canvas, const std::vector<RecruitResult>& results, Action onComplete,
                            Action onSummonAgain) {
    // An empty draw builds nothing and goes straight on.
    if (results.empty()) return onComplete();
    const GameConfigs& configs = Game::Configs();
    const int cost =
        Count(results) >= 10 ? RecruitmentService::TenCost(configs) : RecruitmentService::SingleCost(configs);
    Node& root = canvas.AddChild("契缘翻牌演出").SetSortOrder(kSortOrder);
    const SummonRevealParts parts = BuildSummonReveal(root, results, Game::State().fateTokens, cost);
    // Both buttons close the reveal first and run their action after that.
    const auto closeThen = [&root](Action action) {
        return [&root, action = std::move(action)] {
            root.Destroy();
            action();
        };
    };
    parts.finish->OnClick(closeThen(std::move(onComplete)));
    parts.summonAgain->OnClick(closeThen(std::move(onSummonAgain)));
    root.Add<HoldsGuideBack>();
    root.Add<SummonRevealView>(parts);
}

void SummonRevealView::OnCreate() {
    sfxSource = GetNode().Add<AudioSource>(0.4f);
    flipClip = MakeSound("翻牌占位音_翻牌", Chirp(2205, 900, 380, 3, 0.45f));
    rareClip = MakeSound("翻牌占位音_稀有", Chirp(7056, 880, 880, 2.2f, 0.4f));
    parts.backdrop->OnClick([this] { OnSkip(); });
    Start(RevealSequence());
}

Routine SummonRevealView::RevealSequence() {
    co_await NextFrame();
    for (const RevealCard& card : parts.cards) {
        Start(Flip(card));
        // One flip takes at least 0.3 + 0.12 + 0.2 = 0.62 s, so cards started 0.11 s apart turn in
        // a wave: the tenth starts about 0.99 s after the first.
        co_await Wait(Count(parts.cards) > 1 ? Stagger : Suspense);
    }
    co_await Wait(kFinishDelay);
    ShowFinish();
}

template <class Step>
Routine SummonRevealView::Phase(float seconds, Step step) {
    // The step gets shares from 0 up to just below 1, never 1 itself, so a caller that needs the
    // exact end value must set it afterwards. Once `skip` is set the loop ends without another
    // step.
    for (float elapsed = 0; elapsed < seconds && !skip; elapsed += FrameClock::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
}

Routine SummonRevealView::Flip(RevealCard card) {
    const auto setWidth = [&](float share) { card.root->SetScale(Vec2{share, 1}); };
    co_await Phase(Suspense, [&](float t) { setWidth(1 + 0.07f * std::sin(kPi * t)); });
    // OnSkip has already turned this card. Flips that the sequence starts after a skip leave here
    // too, as their first phase ends at once.
    if (skip) co_return;
    co_await Phase(FlipHalf, [&](float t) { setWidth(1 - t); });

    const bool rare = static_cast<bool>(card.glow);
    // The faces are swapped while the card is at its narrowest, which makes the squeeze look like
    // a turn.
    RevealFront(card);
    PlayFlipSfx(rare);
    Start(Flash(card.flash));
    if (rare) Start(PulseGlow(card));

    const float target = rare ? 1.08f : 1;
    // OutBack overshoots 1, and the clamp cuts that off: a common card never grows past its full
    // width, and a rare one stops at 1.08 before it settles.
    co_await Phase(FlipBack, [&](float t) { setWidth(target * Clamp01(Ease::OutBack(t))); });
    if (rare) co_await Phase(kSettleTime, [&](float t) { setWidth(Lerp(target, 1, Ease::OutQuad(t))); });
    // Gives the exact width that the phases stop short of, also after a skip.
    setWidth(1);
}

void SummonRevealView::PlayFlipSfx(bool rare) {
    if (!Game::State().soundEnabled) return;
    sfxSource->SetPitch(Random::Range(0.94f, 1.06f)).PlayOnce(flipClip, 0.7f);
    if (rare) sfxSource->PlayOnce(rareClip, 0.85f);
}

void SummonRevealView::OnSkip() {
    // Once the buttons are up there is nothing left to skip, and further taps do nothing.
    if (parts.finish->IsActive()) return;
    skip = true;
    // Covers cards whose flip has not started as well as those in mid-turn.
    for (const RevealCard& card : parts.cards) {
        RevealFront(card);
        DimGlow(card);
        card.root->SetScale(1);
    }
    ShowFinish();
}

// May run twice, from a skip and again when the sequence ends; the second call changes nothing.
void SummonRevealView::ShowFinish() {
    parts.finish->SetActive(true);
    parts.summonAgain->SetActive(true);
}
