#pragma once

#include <string_view>

#include "battle_screen/battle_particles.h"

class BattleUnitView;
struct BattleAction;
struct GameConfigs;

/// The particle effects of a battle, each shaped by its row of the effects table.
class BattleVfxSystem final : public Component {
public:
    /// Adds "BattleVfxLayer" over what `battlefield` holds so far. The tables must outlive it.
    static BattleVfxSystem& Build(Node& battlefield, const GameConfigs& configs);

    BattleVfxSystem(BattleParticles& particles, const GameConfigs& configs) : particles(particles), configs(configs) {}

    void SetPlaybackSpeed(float value) { particles->SetPlaybackSpeed(value); }
    void ClearAll() { particles->ClearAll(); }

    void PlayPhysicalTrail(const BattleUnitView& actor, const BattleUnitView& target, bool critical);
    void PlayPhysicalHit(const BattleUnitView& target, bool critical, bool attackerPlayerSide);
    void PlayDodge(const BattleUnitView& target, bool attackerPlayerSide);
    void PlaySpellCast(const BattleUnitView& actor, const BattleAction& action);
    void PlaySpellImpact(const BattleUnitView& target, const BattleAction& action);
    void PlayHeal(const BattleUnitView& target);
    void PlayShield(const BattleUnitView& target);
    void PlayBuff(const BattleUnitView& target);
    /// The words in `statusText` choose the look.
    void PlayStatus(const BattleUnitView& target, std::string_view statusText);
    void PlayDefeat(const BattleUnitView& target);
    void PlayUltimate(const BattleUnitView& actor, const BattleAction& action);
    void PlayPhase();

private:
    Vec2 Point(const BattleUnitView& card) const;

    Ref<BattleParticles> particles;
    const GameConfigs& configs;
};
