/*
 * Draws short-lived sprites that move, turn, change size and fade. Spawn takes an idle image from
 * the pool and puts it in the active list, OnUpdate ages and moves it, and Recycle hides it and
 * returns it to the pool. An image is thus held by one of the two lists at a time, and Spawn
 * creates a new one only when the pool is empty.
 */
#include "battle_screen/battle_particles.h"

#include <numbers>

#include "base/numbers.h"
#include "engine/ui.h"

namespace {

/// 0 at the middle of a sprite, 1 at the middle of its edges.
float Radius(float u, float v) { return 2 * Vec2{u - 0.5f, v - 0.5f}.Length(); }

// The corners lie at a radius of about 1.41. The clamp keeps the base of the power from going
// negative there, which would give NaN.
Color SoftPixel(float u, float v) { return kWhite.WithAlpha(std::pow(Clamp01(1 - Radius(u, v)), 1.7f)); }

Color StreakPixel(float u, float v) {
    const float across = 1 - 2 * std::abs(v - 0.5f);
    return kWhite.WithAlpha(std::pow(Clamp01(across * std::sin(u * std::numbers::pi_v<float>)), 1.4f));
}

// The band is brightest at radius 0.72 and gone 0.09 to either side, at 0.63 and 0.81. The first
// factor dims it beyond 0.75.
Color RingPixel(float u, float v) {
    const float radius = Radius(u, v);
    return kWhite.WithAlpha(Clamp01((1 - radius) * 4) * Clamp01(1 - std::abs(radius - 0.72f) / 0.09f));
}

const Sprite* SpriteOf(Emission::Shape shape) {
    if (shape == Emission::Shape::Streak) return MakeSprite("BattleVfxStreak", 96, 24, StreakPixel);
    if (shape == Emission::Shape::Ring) return MakeSprite("BattleVfxRing", 96, 96, RingPixel);
    return MakeSprite("BattleVfxSoft", 64, 64, SoftPixel);
}

}  // namespace

void BattleParticles::OnCreate() {
    active.reserve(MaxParticleCount);
    while (pool.size() < PrewarmCount) GrowPool();
}

void BattleParticles::GrowPool() {
    Node& node = GetNode().AddChild("VfxParticle").PlaceAt(Anchor::Center, {}, {}).SetActive(false);
    pool.emplace_back(node.Add<Image>().SetTakesPointer(false));
}

void BattleParticles::SetPlaybackSpeed(float value) { playbackSpeed = Clamp(value, 0.1f, 6); }

void BattleParticles::Spawn(const Emission& emission) {
    if (LiveCount() >= MaxParticleCount) return;
    if (pool.empty()) GrowPool();
    Particle& particle = active.emplace_back(Particle{pool.back(), emission});
    pool.pop_back();
    // The floor keeps Draw from dividing by zero when an emission leaves its lifetime at 0.
    particle.now.lifetime = std::max(emission.lifetime, 0.08f);
    particle.image->SetSprite(SpriteOf(emission.shape)).GetNode().BringToFront().SetActive(true);
    // Drawn at once, so that a reused image does not show its former place and colour until the
    // next update.
    Draw(particle);
}

// Expects an age below the lifetime. Halfway through, a colour with alpha 0.8 is drawn at 0.4.
void BattleParticles::Draw(const Particle& particle) {
    const Emission& now = particle.now;
    const float t = particle.age / now.lifetime;
    particle.image->SetColor(now.color.WithAlpha(now.color.a * (1 - t)))
        .GetNode()
        .SetPosition(now.position)
        .SetSizeDelta(Lerp(now.startSize, now.endSize, Ease::OutQuad(t)))
        .SetRotation(now.angle);
}

void BattleParticles::OnUpdate() {
    const float delta = FrameClock::Delta() * playbackSpeed;
    const auto expired = [](const Particle& particle) { return particle.age >= particle.now.lifetime; };
    for (Particle& particle : active) {
        particle.age += delta;
        if (expired(particle)) {
            // Only the image is given back here. The entry is erased after the loop by the same
            // test, since erasing inside it would invalidate the iteration.
            Recycle(particle);
            continue;
        }
        Emission& now = particle.now;
        now.velocity.y -= now.gravity * delta;
        now.position += now.velocity * delta;
        now.angle += now.spin * delta;
        Draw(particle);
    }
    std::erase_if(active, expired);
}

void BattleParticles::Recycle(const Particle& particle) {
    if (!particle.image) return;
    particle.image->SetActive(false);
    pool.push_back(particle.image);
}

void BattleParticles::ClearAll() {
    for (const Particle& particle : active) Recycle(particle);
    active.clear();
}
