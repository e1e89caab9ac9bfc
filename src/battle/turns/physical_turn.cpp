/*
 * Resolves weapon attacks. Each hit goes through AddPhysicalHit, which rolls to hit, then either
 * logs a dodge or rolls a critical, deals damage and logs the result. A normal turn runs in a
 * fixed order: first hit, chain, inner core effects, counter. The counter calls AddPhysicalHit
 * directly, so it can't set off a chain or another counter.
 */
#include "battle/turns/physical_turn.h"

#include <algorithm>
#include <string>

#include "battle/dao_seal_service.h"
#include "battle/elements.h"
#include "battle/fellow_inner_core_battle_service.h"
#include "battle/targeting.h"

namespace AutoBattleEngine {
namespace {

constexpr int kLongestChain = 10;

struct Blow {
    float scale = 1.0f;
    int comboIndex = 1;
    bool combo = false;
    bool counter = false;
    bool assault = false;
};

constexpr Blow kCounterBlow{.scale = 0.78f, .counter = true};
constexpr Blow kAssaultBlow{.scale = 0.48f, .combo = true, .assault = true};

// The assault blow also has `combo` set, so `assault` must be tested first, or it would be named
// as a chain hit.
std::string BlowName(const Blow& blow) {
    if (blow.counter) return "反击";
    if (blow.assault) return "协击";
    if (blow.combo) return "连击·第" + std::to_string(blow.comboIndex) + "击";
    return "物理攻击";
}

/// Returns whether the hit landed.
bool AddPhysicalHit(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target, const Blow& blow = {}) {
    BattleAction entry{.comboIndex = blow.comboIndex,
                       .physical = true,
                       .combo = blow.combo,
                       .counter = blow.counter,
                       .assault = blow.assault,
                       .skillName = BlowName(blow)};
    const std::string index = std::to_string(blow.comboIndex);
    // Gives the rolls of one exchange different salts: the third hit of a chain rolls with
    // "physical-hit3", a counter with "counter-hit1".
    const std::string salt = (blow.counter ? "counter-hit" : "physical-hit") + index;
    if (!battle.Chance(PhysicalHitChance(actor, target), actor, target, salt)) {
        FellowInnerCoreBattleService::OnDodge(target);
        entry.dodge = true;
        battle.Log(actor, target, std::move(entry));
        return false;
    }

    entry.critical = battle.Critical(actor.physicalCritRate, actor, target, "physical-critical" + index);
    if (entry.critical) entry.skillName.insert(0, "会心·");
    // With attack 100, a counter starts from 78 before the critical and element factors.
    const float raw = (entry.critical ? kPhysicalCriticalFactor : 1.0f) *
                      (static_cast<float>(actor.attack) * blow.scale) * ElementFactor(actor.element, target.element);
    battle.LogDamage(actor, target, DealDamage(actor, target, raw, target.defense / 2), std::move(entry));
    return true;
}

// `comboCount` includes the first hit, so 3 adds hits 2 and 3. One roll decides the whole chain; a
// dodged hit doesn't stop it, but the target's fall does.
void TryChain(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target) {
    if (actor.comboCount < 2 || !battle.Chance(actor.comboRate, actor, target, "combo")) return;
    for (int i = 2; i <= std::min(kLongestChain, actor.comboCount) && target.Stands(); ++i) {
        AddPhysicalHit(battle, actor, target, {.scale = DaoSealService::ComboScale(i), .comboIndex = i, .combo = true});
    }
}

void TryCounter(Battle& battle, BattleUnitSnapshot& struck, BattleUnitSnapshot& attacker) {
    if (!battle.Chance(struck.counterRate - attacker.counterSuppression, struck, attacker, "counter")) return;
    if (AddPhysicalHit(battle, struck, attacker, kCounterBlow))
        FellowInnerCoreBattleService::AfterCounter(battle, struck);
}

BattleUnitSnapshot* ConfusedTarget(Battle& battle, const BattleUnitSnapshot& actor) {
    auto* teammate = SelectTarget(actor, battle.TeamOf(actor));
    auto* foe = SelectTarget(actor, battle.OpponentsOf(actor));
    // With only one side to choose from there is no roll; with neither, the result is null.
    if (!teammate || !foe) return teammate ? teammate : foe;
    return battle.Roll(actor, actor, "confusion-target") > 64 ? teammate : foe;
}

}  // namespace

void ResolvePhysicalTurn(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target) {
    // A dodged first hit ends the turn, with no chain, core effects or counter.
    if (!AddPhysicalHit(battle, actor, target) || !target.Stands()) return;
    TryChain(battle, actor, target);
    FellowInnerCoreBattleService::AfterPhysical(battle, actor, target);
    if (target.Stands()) TryCounter(battle, target, actor);
}

void ResolveConfusedTurn(Battle& battle, BattleUnitSnapshot& actor) {
    // Counted down before the search for a target, so the turn is used up even if there is nobody
    // to hit.
    actor.confusedTurns = std::max(0, actor.confusedTurns - 1);
    auto* target = ConfusedTarget(battle, actor);
    if (!target) return;
    AddPhysicalHit(battle, actor, *target);
    // Renames the hit just logged, so nothing may be logged between the hit and this line. A dodge
    // has an entry too.
    auto& entry = battle.result.actions.back();
    entry.skillName = entry.critical ? "混乱·普通攻击（会心）" : "混乱·普通攻击";
}

void AddAssaultHit(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target) {
    AddPhysicalHit(battle, actor, target, kAssaultBlow);
}

}  // namespace AutoBattleEngine
