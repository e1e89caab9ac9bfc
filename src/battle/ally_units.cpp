/*
 * Turns the saved state and the config tables into battle-ready units for the player's side. Each
 * formation slot is visited in battle position order, and its id becomes a unit through base
 * stats, a type profile and a chain of services that change the unit in place. Bonds and synergies
 * follow once the list is complete, because they are given the whole team, and the expected values
 * come last because they are computed from the finished numbers. Profiles overwrite rates while
 * most later steps build on them, so the order of the steps decides the result.
 */
#include "battle/ally_units.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/battle_synergy_service.h"
#include "battle/damage.h"
#include "battle/dao_seal_service.h"
#include "battle/fellow_inner_core_battle_service.h"
#include "battle/skill_estimates.h"
#include "battle/targeting.h"
#include "battle/unit_kinds.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/soul_stars.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_bonuses.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/technique_build_service.h"
#include "growth/rules/technique_progression_service.h"
#include "modes/trade_story/rules/narrative_influence_service.h"

namespace AutoBattleEngine {
namespace {

namespace Attributes = CharacterAttributeService;
namespace Techniques = TechniqueProgressionService;

/// The formation slot that stands at each battle position.
constexpr std::array kSlotByPosition = {1, 3, 4, 0, 2};

// Anything but the exact front row label falls to the back row, so an unknown choice still gives
// one of the two valid rows.
std::string_view ChosenRow(std::string_view choice) { return choice == kFrontRow ? kFrontRow : kBackRow; }

// Slot 0 is the only one whose row can be chosen. Slots 1 and 2 are fixed to the front and higher
// ones to the back, so the position order 1, 3, 4, 0, 2 reads front, back, back, chosen, front.
std::string_view RowOfSlot(int slot, std::string_view firstSlotRow) {
    if (slot == 0) return ChosenRow(firstSlotRow);
    return slot <= 2 ? kFrontRow : kBackRow;
}

// Attack takes a fifth of the technique's power, without the remainder: a power of 23 adds 4. It
// has to be complete here, because the spell power is derived from it afterwards.
BattleUnitSnapshot BasePlayer(const GameState& state, int techniquePower) {
    BattleUnitSnapshot unit{.id = kPlayerUnitId, .name = state.playerName, .type = kProtagonistType};
    SetFullHp(unit, Attributes::PlayerBattleHp(state));
    unit.attack =
        Attributes::PlayerBattleAttack(state) + techniquePower / 5 + Attributes::InsightTechniquePowerBonus(state);
    unit.defense = Attributes::PlayerBattleDefense(state);
    unit.speed = Attributes::PlayerBattleSpeed(state);
    unit.playerSide = true;
    unit.row = ChosenRow(state.playerBattleRow);
    return unit;
}

// `technique` may be null. The unit then carries a built-in skill name and technique id, but the
// progress lookups still use the local `id`, not that fallback.
void ApplyTechnique(const GameState& state, const SkillConfig* technique, BattleUnitSnapshot& unit) {
    const std::string_view id = technique ? std::string_view(technique->id) : "";
    const auto* progress = Techniques::Find(state, id);
    unit.element = technique ? technique->element : "无";
    unit.skill = technique ? technique->name : "引气剑诀";
    unit.techniqueId = technique ? id : "skill_basic_sword";
    unit.techniqueBranch = progress ? progress->branch : "";
    unit.skillLevel = Techniques::Level(state, id);
    unit.skillInterval = Techniques::Interval(technique, progress);
    unit.skillDamageRate = Techniques::DamageRate(technique, progress);
    unit.techniqueEffectValue = Techniques::EffectValue(progress);
    unit.targetMode = Techniques::TargetMode(id, progress);
    Techniques::ApplyCombatBonuses(technique, progress, unit);
}

// Adds to rates that the battle profile assigns, so it must run after the profile or its bonuses
// would be overwritten. The divisions drop remainders: a meridian of 10 gives 3 hit rate and 2
// spell penetration before the soul bonus.
void ApplyGrowthAttributes(const GameState& state, BattleUnitSnapshot& unit) {
    unit.hitRate += state.meridian / 3;
    unit.spellPenetration += state.meridian / 4 + Attributes::SoulSpellPenetration(state);
    unit.counterRate += state.body / 3;
    unit.spellResistance += state.body / 4 + Attributes::DaoHeartSpellResistance(state);
    // Luck is a floor here, not a bonus: a rate of 12 stays 12 against a luck chance of 9, but
    // rises to 15 against 15.
    unit.physicalCritRate = std::max(unit.physicalCritRate, Attributes::LuckCriticalChancePercent(state));
    unit.spellCritRate += state.luck / 3;
    // Scales the whole spell power gathered so far and truncates: 205 with 10 percent becomes 225.
    unit.spellPower = unit.spellPower * (100 + Attributes::SoulSpellPowerPercent(state)) / 100;
}

// Assembles the player in a fixed order: base values, profile, technique, growth, then the
// services, each of which sees what the earlier steps left in the unit.
BattleUnitSnapshot PlayerUnit(const GameState& state, const GameConfigs& configs, bool overloaded) {
    const auto* technique = configs.Skill(state.equippedTechnique);
    const auto* profile = configs.BattleProfile(kProtagonistType);
    const int power = technique ? technique->power : 0;

    BattleUnitSnapshot unit = BasePlayer(state, power);
    ApplyBattleProfile(unit, profile);
    // Replaces the value that the profile step just derived from attack alone, so that half of the
    // technique's power counts too. With attack 100, power 40 and a rate of 120 it is (100 + 20) *
    // 120 / 100 = 144.
    unit.spellPower = (unit.attack + power / 2) * SpellPowerRate(profile) / 100;
    ApplyTechnique(state, technique, unit);
    ApplyGrowthAttributes(state, unit);
    EquipmentBuildService::ApplyPlayer(state, configs, overloaded, unit);
    TechniqueBuildService::ApplyPassives(state, configs, unit);
    NarrativeInfluenceService::Apply(state, unit);
    Attributes::ApplyFoundationCombatBonuses(state, unit);
    return unit;
}

// A fallback for fellows without a skill row: 2 for the support role, 4 for the guard role, and 3
// for other roles or a missing role row.
int IntervalWithoutSkill(const FellowRoleConfig* role) {
    if (role && role->role == "辅助") return 2;
    return role && role->role == "守御" ? 4 : 3;
}

BattleUnitSnapshot BaseFellow(const GameConfigs& configs, const FellowConfig& row, const FellowState& fellow) {
    const auto* skill = configs.FellowSkill(row.id);
    const auto stats = CompanionService::GrowthStats(row, fellow);
    // Designated initializers must follow the member order of the struct. `hp` and `maxHp` get the
    // same value, so a fellow starts unhurt, and a skill level of 3 makes the skill name end in
    // "·3".
    BattleUnitSnapshot unit{.id = row.id,
                            .name = row.name,
                            .type = row.type,
                            .element = row.element,
                            .skill = (skill ? skill->name : row.skill) + "·" + std::to_string(fellow.skillLevel),
                            .quality = row.quality,
                            .maxHp = stats.hp,
                            .hp = stats.hp,
                            .attack = stats.attack,
                            .defense = stats.defense,
                            .speed = stats.speed,
                            .skillInterval = skill ? skill->interval : IntervalWithoutSkill(configs.FellowRole(row.id)),
                            .skillLevel = fellow.skillLevel,
                            .playerSide = true};
    // Needs `attack`, `type` and `skillLevel` already set, since it reads all three.
    ApplyFellowProfile(configs, skill, unit);
    return unit;
}

std::optional<BattleUnitSnapshot> UnitOf(const GameState& state, const GameConfigs& configs, std::string_view id,
                                         bool overloaded) {
    if (id.empty()) return std::nullopt;
    if (id == kPlayerUnitId) return PlayerUnit(state, configs, overloaded);
    const auto* fellow = state.FindFellow(id);
    const auto* row = configs.Fellow(id);
    // A fellow needs both saved progress and a table row. An id that lacks either one leaves its
    // slot without a unit.
    if (!fellow || !row) return std::nullopt;

    BattleUnitSnapshot unit = BaseFellow(configs, *row, *fellow);
    // These steps share one unit and change it in turn, so swapping them can change the final
    // numbers.
    EquipmentBuildService::ApplyFellow(state, configs, *fellow, overloaded, unit);
    CompanionService::ApplyDestiny(configs, *row, *fellow, unit);
    CompanionService::ApplySoulStars(*fellow, unit);
    FellowInnerCoreBattleService::ApplySnapshot(configs, *fellow, unit);
    DaoSealService::ApplySnapshot(unit, DaoSealService::Type(configs, *row), DaoSealService::GetStoredRank(*fellow));
    return unit;
}

// The mean maximum hit points of the team, as one figure for skill estimates. 100 and 200 give
// 150; an empty list gives 1, because both the divisor and the result are kept at 1 or more.
int RepresentativeHp(const BattleUnits& units) {
    double sum = 0;
    for (const auto& unit : units) sum += unit.maxHp;
    return std::max(1, RoundToInt(sum / std::max(1, Count(units))));
}

// Reads team size and mean hit points, so the list must be complete and its stats final before
// this runs.
void ApplyExpectedValues(const GameConfigs& configs, BattleUnits& units) {
    const int typicalHp = RepresentativeHp(units);
    for (auto& unit : units) {
        if (IsProtagonist(unit)) {
            unit.skillExpectedValue = ExpectedTechniqueValue(unit);
        } else if (const auto* skill = configs.FellowSkill(unit.id)) {
            unit.skillExpectedValue = ExpectedFellowSkillValue(unit, *skill, typicalHp, Count(units));
        } else {
            // Reached by a unit that is neither the protagonist nor the owner of a fellow skill
            // row; it is rated as if it cast a plain spell.
            unit.skillExpectedValue = ExpectedSpellValue(unit, kSpellRate);
        }
        unit.mechanicExpectedValue = FellowInnerCoreBattleService::ExpectedPowerValue(unit);
    }
}

}  // namespace

BattleUnits BuildAllies(const GameState& state, const GameConfigs& configs) {
    return BuildFormationSnapshots(state, configs, state.formation, {}, state.playerBattleRow);
}

BattleUnits BuildFormationSnapshots(const GameState& state, const GameConfigs& configs,
                                    const std::vector<std::string>& formationIds,
                                    std::span<const std::optional<BattleUnitSnapshot>> customSlots,
                                    std::string_view firstSlotBattleRow) {
    // Read once and handed to every unit built here, so the player and the fellows are equipped
    // under the same flag.
    const bool overloaded = ArtifactBuildService::IsOverloaded(state, configs);
    BattleUnits units;
    units.reserve(kSlotByPosition.size());
    for (const int slot : kSlotByPosition) {
        // A list of fewer than five ids is allowed; the missing slots are skipped, even if a
        // custom unit was given for them.
        if (!InRange(formationIds, slot)) continue;
        const auto* custom = At(customSlots, slot);
        // A custom unit is copied and used as it is, without the growth and equipment steps of
        // UnitOf. Its slot's id may even be empty.
        auto unit = custom && *custom ? *custom : UnitOf(state, configs, formationIds[slot], overloaded);
        if (!unit) continue;
        // Side and row follow from the slot, whatever a custom unit or the player's own snapshot
        // carried before.
        unit->playerSide = true;
        unit->row = RowOfSlot(slot, firstSlotBattleRow);
        units.push_back(std::move(*unit));
    }
    // Both steps get the slot ids as passed in, so a custom unit does not change the ids they see.
    FellowProgressionService::ApplyFormationBonds(formationIds, configs, units);
    BattleSynergyService::ApplyOpeningStats(BattleSynergyService::Evaluate(state, configs, formationIds), units);
    ApplyExpectedValues(configs, units);
    return units;
}

// Builds the entire formation for one unit, because bonds and synergies depend on who else is
// fielded. The result is moved out of that temporary list.
std::optional<BattleUnitSnapshot> BuildAllySnapshot(const GameState& state, const GameConfigs& configs,
                                                    std::string_view id) {
    BattleUnits allies = BuildAllies(state, configs);
    auto* unit = FindBy(allies, &BattleUnitSnapshot::id, id);
    return unit ? std::optional(std::move(*unit)) : std::nullopt;
}

BattleUnitSnapshot CreatePlayerSnapshot(const GameState& state, const GameConfigs& configs) {
    return PlayerUnit(state, configs, ArtifactBuildService::IsOverloaded(state, configs));
}

BattleUnitSnapshot BuildPlayerSnapshot(const GameState& state, const GameConfigs& configs) {
    BattleUnitSnapshot player = CreatePlayerSnapshot(state, configs);
    player.skillExpectedValue = ExpectedTechniqueValue(player);
    return player;
}

int SpellPowerRate(const BattleProfileConfig* profile) { return profile ? profile->spellPowerRate : 100; }

// Assigns the rates instead of adding to them, so a call after any bonus wipes that bonus. The
// combo count is held to 1..10, so a table value of 0 becomes 1.
void ApplyBattleProfile(BattleUnitSnapshot& unit, const BattleProfileConfig* profile) {
    if (!profile) return;
    unit.hitRate = profile->hitRate;
    unit.dodgeRate = profile->dodgeRate;
    unit.comboRate = profile->comboRate;
    unit.comboCount = std::clamp(profile->comboCount, 1, 10);
    unit.counterRate = profile->counterRate;
    unit.physicalCritRate = profile->physicalCritRate;
    unit.spellHitRate = profile->spellHitRate;
    unit.spellCritRate = profile->spellCritRate;
    unit.spellPenetration = profile->spellPenetration;
    unit.spellResistance = profile->spellResistance;
    unit.spellPower = unit.attack * profile->spellPowerRate / 100;
}

void ApplyFellowProfile(const GameConfigs& configs, const FellowSkillConfig* skill, BattleUnitSnapshot& unit) {
    const std::string_view type = unit.type;
    // Two fellow types have no lookup of their own and borrow the profile of a third.
    const auto* profile = configs.BattleProfile(type == "契灵" || type == "同行" ? "异人" : type);
    ApplyBattleProfile(unit, profile);
    // Computes the spell power anew with the skill's power on top: attack 80 at a rate of 150 plus
    // a skill power of 30 gives 150. Without a profile the rate is 100, so attack counts in full.
    unit.spellPower =
        FellowProgressionService::SkillPower(skill, unit.skillLevel) + unit.attack * SpellPowerRate(profile) / 100;
}

}  // namespace AutoBattleEngine
