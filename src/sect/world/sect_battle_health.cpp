/*
 * Carries the health left after a battle over into lasting fatigue and injury, and heals both with
 * rest. Capture turns the surviving and fallen allies into percentages by member key, and Apply
 * charges them to the members' conditions. Recover then works on those conditions, skipping
 * whoever fought in the current turn. A condition with no fatigue and no injury is removed.
 */
#include "sect/world/sect_battle_health.h"

#include "base/lists.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_battle_units.h"
#include "sect/world/sect_garrison_service.h"

using namespace SectMath;

namespace SectBattleHealth {
namespace {

constexpr int kFatigueRecovery = 12;
constexpr int kDoubleHealingBonus = 20;

// The id alone is not enough: the unit must also be of the member's kind. A member who is neither
// disciple nor player matches only units that are neither.
bool IsUnitOf(const BattleUnitSnapshot& unit, const SectExpeditionMemberState& member) {
    if (unit.id != member.memberId) return false;
    const bool disciple = unit.type == SectBattleService::kDiscipleUnitType;
    const bool leader = unit.id == SectMemberKind::kPlayer;
    if (member.memberKind == SectMemberKind::kDisciple) return disciple;
    return member.memberKind == SectMemberKind::kPlayer ? leader : !disciple && !leader;
}

// A standing unit has at least 1, so 0 means fallen: 1 of 500 health would round to 0 and is
// lifted to 1. The 64-bit product keeps large health values from overflowing.
int HealthPercent(const BattleUnitSnapshot& unit) {
    return unit.Stands() ? static_cast<int>(Clamp(int64_t{unit.hp} * 100 / std::max(1, unit.maxHp), 1, 100)) : 0;
}

// Fallen gives 2 turns, 1 to 25 percent gives 1, and 26 or more gives none.
int InjuryTurns(int healthPercent) {
    if (healthPercent == 0) return 2;
    return healthPercent <= 25 ? 1 : 0;
}

bool IsResting(const SectState& sect, const SectCombatConditionState& condition) {
    const auto& kind = condition.memberKind;
    const auto& id = condition.memberId;
    const auto* formation = SectService::FormationOf(sect, kind, id);
    // The comparison is strict, so a member who fought this turn gets no rest in it.
    return condition.lastExertionTurn < sect.turnNumber && !SectService::IsOnMission(sect, kind, id) &&
           !SectTrainingService::IsTraining(sect, kind, id) &&
           !(formation && (formation->Retreating() || formation->Reorganizing()));
}

int RecoveryBonus(const SectState& sect, const SectCombatConditionState& condition) {
    const auto* formation = SectService::FormationOf(sect, condition.memberKind, condition.memberId);
    const std::string place =
        formation ? formation->nodeId : SectGarrisonService::Location(sect, condition.memberKind, condition.memberId);
    // A member with neither formation nor garrison rests at home. The bonus counts only on
    // supplied land of the player.
    const auto* node = sect.Node(place.empty() ? kSectHomeNodeId : place);
    return node && node->PlayerOwned() && node->supplyConnected ? std::max(0, node->recoveryBonusPercent) : 0;
}

}  // namespace

// Members without a matching unit get no entry, which Apply reads as full health.
std::vector<SectMemberBattleHealth> Capture(const std::vector<std::string>& memberKeys,
                                            const AutoBattleResult& result) {
    std::vector<SectMemberBattleHealth> health;
    for (const auto& member : SectService::SeatsFromKeys(memberKeys)) {
        const auto* unit = FindIf(result.finalAllies, [&](const auto& ally) { return IsUnitOf(ally, member); });
        if (unit) health.push_back({member.Key(), HealthPercent(*unit)});
    }
    return health;
}

void Apply(SectState& sect, const std::vector<std::string>& memberKeys,
           const std::vector<SectMemberBattleHealth>& health, bool win) {
    for (const auto& member : SectService::SeatsFromKeys(memberKeys)) {
        const auto* record = FindBy(health, &SectMemberBattleHealth::key, member.Key());
        const int percent = record ? Clamp(record->hpPercent, 0, 100) : 100;
        auto& condition = SectService::EnsureCondition(sect, member.memberKind, member.memberId);
        // At 40 percent health a win costs 6 + 8 = 14 fatigue and a loss 6 + 12 = 18. Even an
        // unhurt member pays the 8 or 12.
        Shift(condition.fatigue, (100 - percent) / 10 + (win ? 8 : 12));
        RaiseTo(condition.injuryTurns, InjuryTurns(percent));
        condition.lastExertionTurn = sect.turnNumber;
    }
}

void Recover(SectState& sect) {
    for (auto& condition : sect.combatConditions) {
        if (!IsResting(sect, condition)) continue;
        const int bonus = RecoveryBonus(sect, condition);
        Shift(condition.fatigue, -(kFatigueRecovery + bonus / 10));
        // A bonus of 25 takes off 12 + 2 = 14 fatigue and two injury turns; a bonus of 15 takes
        // off 13 and one turn.
        condition.injuryTurns = std::max(0, condition.injuryTurns - (bonus >= kDoubleHealingBonus ? 2 : 1));
    }
    // Removal waits until the loop is done, since erasing inside it would upset the iteration.
    std::erase_if(sect.combatConditions, [](const auto& each) { return each.fatigue == 0 && !each.Injured(); });
}

}  // namespace SectBattleHealth
