/*
 * Turns one preset and a place on the battlefield into particles handed to BattleParticles. The
 * constructor copies the preset into clamped fields; the emitters read those fields, mix in random
 * variation and call Spawn once per particle. Since no emitter changes the effect, they can be
 * called in any order or combination on the same object. Flourish differs from the rest in that a
 * style name picks the shape, velocity and gravity of its particles through the helpers at the
 * top.
 */
#include "battle_screen/battle_effect.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "core/tables/battle_configs.h"

namespace {

using Shape = Emission::Shape;

constexpr Vec2 kUp{0, 1};

float Between(float low, float high) { return Random::Range(low, high); }
float Within(float reach) { return Between(-reach, reach); }
constexpr Vec2 Square(float side) { return {side, side}; }
// A quarter turn counterclockwise that keeps the length: (1, 0) becomes (0, 1).
constexpr Vec2 TangentOf(Vec2 radial) { return {-radial.y, radial.x}; }

/// As a factor on the particle's speed.
Vec2 StyleVelocity(std::string_view style, Vec2 radial) {
    const Vec2 tangent = TangentOf(radial);
    // The sign of x picks the side, and zero counts as right, so a vertical radial still gets a
    // sideways push. For (0, 1) the sum (1, 0.2) is normalized and scaled to about (1.27, 0.25).
    if (style == "slash") return (radial * 0.2f + Vec2{radial.x >= 0 ? 1.f : -1.f, 0}).Normalized() * 1.3f;
    if (style == "rain") return (radial * 0.18f - kUp).Normalized();
    if (style == "rise") return (radial * 0.22f + kUp).Normalized();
    if (style == "burst" || style == "storm") return radial * 1.15f;
    if (style == "tide") return (tangent + kUp * 0.28f).Normalized();
    if (style == "guard") return (radial * 0.18f + tangent).Normalized() * 0.65f;
    // Any style without a line above ends here, including an unknown name and "orbit": a swirl
    // that also drifts outwards.
    return (radial * 0.45f + tangent).Normalized();
}

// Slash and rain mix one soft particle in three among streaks; other styles mix one ring or streak
// in five among soft ones. Going by index instead of chance keeps the proportions steady from one
// shower to the next.
Shape StyleShape(std::string_view style, int index) {
    if (style == "slash" || style == "rain") return index % 3 == 0 ? Shape::Soft : Shape::Streak;
    if (index % 5 != 0) return Shape::Soft;
    return style == "tide" || style == "guard" ? Shape::Ring : Shape::Streak;
}

// Rise takes the opposite sign from the others, in line with its upward velocity.
float StyleGravity(std::string_view style) { return style == "rain" ? 85.f : style == "rise" ? -25.f : 20.f; }

}  // namespace

// The square root evens out the density, because area grows with the square of the radius: a draw
// of 0.25 gives radius 0.5, and that inner circle holds a quarter of the area.
Vec2 RandomInDisc() { return Vec2::FromAngle(Between(0, 360)) * std::sqrt(Random::Value()); }

BattleEffect::BattleEffect(BattleParticles& particles, const BattleVfxPresetConfig* preset, Vec2 center)
    : particles(particles), center(center) {
    // The header's field initializers then stay in force, such as 12 particles of size 18.
    if (!preset) return;
    // A color that does not parse becomes white and leaves the rest of the preset in use.
    color = Color::Parse(TrimView(preset->color)).value_or(kWhite);
    // The lower limit of 1 also keeps Orbit and Trail from emitting nothing, and the upper one
    // bounds the cost of a table entry.
    count = Clamp(preset->count, 1, 60);
    duration = Clamp(preset->duration, 0.08f, 1.5f);
    speed = Clamp(preset->speed, 10, 500);
    size = Clamp(preset->size, 3, 80);
    spread = Clamp(preset->spread, 5, 240);
}

void BattleEffect::Ring(float sizeFactor, float lifeFactor, Color ringColor) const {
    // The floors keep small presets visible. Size 3 with a factor of 1 would grow from 3 to 16.5,
    // but is drawn from 8 to 40.
    particles.Spawn({.shape = Shape::Ring,
                     .position = center,
                     .startSize = Square(std::max(size * sizeFactor, 8.f)),
                     .endSize = Square(std::max(size * sizeFactor * 5.5f, 40.f)),
                     .color = ringColor,
                     .lifetime = std::max(duration * lifeFactor, 0.12f),
                     .angle = Between(0, 360),
                     .spin = Within(50)});
}

void BattleEffect::Burst(float countScale, Vec2 bias) const {
    // A count of 12 scaled by 0.2 rounds to 2 and is raised to 4, so a weak hit still shows.
    const int total = Clamp(RoundToInt(static_cast<float>(count) * countScale), 4, 60);
    for (int i = 0; i < total; ++i) {
        // The bias leans each direction by a random amount. Normalizing again means that it turns
        // the particles without making them faster.
        const Vec2 direction = (RandomInDisc().Normalized() + bias * Between(0, 0.35f)).Normalized();
        const bool streak = i % 4 == 0;
        particles.Spawn({.shape = streak ? Shape::Streak : Shape::Soft,
                         .position = center + RandomInDisc() * spread * 0.18f,
                         .velocity = direction * speed * Between(0.55f, 1.1f),
                         .startSize = (streak ? Vec2{2.5f, 0.48f} : Square(1)) * size * Between(0.55f, 1.25f),
                         .endSize = Square(1.5f),
                         .color = color,
                         .lifetime = duration * Between(0.8f, 1.15f),
                         .angle = direction.Angle(),
                         .spin = Within(160),
                         .gravity = Between(15, 85)});
    }
}

