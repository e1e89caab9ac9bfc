/*
 * Looks at who stands in a formation, grants bonuses for shared or varied traits, and writes them
 * into the allies' stats before a battle. Evaluate first reduces the ids to the fellows that
 * count, then tests each bonus independently, so several can be active together; each one sets a
 * flag, its numbers and a piece of the description. ApplyOpeningStats later reads those numbers
 * from the rules alone. It multiplies the stats in place, so a second call would compound them:
 * 100 attack becomes 108, then 117.
 */
#include "battle/battle_synergy_service.h"

#include <algorithm>
#include <string_view>

#include "base/numbers.h"
#include "battle/damage.h"
#include "battle/unit_kinds.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace BattleSynergyService {
namespace {

using Fellows = std::vector<const FellowConfig*>;

// Skips empty slots, the player, fellows not yet acquired and ids without a config row. A repeated
// id is kept each time, so it counts as two fellows.
Fellows CountedFellows(const GameState& state, const GameConfigs& configs, const std::vector<std::string>& ids) {
    Fellows fellows;
    for (const auto& id : ids) {
        if (id.empty() || id == AutoBattleEngine::kPlayerUnitId) continue;
        const auto* owned = state.FindFellow(id);
        const auto* row = configs.Fellow(id);
        if (owned && owned->acquired && row) fellows.push_back(row);
    }
    return fellows;
}

// An entry counts only when the search from the front finds that same entry first: fire, fire,
// water gives 2.
std::size_t CountDistinct(const Fellows& fellows, std::string FellowConfig::*field) {
    std::size_t count = 0;
    for (auto it = fellows.begin(); it != fellows.end(); ++it) {
        if (std::ranges::find(fellows, (*it)->*field, field) == it) ++count;
    }
    return count;
}

// The floor of 1 holds even at a neutral multiplier, so a stat of 0 becomes 1.
int Scaled(float multiplier, int value) { return std::max(1, RoundToInt(multiplier * static_cast<float>(value))); }

}  // namespace

BattleSynergyRules Evaluate(const GameState& state, const GameConfigs& configs,
                            const std::vector<std::string>& formationIds) {
    const Fellows fellows = CountedFellows(state, configs, formationIds);
    const auto hasType = [&](std::string_view type) {
        return std::ranges::find(fellows, type, &FellowConfig::type) != fellows.end();
    };

    BattleSynergyRules rules;
    std::string description;
    const auto activate = [&](bool& flag, std::string_view text) {
        flag = true;
        description.append(description.empty() ? "" : "   ").append(text);
    };
    if (hasType("灵兽")) {
        activate(rules.beastBond, "灵契：全队攻击 +8%");
        rules.teamAttackMultiplier = 1.08f;
    }
    if (hasType("器灵")) {
        activate(rules.spiritResonance, "器鸣：主角绝技伤害 +12%");
        rules.playerSkillMultiplier = 1.12f;
    }
    if (hasType("道侣")) {
        activate(rules.partnerBond, "同心：每3回合治疗最低气血单位12.5%");
        rules.partnerHealInterval = 3;
        rules.partnerHealPercent = 0.125f;
    }
    if (hasType("傀儡")) {
        activate(rules.puppetArmor, "玄甲：首位契灵防御 +15%");
        rules.frontCompanionDefenseMultiplier = 1.15f;
    }
    // Fewer distinct elements than fellows means at least two share one. An empty formation
    // compares 0 with 0 and gets nothing.
    if (CountDistinct(fellows, &FellowConfig::element) < fellows.size()) {
        activate(rules.sameOrigin, "同源：所有契灵气血 +10%");
        rules.companionHpMultiplier = 1.1f;
    }
    if (CountDistinct(fellows, &FellowConfig::type) > 2) {
        activate(rules.variedFormation, "百炼：全队速度 +8%");
        rules.teamSpeedMultiplier = 1.08f;
    }
    // With no bonus active, the default text of the rules stays.
    if (!description.empty()) rules.description = std::move(description);
    return rules;
}

BattleSynergyRules Evaluate(const GameState& state, const GameConfigs& configs) {
    return Evaluate(state, configs, state.formation);
}

void ApplyOpeningStats(const BattleSynergyRules& rules, BattleUnits& allies) {
    using namespace AutoBattleEngine;
    for (auto& unit : allies) {
        unit.attack = Scaled(rules.teamAttackMultiplier, unit.attack);
        unit.speed = Scaled(rules.teamSpeedMultiplier, unit.speed);
        // The check matters because SetFullHp also refills current hit points; without the bonus,
        // a wounded companion must keep its wounds.
        if (!IsProtagonist(unit) && rules.companionHpMultiplier > 1.0f) {
            SetFullHp(unit, Scaled(rules.companionHpMultiplier, unit.maxHp));
        }
    }
    // First means list order, so the order of the allies decides who gets the defense.
    const auto first = std::ranges::find_if(allies, [](const auto& unit) { return unit.id != kPlayerUnitId; });
    if (rules.puppetArmor && first != allies.end()) {
        first->defense = Scaled(rules.frontCompanionDefenseMultiplier, first->defense);
    }
}

}  // namespace BattleSynergyService
