#pragma once

#include <string>
#include <vector>

#include "battle/battle_records.h"

struct GameConfigs;
struct GameState;

/// What the make-up of a formation grants. The defaults are neutral.
struct BattleSynergyRules {
    bool beastBond = false;        ///< 灵契
    bool spiritResonance = false;  ///< 器鸣
    bool partnerBond = false;      ///< 同心
    bool puppetArmor = false;      ///< 玄甲
    bool sameOrigin = false;       ///< 同源
    bool variedFormation = false;  ///< 百炼
    float teamAttackMultiplier = 1.0f;
    float playerSkillMultiplier = 1.0f;
    float frontCompanionDefenseMultiplier = 1.0f;
    float companionHpMultiplier = 1.0f;
    float teamSpeedMultiplier = 1.0f;
    int partnerHealInterval = 0;
    float partnerHealPercent = 0.0f;
    std::string description = "尚未激活阵势";
};

namespace BattleSynergyService {

/// The synergies of the acquired fellows among `formationIds`.
BattleSynergyRules Evaluate(const GameState& state, const GameConfigs& configs,
                            const std::vector<std::string>& formationIds);

/// The synergies of the saved formation.
BattleSynergyRules Evaluate(const GameState& state, const GameConfigs& configs);

/// Applies the stat multipliers, once, before a battle.
void ApplyOpeningStats(const BattleSynergyRules& rules, BattleUnits& allies);

}  // namespace BattleSynergyService