void BattleEffect::Orbit() const {
    for (int i = 0; i < count; ++i) {
        // Even steps around the circle, 30 degrees apart for a count of 12; only distance and
        // speed are random.
        const float angle = static_cast<float>(i) * 360 / static_cast<float>(count);
        const Vec2 radial = Vec2::FromAngle(angle);
        particles.Spawn({.position = center + radial * Between(spread * 0.35f, spread),
                         .velocity = TangentOf(radial) * speed * Between(0.45f, 0.85f) + kUp * 18,
                         .startSize = Square(size),
                         .color = color,
                         .lifetime = duration,
                         .angle = angle,
                         .spin = Between(90, 180),
                         .gravity = 25});
    }
}

void BattleEffect::Trail(Vec2 to) const {
    const Vec2 direction = (to - center).Normalized();
    // The largest numerator in the loop is count - 0.65, below this divisor, so no particle is
    // centered further than 78% of the way before the scatter. With 12 particles the last reaches
    // at most 11.35 / 11.7 * 0.78, about 0.76. The floor of 1 covers a count of 1.
    const float steps = std::max(static_cast<float>(count) - 0.3f, 1.f);
    for (int i = 0; i < count; ++i) {
        const float along = (Random::Value() * 0.35f + static_cast<float>(i)) / steps * 0.78f;
        particles.Spawn({.shape = Shape::Streak,
                         .position = Lerp(center, to, along) + RandomInDisc() * 8,
                         .velocity = direction * speed * 0.42f,
                         .startSize = {size * 2.8f, size * 0.55f},
                         .endSize = {size * 1.2f, 1},
                         .color = color,
                         .lifetime = duration,
                         .angle = direction.Angle(),
                         .spin = Within(35)});
    }
}

// The direction is used as it comes, unlike in Trail, so its length scales the speed.
void BattleEffect::Afterimages(Vec2 direction) const {
    for (int i = 0; i < count; ++i) {
        particles.Spawn({.shape = i % 3 == 0 ? Shape::Ring : Shape::Streak,
                         .position = center + RandomInDisc() * spread * 0.28f,
                         .velocity = direction * speed * Between(0.55f, 1.1f) + kUp * Between(-25, 40),
                         .startSize = {size * 2.2f, size * 0.55f},
                         .endSize = {size * 0.7f, 1},
                         .color = color,
                         .lifetime = duration,
                         .angle = direction.Angle(),
                         .spin = Within(90)});
    }
}

void BattleEffect::Gather() const {
    for (int i = 0; i < count; ++i) {
        // Particles start in the outer part of the spread and move back along this same direction.
        // Their speed does not depend on the distance, so speed and duration in the preset decide
        // how tightly they close in.
        const Vec2 outwards = RandomInDisc().Normalized();
        particles.Spawn({.position = center + outwards * Between(spread * 0.55f, spread),
                         .velocity = -outwards * speed * Between(0.65f, 1.15f),
                         .startSize = Square(size),
                         .endSize = Square(size * 0.35f),
                         .color = color,
                         .lifetime = duration,
                         .angle = Between(0, 360),
                         .spin = Within(120)});
    }
}

void BattleEffect::Rise() const {
    for (int i = 0; i < count; ++i) {
        // Starts in a band below the center: with a spread of 60, up to 33 to either side and up
        // to 60 down.
        particles.Spawn({.position = center + Vec2{Within(spread) * 0.55f, Between(-spread, 0)},
                         .velocity = {Within(12), speed * Between(0.65f, 1.2f)},
                         .startSize = Square(size),
                         .endSize = Square(size * 0.45f),
                         .color = color,
                         .lifetime = duration,
                         .angle = Between(0, 360),
                         .spin = Within(80),
                         .gravity = -18});
    }
}

void BattleEffect::Crumble() const {
    for (int i = 0; i < count; ++i) {
        particles.Spawn({.shape = i % 4 == 0 ? Shape::Streak : Shape::Soft,
                         .position = center + RandomInDisc() * spread * 0.55f,
                         .velocity = {Within(speed) * 0.45f, Between(-0.25f, 0.8f) * speed},
                         .startSize = Square(size * Between(0.55f, 1.25f)),
                         .color = color,
                         .lifetime = duration * Between(0.8f, 1.2f),
                         .angle = Between(0, 360),
                         .spin = Within(180),
                         .gravity = 95});
    }
}

void BattleEffect::Flourish(std::string_view style, float intensity) const {
    // With a count of 12 and an intensity of 2 this gives 24 particles, 15 degrees apart before
    // the jitter of up to 8, placed between 10 and 90 from the center when the spread is 60.
    const int total = Clamp(RoundToInt(static_cast<float>(count) * intensity), 8, 60);
    const bool whirls = style == "storm" || style == "orbit";
    for (int i = 0; i < total; ++i) {
        const float angle = 360 / static_cast<float>(total) * static_cast<float>(i) + Within(8);
        const Vec2 radial = Vec2::FromAngle(angle);
        particles.Spawn({.shape = StyleShape(style, i),
                         .position = center + radial * Between(10, intensity * spread * 0.75f),
                         .velocity = StyleVelocity(style, radial) * speed * Between(0.55f, 1.1f),
                         .startSize = Square(size * Between(0.55f, 1.15f)),
                         .color = color,
                         .lifetime = duration,
                         .angle = angle,
                         .spin = whirls ? Between(160, 300) : Within(100),
                         .gravity = StyleGravity(style)});
    }
}
