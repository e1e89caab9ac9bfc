/*
 * Stacks discs, motes and a portrait around one centre and animates them in two ways. OnUpdate
 * derives the idle motion from the clock alone, so no pose is stored between frames. Gains and
 * flares run as routines over that motion, each with its own handle, so they can overlap while a
 * repeat restarts its own kind.
 */
#include "growth/screens/meditation_scene.h"

#include <cmath>
#include <numbers>

#include "base/lists.h"
#include "base/text.h"
#include "growth/rules/cultivation_economy.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMoteCount = 12;
constexpr float kMoteSeconds = 6;
constexpr float kGoldenAngle = 137.5f;
constexpr float kHaloDegreesPerSecond = 3;
constexpr Vec2 kHeart{0, 10};

Node& AddDisc(Node& parent, std::string_view name, float size) {
    return parent.AddChild(name).PlaceAt(Anchor::Center, kHeart, {size, size});
}

/// Each mote spirals in from the rim, and sets out again from another side.
void Drift(Node& mote, int index, float now) {
    // The index staggers the motes evenly over one journey: at 9 seconds mote 3 has made 1.5 +
    // 0.25 = 1.75 journeys, so journey is 1 and t is 0.75.
    const float journeys = now / kMoteSeconds + static_cast<float>(index) / kMoteCount;
    const float journey = std::floor(journeys);
    const float t = journeys - journey;
    // Numbering the departures in sequence turns consecutive ones by the golden angle, which
    // spreads them round the rim. Journey 1 of mote 3 is departure 15: 2062.5 degrees wraps to
    // 262.5, and the drift of 50 * 0.75 brings it to 300.
    const float angle = std::fmod((journey * kMoteCount + index) * kGoldenAngle, 360.f) + 50 * t;
    mote.SetPosition(kHeart + Vec2::FromAngle(angle) * (400 - 330 * Ease::InQuad(t)));
    // The alpha is zero at both ends of a journey, which hides the jump from radius 70 back to
    // 400.
    mote.SetAlpha(std::sin(t * kPi)).SetScale(1.1f - 0.5f * t);
}

}  // namespace

MeditationScene& MeditationScene::Build(Node& node) {
    Parts parts{.glow = kit::Ornament(AddDisc(node, "Glow", 820), "Kit/glow", Color::Hex(0xfff3c0)),
                .halo = kit::Ornament(AddDisc(node, "Halo", 600), "Kit/halo", kit::kGold.WithAlpha(0.8f)).GetNode(),
                .rays = kit::Ornament(AddDisc(node, "Rays", 900), "Kit/rays", kit::kBrightGold).GetNode()};
    parts.rays->SetActive(false);
    for (int i = 0; i < kMoteCount; ++i) {
        Node& mote = AddDisc(node, "Mote", 56);
        kit::Ornament(mote, "Kit/glow", i % 2 == 0 ? kit::kBrightGold : kit::kBrightJade);
        kit::Ornament(mote.AddChild("Spark").Fill(Insets::All(22)), "Kit/circle");
        parts.motes.emplace_back(mote);
    }
    // With the pivot at the bottom, the breathing scale grows the figure upwards and leaves its
    // base in place.
    parts.portrait = kit::Icon(node.AddChild("MeditationPortrait").SetPivot(Anchor::Bottom));
    parts.gain = kit::SceneryLabel(node.AddChild("Gain").PlaceAt(Anchor::Top, {}, {320, 60}), "", 38);
    parts.gain->SetColor(kit::kPaleGold).SetActive(false);
    return node.Add<MeditationScene>(std::move(parts));
}

void MeditationScene::ShowGain(int amount) {
    parts.gain->SetText(fmt::format("修为 +{}", amount));
    Restart(rise, RaiseGain());
}

void MeditationScene::OnUpdate() {
    const float now = FrameClock::Now();
    const float breath = std::sin(now * 2 * kPi / CultivationEconomy::kCycleSeconds);
    parts.halo->SetRotation(-std::fmod(now * kHaloDegreesPerSecond, 360.f));
    parts.glow->SetAlpha(0.75f + 0.2f * breath);
    parts.portrait->SetScale(1 + 0.008f * breath);
    for (int i = 0; i < Count(parts.motes); ++i) Drift(*parts.motes[i], i, now);
}

// The routines hide their nodes only when they run to the end, so a scene disabled halfway has to
// hide them here.
void MeditationScene::OnDisable() {
    parts.gain->SetActive(false);
    parts.rays->SetActive(false);
}

Routine MeditationScene::RaiseGain() {
    Node& gain = parts.gain->GetNode().SetActive(true);
    co_await Tween(1.4f, [&](float t) { gain.SetPosition({0, 30 + 60 * Ease::OutQuad(t)}).SetAlpha(1 - t * t * t); });
    gain.SetActive(false);
}

Routine MeditationScene::PlayFlare() {
    Node& rays = parts.rays->SetActive(true);
    co_await Tween(1.3f,
                   [&](float t) { rays.SetScale(0.4f + Ease::OutCubic(t)).SetRotation(30 * t).SetAlpha(1 - t * t); });
    rays.SetActive(false);
}
