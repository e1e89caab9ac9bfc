/*
 * Rates the sect's members and weakens their units by wear. A rating takes one of two routes: the
 * leader and fellows are measured through the unit that the engine builds for them, while a
 * disciple's figure comes from its stored power and training. Both routes turn fatigue and injury
 * into one percentage of remaining strength, from which the effective power follows. Ratings are
 * worked out afresh from the game state and write nothing back to it.
 */
#include "sect/world/sect_combat_power_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/ally_units.h"
#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/realm_progression_service.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_members.h"
#include "sect/rules/sect_training_service.h"

using namespace SectMath;
using namespace SectMemberKind;

namespace SectCombatPowerService {
namespace {

// Serves as the floor of a disciple's power and as the share of each enemy role, so a change moves
// both.
constexpr int kMinimumUnitPower = 1500;
constexpr int kInjuredPercent = 65;
constexpr int kPoisonedPercent = 85;

// Multiplies in 64 bits and cuts off the fraction. The result is at least `minimum`.
int Scale(int value, int percent, int minimum) { return Saturate(int64_t{value} * percent / 100, minimum); }

/// Adds the member's battle wear to its own, and works out the share of its strength that is left.
void ApplyWear(SectCombatSnapshot& rating, const SectState& sect, bool poisoned) {
    // A member without a wear record keeps the fatigue and injury that the rating already holds.
    if (const auto* condition = SectService::Condition(sect, rating.memberKind, rating.memberId)) {
        rating.fatigue += condition->fatigue;
        rating.injured |= condition->Injured();
    }
    // Has to come before the division below: an unlimited sum above 300 would make the percentage
    // negative.
    rating.fatigue = Clamp(rating.fatigue, 0, 100);
    // The cuts multiply, and each drops its fraction. Fatigue 60 leaves 80, an injury 52 and
    // poison 44. With everything at its worst the result is 36, so wear alone cannot bring it to
    // 0.
    rating.conditionPercent = 100 - rating.fatigue / 3;
    if (rating.injured) rating.conditionPercent = rating.conditionPercent * kInjuredPercent / 100;
    if (poisoned) rating.conditionPercent = rating.conditionPercent * kPoisonedPercent / 100;
}

/// The leader and fellows are rated by the unit that they would field alone.
SectCombatSnapshot RatedByOwnUnit(SectCombatSnapshot rating, const GameState& state, const GameConfigs& gameConfigs) {
    // Poison is not counted for the leader and fellows; they lose strength by fatigue and injury.
    ApplyWear(rating, state.sect, false);
    auto units = AutoBattleEngine::BuildFormationSnapshots(state, gameConfigs, {rating.memberId}, {}, kSectFrontRow);
    // Without a unit both power figures stay at their default of 1.
    if (units.empty()) return rating;
    // Read before the condition is applied, since that changes the unit in place.
    rating.rawPersonalPower = SnapshotPower(units.front());
    ApplyCondition(units.front(), rating.conditionPercent);
    rating.effectivePower = SnapshotPower(units.front());
    return rating;
}

SectCombatSnapshot Player(const GameState& state, const SectCombatBalanceConfig& weights) {
    // Counts the stages completed over all realms, so the foundation keeps growing when a new
    // realm starts its stages again.
    const int stages = RealmProgressionService::CompletedStageCount(state.realmIndex, state.realmStage);
    return {.memberKind = kPlayer,
            .memberId = kPlayer,
            .name = state.playerName.empty() ? "无名" : state.playerName,
            .role = "宗主",
            .trait = "统御",
            .level = std::max(1, state.realmIndex * 10 + state.realmStage),
            .foundationPower = weights.playerBase + stages * weights.playerStagePower};
}

// Fellows have no trait of their own here, so it follows from their type. Any type not named gets
// the last one.
std::string FellowTrait(std::string_view type) {
    if (type == "灵兽") return "灵植";
    if (type == "器灵") return "悟道";
    if (type == "傀儡") return "巧匠";
    return type == "道侣" ? "亲和" : "博闻";
}

SectCombatSnapshot Fellow(const FellowConfig& row, const FellowState& fellow, const SectCombatBalanceConfig& weights) {
    const int level = std::max(1, fellow.level);
    // The first star and negative breakthroughs add nothing: three stars count as 2 *
    // `fellowStarPower`. The fields have to stay in the order of the struct, as the language
    // demands of such initializers.
    return {.memberKind = kFellow,
            .memberId = fellow.id,
            .name = row.name,
            .role = row.type,
            .trait = FellowTrait(row.type),
            .element = row.element,
            .skillId = row.skill,
            .level = level,
            .foundationPower = weights.fellowBase + level * weights.fellowLevelPower +
                               std::max(0, fellow.stars - 1) * weights.fellowStarPower +
                               CompanionService::QualityRank(row.quality) * weights.fellowQualityPower +
                               std::max(0, fellow.breakthrough) * weights.fellowBreakthroughPower};
}

SectCombatSnapshot Disciple(const SectState& sect, const SectDiscipleState& disciple,
                            const SectCombatBalanceConfig& weights) {
    const int level = std::max(1, disciple.level);
    // A stored power below 1500 counts as 1500 before training is added: 1200 with 10% training
    // gives 1650. The disciple's own fatigue and injury are filled in here, because the wear step
    // adds to them.
    SectCombatSnapshot rating{
        .memberKind = kDisciple,
        .memberId = disciple.id,
        .name = disciple.name,
        .role = DiscipleRole(level),
        .trait = disciple.trait,
        .element = disciple.spiritRoot,
        .level = level,
        .rawPersonalPower = Scale(std::max(kMinimumUnitPower, disciple.power),
                                  100 + SectTrainingService::CombatPowerPercent(disciple), 1),
        .foundationPower = weights.discipleBase + level * weights.discipleLevelPower +
                           std::max(40, disciple.aptitude) * weights.discipleAptitudePower +
                           std::max(1, disciple.potential) * weights.disciplePotentialPower +
                           SectService::QualityIndex(disciple.quality) * weights.discipleQualityPower,
        .fatigue = std::max(0, disciple.fatigue),
        .injured = disciple.injured};
    // Poison is recognised by the beginning of the effect's text, so anything may follow that
    // word.
    ApplyWear(rating, sect,
              AnyOf(disciple.statusEffects, [](const auto& effect) { return effect.starts_with("中毒"); }));
    // A raw power of 1650 at a condition of 52% gives 858.
    rating.effectivePower = Scale(rating.rawPersonalPower, rating.conditionPercent, 1);
    return rating;
}

}  // namespace

std::optional<SectCombatSnapshot> Rate(const GameState& state, const GameConfigs& gameConfigs,
                                       const SectConfigs& configs, std::string_view kind, std::string_view id) {
    // The lookups below are dereferenced without a test of their own and rely on this one. A kind
    // that is neither leader nor fellow is looked up as a disciple.
    if (!SectService::MemberExists(state, gameConfigs, kind, id)) return std::nullopt;
    const auto& weights = configs.CombatBalance;
    if (kind == kPlayer) return RatedByOwnUnit(Player(state, weights), state, gameConfigs);
    if (kind != kFellow) return Disciple(state.sect, *state.sect.Disciple(id), weights);
    return RatedByOwnUnit(Fellow(*gameConfigs.Fellow(id), *state.FindFellow(id), weights), state, gameConfigs);
}

// A weighted sum of stats. 900 health, 100 attack, 50 defense, 20 speed and rates adding up to 40
// give 300 + 500 + 200 + 40 + 20 = 1060. Maximum health is what counts, so a unit's present wounds
// do not change its rating.
int SnapshotPower(const BattleUnitSnapshot& unit) {
    // A negative rate, shield or expected value counts as 0 and takes nothing away from the other
    // terms.
    const auto floored = [](int value) { return int64_t{std::max(0, value)}; };
    int64_t rates = 0;
    for (const int rate : {unit.hitRate, unit.dodgeRate, unit.comboRate, unit.counterRate, unit.physicalCritRate,
                           unit.spellCritRate, unit.spellPenetration, unit.spellResistance}) {
        rates += floored(rate);
    }
    const int64_t power = rates / 2 + int64_t{unit.maxHp} / 3 + int64_t{unit.attack} * 5 + int64_t{unit.defense} * 4 +
                          floored(unit.spellPower) * 2 + int64_t{unit.speed} * 2 + floored(unit.shield) / 3 +
                          floored(unit.artifactValue) * 3 + floored(unit.skillExpectedValue) +
                          floored(unit.mechanicExpectedValue);
    return Saturate(power, 1);
}

int TotalSnapshotPower(const BattleUnits& units) {
    // The sum needs 64 bits, because each unit alone may already reach the largest int.
    int64_t total = 0;
    for (const auto& unit : units) total += SnapshotPower(unit);
    return Saturate(total);
}

void ApplyCondition(BattleUnitSnapshot& unit, int percent) {
    if (percent >= 100) return;
    percent = std::max(0, percent);
    // Rates, shield and artifact value are left alone, so the rating of a unit that has them falls
    // by less than the percentage suggests.
    for (int* stat :
         {&unit.maxHp, &unit.attack, &unit.defense, &unit.speed, &unit.spellPower, &unit.skillExpectedValue}) {
        *stat = Scale(*stat, percent, 1);
    }
    // Health is only capped by the new maximum and not scaled as well. At 52%, a unit with 1000 of
    // 1000 ends at 520 of 520, and one with 400 of 1000 at 400 of 520.
    unit.hp = std::min(unit.hp, unit.maxHp);
    // The floor is 0 here, so that a unit without such a value does not gain one.
    unit.mechanicExpectedValue = Scale(unit.mechanicExpectedValue, percent, 0);
}

int MinimumEnemyFormationPower(std::string_view formation) {
    // "a|b|c" gives 4500. An empty formation counts as one role and gives 1500.
    return kMinimumUnitPower * std::max(1, Count(SplitNonEmpty(formation, "|")));
}

std::string DiscipleRole(int level) {
    static constexpr std::string_view kByDecade[] = {"外门弟子", "内门弟子", "真传弟子", "执事", "长老候选"};
    // Levels 0 to 9 take the first rank and each further ten the next one: level 25 gives "真传弟子".
    // From level 40 on the last rank stays.
    return std::string(AtClamped(kByDecade, level / 10));
}

}  // namespace SectCombatPowerService
