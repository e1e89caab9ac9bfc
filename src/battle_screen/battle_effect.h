#pragma once

#include <string_view>

#include "battle_screen/battle_particles.h"

struct BattleVfxPresetConfig;

/// A uniform random point in the unit circle.
Vec2 RandomInDisc();

/// One effect about to be emitted: a preset, held to its useful ranges, at a place. Each emitter is one motion.
struct BattleEffect {
    /// Without a preset the effect is plain white.
    BattleEffect(BattleParticles& particles, const BattleVfxPresetConfig* preset, Vec2 center);

    /// A widening ring, `sizeFactor` times the preset's size.
    void Ring(float sizeFactor, float lifeFactor = 1) const { Ring(sizeFactor, lifeFactor, color); }
    void Ring(float sizeFactor, float lifeFactor, Color ringColor) const;
    void Burst(float countScale, Vec2 bias) const;
    void Orbit() const;
    void Trail(Vec2 to) const;
    void Afterimages(Vec2 direction) const;
    void Gather() const;
    void Rise() const;
    void Crumble() const;
    /// An ultimate's shower, moving in one of the styles of the skill effects table.
    void Flourish(std::string_view style, float intensity) const;

    BattleParticles& particles;
    Vec2 center;
    Color color = kWhite;
    int count = 12;
    float duration = 0.45f;
    float speed = 100;
    float size = 18;
    float spread = 60;
};
