/*
 * Derives the player's growth caps, bonuses and battle values from the raw attributes, the realm
 * position and the two branch names in the state. Nothing is cached, so a changed field shows in
 * the next call. Only the two Increase functions write to the state, and
 * ApplyFoundationCombatBonuses writes to a battle snapshot instead. The arithmetic is in whole
 * numbers and drops fractions, so the order of multiplying and dividing affects results.
 */
#include "growth/rules/character_attribute_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lists.h"
#include "battle/battle_records.h"
#include "core/state/game_state.h"
#include "growth/rules/realm_progression_service.h"

namespace CharacterAttributeService {
namespace {

constexpr int kMaxMeridian = 36;
constexpr int kMeridiansPerStamina = 4;

// The percent range of one realm, walked from minimum to maximum as the phase goes from 0 to 3.
struct TemperTier {
    int minimum;
    int maximum;
};
// Each tier starts where the one before it ends, so entering a new realm does not lower the
// percent.
constexpr TemperTier RealmTemperTiers[] = {{6, 9}, {9, 12}, {12, 15}, {15, 18}};

// Gives a pointer to the member, so that reading and raising share one table of keys. Callers must
// test for null before using it.
int GameState::*MinorField(std::string_view key) {
    if (key == "insight") return &GameState::insight;
    if (key == "body") return &GameState::body;
    if (key == "soul") return &GameState::soul;
    if (key == "heart") return &GameState::daoHeart;
    if (key == "luck") return &GameState::luck;
    return nullptr;
}

int Phase(const GameState& state) {
    return RealmProgressionService::MinorRealmIndex(state.realmIndex, state.realmStage);
}

/// Every phase of every realm lifts the caps by one.
int PhasesPassed(const GameState& state) { return std::max(0, state.realmIndex) * 4 + Phase(state); }

/// Insight, soul and dao heart count only above the value that everyone starts with.
int AboveStart(int attribute) { return std::max(0, attribute - 5); }

// A negative stored value counts as 0 in the formulas that read it through Body or Meridian.
int Body(const GameState& state) { return std::max(0, state.body); }
int Meridian(const GameState& state) { return std::max(0, state.meridian); }
// Starts at 10% and gains 1% for every 2 points of body, reaching the limit of 30% at body 40.
int BodyPathPercent(const GameState& state) { return std::min(30, Body(state) / 2 + 10); }

std::string BodyPathSummary(const GameState& state) {
    if (UsesBloodFoundation(state)) {
        return fmt::format("血炼道：攻击 +{}%、反击 +{}%", BloodAttackPercent(state), BloodCounterBonus(state));
    }
    return fmt::format("金刚道：气血 +{}%、防御 +{}", DiamondHpPercent(state), DiamondDefenseBonus(state));
}

std::string MeridianPathSummary(const GameState& state) {
    if (UsesSurgingMeridian(state)) {
        return fmt::format("灵涌脉：法术威力 +{}%、法术穿透 +{}", SurgingSpellPowerPercent(state),
                           SurgingSpellPenetration(state));
    }
    return fmt::format("周天脉：速度 +{}、命中 +{}%、闪避 +{}%", CirculationSpeedBonus(state),
                       CirculationHitBonus(state), CirculationDodgeBonus(state));
}

}  // namespace

// Realm index 2 in phase 3 makes 2 * 4 + 3 = 11 phases, so the cap is 19.
int MinorGrowthRealmCap(const GameState& state) { return PhasesPassed(state) + 8; }

// Grows by one with each phase and stops at 36, which is reached after 32 phases.
int MeridianRealmCap(const GameState& state) { return std::min(kMaxMeridian, PhasesPassed(state) + 4); }

const int* MinorAttribute(const GameState& state, std::string_view key) {
    const auto field = MinorField(key);
    return field ? &(state.*field) : nullptr;
}

int IncreaseMinorGrowth(GameState& state, std::string_view key, int amount) {
    const auto field = MinorField(key);
    if (!field) return 0;
    // When the value already stands above the cap the difference is negative, and the outer max
    // turns it into a gain of 0 instead of a loss. At 17 with a cap of 19, an amount of 5 gains 2.
    const int gain = std::max(0, std::min(amount, MinorGrowthRealmCap(state) - state.*field));
    state.*field += gain;
    return gain;
}

int IncreaseMeridian(GameState& state, int amount) {
    if (amount <= 0) return 0;
    // The stored value is brought into 0 to 36 first, and that corrected value is written back
    // even when the gain is 0.
    const int current = std::clamp(state.meridian, 0, kMaxMeridian);
    const int gain = std::max(0, std::min(amount, MeridianRealmCap(state) - current));
    state.meridian = current + gain;
    // Adds only the multiples of 4 that were crossed, so stamina maximum from other sources is
    // kept. Going from 7 to 8 adds 2 - 1 = 1; going from 8 to 9 adds nothing.
    state.maxStamina += state.meridian / kMeridiansPerStamina - current / kMeridiansPerStamina;
    return gain;
}

int BodyHpBonus(const GameState& state) { return Body(state) * 8; }
int BodyDefenseBonus(const GameState& state) { return Body(state) / 2; }
int MeridianSpeedBonus(const GameState& state) { return Meridian(state) * 2; }
int MeridianCultivationBonus(const GameState& state) { return Meridian(state) / 4; }
int InsightTechniquePowerBonus(const GameState& state) { return AboveStart(state.insight); }
// Luck 0 gives 5%, and the limit of 35% is reached at luck 30.
int LuckCriticalChancePercent(const GameState& state) { return std::clamp(state.luck + 5, 5, 35); }
// Soul up to 5 gives nothing; the limit of 60% is reached at soul 35.
int SoulSpellPowerPercent(const GameState& state) { return std::min(60, AboveStart(state.soul) * 2); }
int SoulSpellPenetration(const GameState& state) { return AboveStart(state.soul) / 2; }
int DaoHeartSpellResistance(const GameState& state) { return AboveStart(state.daoHeart); }
int DaoHeartRecoveryReduction(const GameState& state) { return std::min(90, AboveStart(state.daoHeart) * 3); }

bool UsesBloodFoundation(const GameState& state) { return state.bodyBranch == kBloodPath; }
// Defined as the opposite of the blood path, so exactly one body path holds, and a branch name
// that matches neither counts as 金刚道.
bool UsesDiamondFoundation(const GameState& state) { return !UsesBloodFoundation(state); }
bool UsesSurgingMeridian(const GameState& state) { return state.meridianBranch == kSurgingPath; }
// Likewise, any name other than 灵涌脉 counts as 周天脉.
bool UsesCirculationMeridian(const GameState& state) { return !UsesSurgingMeridian(state); }

int DiamondHpPercent(const GameState& state) { return UsesDiamondFoundation(state) ? BodyPathPercent(state) : 0; }
int DiamondDefenseBonus(const GameState& state) { return UsesDiamondFoundation(state) ? Body(state) / 3 + 2 : 0; }
int BloodAttackPercent(const GameState& state) { return UsesBloodFoundation(state) ? BodyPathPercent(state) : 0; }
int BloodCounterBonus(const GameState& state) { return UsesBloodFoundation(state) ? Body(state) / 2 + 5 : 0; }

int CirculationSpeedBonus(const GameState& state) {
    return UsesCirculationMeridian(state) ? Meridian(state) / 2 + 4 : 0;
}

int CirculationHitBonus(const GameState& state) { return UsesCirculationMeridian(state) ? Meridian(state) / 3 + 5 : 0; }

int CirculationDodgeBonus(const GameState& state) {
    return UsesCirculationMeridian(state) ? Meridian(state) / 4 + 3 : 0;
}

int SurgingSpellPowerPercent(const GameState& state) {
    return UsesSurgingMeridian(state) ? std::min(36, Meridian(state) / 2 + 10) : 0;
}

int SurgingSpellPenetration(const GameState& state) { return UsesSurgingMeridian(state) ? Meridian(state) / 3 + 4 : 0; }

int RealmTemperPercent(const GameState& state) {
    const auto [minimum, maximum] = AtClamped(RealmTemperTiers, state.realmIndex);
    // Multiplying before dividing keeps the steps between phases: the second tier in phase 2 gives
    // 9 + 2 * 3 / 3 = 11.
    return minimum + Phase(state) * (maximum - minimum) / 3;
}

int PlayerBattleHp(const GameState& state) {
    // The flat body bonus goes in first, then the realm and branch percentages compound. With 1000
    // health, body 10, a realm percent of 10 and 金刚道, 1080 becomes 1188 and then, with 15% more,
    // 1366.
    const int tempered = (state.maxHp + BodyHpBonus(state)) * (100 + RealmTemperPercent(state)) / 100;
    return tempered * (100 + DiamondHpPercent(state)) / 100;
}

int PlayerBattleAttack(const GameState& state) {
    // Here the two percentages are added together before use, not compounded: attack 200 with 15%
    // and 10% gives 250.
    return state.attack * (100 + BloodAttackPercent(state) + RealmTemperPercent(state)) / 100;
}

int PlayerBattleDefense(const GameState& state) {
    // Both flat bonuses are inside the base, so the realm percent raises them too. Defence 50 with
    // body 12 on 金刚道 gives 50 + 6 + 6 = 62, and 68 at a realm percent of 10.
    const int base = state.defense + BodyDefenseBonus(state) + DiamondDefenseBonus(state);
    return base * (100 + RealmTemperPercent(state)) / 100;
}

int PlayerBattleSpeed(const GameState& state) { return 20 + MeridianSpeedBonus(state) + CirculationSpeedBonus(state); }

void ApplyFoundationCombatBonuses(const GameState& state, BattleUnitSnapshot& unit) {
    // These are additions to what the snapshot holds, so a second call on the same unit would
    // count them twice. Bonuses of a branch not followed are 0 and change nothing.
    unit.counterRate += BloodCounterBonus(state);
    unit.hitRate += CirculationHitBonus(state);
    unit.dodgeRate += CirculationDodgeBonus(state);
    unit.spellPower = unit.spellPower * (100 + SurgingSpellPowerPercent(state)) / 100;
    unit.spellPenetration += SurgingSpellPenetration(state);
}

std::string RecoveryReductionText(const GameState& state) {
    const int reduction = DaoHeartRecoveryReduction(state);
    return reduction > 0 ? fmt::format("真元恢复 -{}秒", reduction) : "真元恢复 暂无加成";
}

std::string FoundationSummary(const GameState& state) {
    return BodyPathSummary(state) + "；" + MeridianPathSummary(state);
}

}  // namespace CharacterAttributeService
