/*
 * Applies the weekly guard's build effects to the standing allies that hold them. ApplyOpening
 * gives the barrier and then the control guard, and BeforeRound heals and cleanses in one set
 * round. Both first check by the encounter's id that this is a weekly guard battle, and holders
 * are found by a key in each unit's effect text.
 */
#include "battle/weekly_guard_battle_mechanic_service.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/statuses.h"
#include "battle/tags.h"
#include "battle/targeting.h"
#include "core/tables/encounter_config.h"

namespace WeeklyGuardBattleMechanicService {
namespace {

using namespace AutoBattleEngine;

constexpr std::string_view kSpeaker = "镇脉构筑";
constexpr int kRecoveryRound = 4;

bool IsWeekly(const EncounterConfig& encounter) { return encounter.id.starts_with("weekly_guard_"); }

/// The standing allies with a build effect. Once-marks join the same text with ";", so that ends a key too.
UnitList Holders(Battle& battle, std::string_view effect) {
    UnitList holders = Standing(battle.allies);
    std::erase_if(holders, [&](const auto* unit) { return !HasTag(unit->appliedEffects, effect, "|;"); });
    return holders;
}

// Returns the logged entry itself, so that callers can set its flags afterwards.
BattleAction& Announce(Battle& battle, const char* text) {
    auto& entry = battle.Announce(kSpeaker, text);
    entry.actorPlayerSide = true;
    entry.targetName = "我方全队";
    return entry;
}

void RaiseBarrier(Battle& battle) {
    int gained = 0;
    for (auto* unit : Holders(battle, "opening_barrier")) gained += GrantShield(*unit, ShareOfMaxHp(*unit, 12));
    // One entry stands for the whole team, and there is none if no holder gained a shield.
    if (gained > 0) Announce(battle, "玄甲结阵 · 开战护阵").shield = true;
}

void RaiseControlGuard(Battle& battle) {
    const UnitList holders = Holders(battle, "opening_control_guard");
    if (holders.empty()) return;
    for (auto* unit : holders) {
        // Taking the maximum keeps a longer protection from being cut short. The resistance below
        // is added anew on each call, so the opening must be applied once per battle.
        unit->daoSealControlProtectionTurns = std::max(unit->daoSealControlProtectionTurns, 3);
        unit->spellResistance += 10;
    }
    auto& entry = Announce(battle, "清灵周天 · 两回合控制保护");
    entry.status = true;
    entry.statusAdds = "control_guard";
}

}  // namespace

void ApplyOpening(Battle& battle) {
    if (!IsWeekly(battle.encounter)) return;
    RaiseBarrier(battle);
    RaiseControlGuard(battle);
}

void BeforeRound(Battle& battle) {
    if (battle.Round() != kRecoveryRound || !IsWeekly(battle.encounter)) return;
    for (auto* unit : Holders(battle, "round_four_recover")) {
        const int gain = Heal(*unit, ShareOfMaxHp(*unit, 8));
        // The cleanse doesn't depend on the heal: a holder at full health is still cleansed and
        // logged, only without the heal flag.
        EndAilments(*unit);
        auto& entry = battle.Log(*unit, *unit,
                                 {.amount = gain,
                                  .heal = gain > 0,
                                  .status = true,
                                  .skillName = "青木生息 · 回生净化",
                                  .statusRemoves = kAllAilments});
        // The unit is logged as acting on itself, so the speaker's name is put in afterwards.
        entry.actorName = kSpeaker;
    }
}

}  // namespace WeeklyGuardBattleMechanicService
