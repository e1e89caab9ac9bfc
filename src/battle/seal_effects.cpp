/*
 * Applies seal effects around the ordinary battle actions: control on a struck target, a shared
 * shield after a grant, and a cleanse for a teammate. The state lives in counters and flags on the
 * units, which these functions set and TickSeal counts down or resets, so TickSeal has to run once
 * per unit each round. A landed control also protects its target, as a cleanse can, and
 * RollControl checks that protection before it rolls.
 */
#include "battle/seal_effects.h"

#include <algorithm>

#include "battle/dao_seal_service.h"
#include "battle/statuses.h"
#include "battle/targeting.h"

namespace AutoBattleEngine {
namespace {

namespace Seals = DaoSealService;

constexpr int kMostControlRolls = 64;
constexpr int kProtectionAfterControl = 3;
constexpr int kBossSlowPercent = 85;

// The longer protection stays. Three rounds are stored as 4, which TickSeal lowers to 3, 2 and 1
// while the unit is still covered, then to 0.
void ProtectFromControl(BattleUnitSnapshot& unit, int rounds) {
    // One more than the full rounds, because the count drops before anyone acts.
    if (rounds > 0) unit.daoSealControlProtectionTurns = std::max(unit.daoSealControlProtectionTurns, rounds + 1);
}

bool RollControl(Battle& battle, BattleUnitSnapshot& actor, const BattleUnitSnapshot& target) {
    if (!target.Stands() || target.daoSealControlProtectionTurns > 0) return false;
    const int chance = Seals::ControlChance(actor.daoSealType, actor.daoSealRank, target);
    if (chance <= 0 || actor.daoSealTriggerCount >= kMostControlRolls) return false;
    // The attempt is counted whether or not it lands, so the limit of 64 is on rolls. Targets
    // refused above cost the actor nothing.
    ++actor.daoSealTriggerCount;
    return battle.Chance(chance, actor, target, "dao-seal-" + actor.daoSealType);
}

// The old values are saved for TickSeal to restore: a speed of 100 becomes 85 and then returns to
// 100. The protection granted just before this call blocks a second control while the slow runs,
// which would save the slowed values as the old ones.
void SlowBoss(BattleUnitSnapshot& boss) {
    boss.daoSealBossSpeedBefore = std::max(1, boss.speed);
    boss.daoSealBossDodgeBefore = std::max(0, boss.dodgeRate);
    boss.speed = std::max(1, boss.speed * kBossSlowPercent / 100);
    boss.dodgeRate = std::max(0, boss.dodgeRate * kBossSlowPercent / 100);
    boss.daoSealBossSlowTurns = 1;
}

void TransferShield(Battle& battle, BattleUnitSnapshot& holder, int gained) {
    holder.daoSealShieldTransferRound = battle.Round();
    auto* recipient = Weakest(battle.TeamOf(holder), OtherThan(holder));
    if (!recipient) return;
    // The cap depends on the recipient's size. With a transfer of 30% and a cap of 5%, a gain of
    // 200 offers 60, but a recipient with 1000 maximum hit points takes 50.
    const int share = std::min(gained * Seals::ShieldTransferPercent(holder.daoSealRank) / 100,
                               recipient->maxHp * Seals::ShieldBeneficiaryCapPercent(holder.daoSealRank) / 100);
    if (share <= 0) return;
    // The round's transfer is spent here even if the grant below adds nothing. That grant is the
    // plain GrantShield, so a recipient with the same seal does not pass its share on again.
    holder.daoSealShieldTransferred = true;
    const int growth = GrantShield(*recipient, share);
    if (growth <= 0) return;
    battle.Log(holder, *recipient,
               {.amount = growth,
                .skill = true,
                .shield = true,
                .skillName = "玄甲印·护盾传递",
                .statusAdds = "dao_shield_transfer"});
}

// Poison is the fall-through, so a caller must already know that the unit has an ailment, as
// TrySealCleanse does through HasAilment.
const char* LiftWorstAilment(BattleUnitSnapshot& unit) {
    if (unit.confusedTurns > 0) {
        unit.confusedTurns = 0;
        return "confusion";
    }
    if (unit.stunnedTurns > 0) {
        unit.stunnedTurns = 0;
        return "stun";
    }
    if (unit.burnRounds > 0) {
        unit.burnRounds = unit.burnDamage = 0;
        return "burn";
    }
    unit.poisonRounds = unit.poisonDamage = 0;
    return "poison";
}

}  // namespace

void TickSeal(BattleUnitSnapshot& unit) {
    if (unit.daoSealControlProtectionTurns > 0) --unit.daoSealControlProtectionTurns;
    if (unit.confusedTurns > 1) --unit.confusedTurns;  // The last one is spent by the confused turn itself.
    if (unit.daoSealCleanseCooldown > 0) --unit.daoSealCleanseCooldown;
    unit.daoSealShieldTransferred = false;
    if (unit.daoSealBossSlowTurns > 0) {
        unit.speed = std::max(1, unit.daoSealBossSpeedBefore);
        unit.dodgeRate = std::max(0, unit.daoSealBossDodgeBefore);
        unit.daoSealBossSlowTurns = 0;
    }
}

std::string_view ResolveDaoSealOffense(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target) {
    if (!RollControl(battle, actor, target)) return {};
    ProtectFromControl(target, kProtectionAfterControl);
    // Confusion is tested before the boss check, so bosses can be confused; the other control seal
    // slows them instead of stunning them.
    if (actor.daoSealType == Seals::kConfusionSeal) {
        target.confusedTurns = 1;
        return " · 乱心印·混乱";
    }
    if (Seals::CountsAsBoss(target)) {
        SlowBoss(target);
        return " · 镇魂印·首领迟滞";
    }
    Stun(target);
    return " · 镇魂印·定身";
}

int GrantShieldWithDao(Battle& battle, BattleUnitSnapshot& unit, int amount, ShieldMode mode) {
    const int gained = GrantShield(unit, amount, mode);
    if (gained > 0 && Seals::Holds(unit, Seals::kArmorSeal) && !unit.daoSealShieldTransferred) {
        TransferShield(battle, unit, gained);
    }
    return gained;
}

BattleUnitSnapshot* TrySealCleanse(BattleUnitSnapshot& cleaner, BattleUnits& team) {
    if (!Seals::Holds(cleaner, Seals::kCleanseSeal) || cleaner.daoSealCleanseCooldown > 0) return nullptr;
    auto* afflicted = Weakest(team, [&](const auto& unit) { return &unit != &cleaner && HasAilment(unit); });
    if (!afflicted) return nullptr;
    afflicted->daoSealLastCleansedStatus = LiftWorstAilment(*afflicted);
    cleaner.daoSealCleanseCooldown = Seals::CleanseCooldown(cleaner.daoSealRank);
    ProtectFromControl(*afflicted, Seals::CleanseControlProtectionRounds(cleaner.daoSealRank));
    return afflicted;
}

}  // namespace AutoBattleEngine
