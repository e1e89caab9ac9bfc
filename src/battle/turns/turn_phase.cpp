/*
 * Runs the turns of one round. The order is fixed at the start, then each unit acts by the first
 * case that fits: fallen, stunned, confused, skill due, or physical attack. Each turn reports what
 * should follow, and PlayTurns uses that to go on, to deal with fallen enemies and look for a
 * wiped side, or to stop.
 */
#include "battle/turns/turn_phase.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/targeting.h"
#include "battle/tower_battle_mechanic_service.h"
#include "battle/turns/fellow_skill_turn.h"
#include "battle/turns/physical_turn.h"
#include "battle/turns/spell_turn.h"
#include "battle/turns/technique_turn.h"
#include "battle/unit_kinds.h"
#include "core/tables/game_configs.h"

namespace AutoBattleEngine {
namespace {

/// What follows a turn. Not every turn is followed by a look at the fallen, and the log depends on which are.
enum class Then { NextTurn, CheckForWipe, EndTurns };

UnitList TurnOrder(Battle& battle) {
    UnitList order = Standing(battle.allies);
    for (auto* enemy : Standing(battle.enemies)) order.push_back(enemy);
    // The sort must be stable: allies were put in first, and that alone settles ties. Speeds are
    // read once, so a slow dealt during the round doesn't change its order.
    std::ranges::stable_sort(order, std::greater{}, &BattleUnitSnapshot::speed);
    return order;
}

Then LoseTurnToStun(Battle& battle, BattleUnitSnapshot& unit) {
    // With 2 turns left the stun stays and the entry removes nothing; with 1 left it ends, and the
    // entry removes the tag.
    const bool wearsOff = --unit.stunnedTurns < 1;
    battle.Log(unit, unit,
               {.status = true, .skillName = "震慑 · 本回合无法行动", .statusRemoves = wearsOff ? "stun" : ""});
    return Then::NextTurn;
}

Then TakeConfusedTurn(Battle& battle, BattleUnitSnapshot& unit) {
    ResolveConfusedTurn(battle, unit);
    return Then::NextTurn;
}

Then TakePhysicalTurn(Battle& battle, BattleUnitSnapshot& unit) {
    auto* target = SelectTarget(unit, battle.OpponentsOf(unit));
    if (!target) return Then::EndTurns;
    ResolvePhysicalTurn(battle, unit, *target);
    return Then::CheckForWipe;
}

Then TakeSpellTurn(Battle& battle, BattleUnitSnapshot& unit) {
    auto* target = SelectTarget(unit, battle.OpponentsOf(unit));
    if (!target) return Then::EndTurns;
    ResolveSpell(battle, unit, *target);
    return Then::CheckForWipe;
}

Then TakeEnemySkillTurn(Battle& battle, BattleUnitSnapshot& unit) {
    // A healer with nobody to heal goes on to cast its spell.
    if (unit.enemyRole == kHealerRole && TryResolveEnemyHeal(battle, unit)) return Then::NextTurn;
    if (unit.targetMode != "enemy_all") return TakeSpellTurn(battle, unit);
    ResolveEnemyAreaSpell(battle, unit);
    return Then::NextTurn;
}

Then TakeSkillTurn(Battle& battle, const GameConfigs& configs, BattleUnitSnapshot& unit) {
    // Looked up by id before the side is checked, so an enemy with a fellow's id uses that
    // fellow's skill too.
    if (const auto* skill = configs.FellowSkill(unit.id)) {
        ResolveFellowSkill(battle, configs, unit, *skill);
        return Then::CheckForWipe;
    }
    if (!unit.playerSide) return TakeEnemySkillTurn(battle, unit);
    if (IsProtagonist(unit) && ResolvePlayerTechnique(battle, unit)) return Then::CheckForWipe;
    return TakeSpellTurn(battle, unit);
}

bool SkillIsDue(const Battle& battle, const BattleUnitSnapshot& unit) {
    // An interval below 2 counts as 2.
    return !unit.skill.empty() && battle.IsRoundOf(std::max(2, unit.skillInterval));
}

Then TakeTurn(Battle& battle, const GameConfigs& configs, BattleUnitSnapshot& unit) {
    // The order was drawn up before anyone acted, so a unit in it may have fallen since.
    if (!unit.Stands()) return Then::NextTurn;
    // Stun comes before confusion, so a unit with both spends none of its confused turns while
    // stunned.
    if (unit.stunnedTurns > 0) return LoseTurnToStun(battle, unit);
    if (unit.confusedTurns > 0) return TakeConfusedTurn(battle, unit);
    if (SkillIsDue(battle, unit)) return TakeSkillTurn(battle, configs, unit);
    return TakePhysicalTurn(battle, unit);
}

bool SideIsWiped(Battle& battle) {
    // Runs before the sides are checked, so that whatever it changes is taken into account. This
    // makes the function more than a query: it may only be called where fallen enemies should be
    // handled.
    TowerBattleMechanicService::ResolveEnemyDeaths(battle);
    return !battle.BothSidesStand();
}

}  // namespace

void PlayTurns(Battle& battle, const GameConfigs& configs) {
    for (auto* unit : TurnOrder(battle)) {
        const Then next = TakeTurn(battle, configs, *unit);
        if (next == Then::EndTurns || (next == Then::CheckForWipe && SideIsWiped(battle))) return;
    }
}

}  // namespace AutoBattleEngine
