/*
 * Turns an encounter into a list of enemy units. The line-up is parsed or defaulted, rotated by
 * the seed and built in one of two ways: from fellow records if every entry names a fellow, else
 * from role profiles. Both ways build the units, apply the boss boosts, scale the formation to the
 * encounter's power and only then apply the tuning of their mode. `EnemyBuilder` holds what both
 * share, and `BuildEnemies` adds the mainline traits last.
 */
#include "battle/enemy_units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/ally_units.h"
#include "battle/combat_power_rating_service.h"
#include "battle/damage.h"
#include "battle/dao_seal_service.h"
#include "battle/enemy_tuning.h"
#include "battle/mainline_battle_mechanic_service.h"
#include "battle/skill_estimates.h"
#include "battle/tags.h"
#include "battle/targeting.h"
#include "battle/unit_kinds.h"
#include "battle/unit_power.h"
#include "core/tables/game_configs.h"

namespace AutoBattleEngine {
namespace {

using LineUp = std::vector<std::string>;

// Raising this needs another factor in `kSizeMultipliers`, since a missing one would be 0.
constexpr std::size_t kLargestLineUp = 5;
constexpr int kArtPoolDays = 12;

/// Fewer enemies are each stronger.
constexpr std::array<float, kLargestLineUp> kSizeMultipliers = {1.8f, 1.3f, 1.12f, 1.04f, 1.0f};
// The order in which `ElementOf` steps through the elements, not the cycle of overcoming.
constexpr std::array kElementRing = {"金", "木", "水", "火", "土"};

LineUp DefaultLineUp(const EncounterConfig& encounter) {
    if (IsBossEncounter(encounter)) return {kBossRole, kGuardRole, kDamageRole, kDamageRole, kHealerRole};
    if (HasHardDifficulty(encounter) || encounter.day >= 3) {
        return {kGuardRole, kDamageRole, kDamageRole, kHealerRole, kControlRole};
    }
    if (encounter.day == 2) return {kGuardRole, kDamageRole, kHealerRole, kControlRole};
    return {kGuardRole, kDamageRole, kControlRole};
}

// The unsigned cast keeps the result within 0 to count - 1 for negative seeds: -2 with 5 gives 4,
// not -2. `count` must be above 0.
int SeedModulo(int seed, int count) {
    return static_cast<int>(static_cast<uint32_t>(seed) % static_cast<uint32_t>(count));
}

/// The two ends of the line stand in front.
std::string_view RowAt(int position) { return position == 0 || position == 4 ? kFrontRow : kBackRow; }

/// Picks each enemy's picture, avoiding repeats while the day's pool lasts.
class ArtPicker {
public:
    // Days wrap round after the twelfth, so day 13 uses pool 1; days below 1 count as 1. The views
    // point into the encounter and the tables, which must outlive the picker.
    ArtPicker(const EncounterConfig& encounter, const GameConfigs& configs)
        : base(encounter.artId.empty() ? encounter.id : encounter.artId),
          pool(configs.EnemyArtPool((std::max(1, encounter.day) - 1) % kArtPoolDays + 1)) {}

    // The first place takes the encounter's own picture. The others start with their role's, fall
    // back on the base if it is empty, and look for an unused one if it is already taken. Without
    // a pool, or once it is used up, pictures repeat.
    std::string_view Pick(int position, std::string_view role) {
        std::string_view art = position > 0 ? RoleArt(role) : "";
        if (art.empty()) art = base;
        if (pool && Has(used, art)) art = FirstUnused().value_or(art);
        return used.emplace_back(art);
    }

private:
    std::string_view RoleArt(std::string_view role) const {
        if (!pool) return {};
        if (role == kGuardRole) return pool->guardArt;
        if (role == kHealerRole) return pool->healArt;
        return role == kControlRole ? pool->controlArt : pool->damageArt;
    }

    // Needs a pool; `Pick` checks for one first.
    std::optional<std::string_view> FirstUnused() const {
        const std::string_view all[] = {pool->guardArt, pool->damageArt, pool->healArt, pool->controlArt, base};
        for (const auto art : all) {
            if (!art.empty() && !Has(used, art)) return art;
        }
        return std::nullopt;
    }

    std::string_view base;
    const EnemyArtPoolConfig* pool;
    std::vector<std::string_view> used;
};

/// Builds the two kinds of line-up of one encounter.
struct EnemyBuilder {
    const EncounterConfig& encounter;
    const GameConfigs& configs;
    int seed;
    // Already rotated, with one to five entries; `RoleUnit` turns its size into an index.
    LineUp lineUp;
    EnemyProgressionProfile progression;

    BattleUnits FromRoles() const {
        BattleUnits units;
        units.reserve(lineUp.size());
        ArtPicker art(encounter, configs);
        for (int i = 0; i < Count(lineUp); ++i) {
            const auto* role = configs.EnemyProfile(lineUp[i]);
            // An entry without a profile leaves a gap: ids, names and elements go by `i`, but rows
            // by the units built so far, so the front is still filled.
            if (!role) continue;
            auto unit = RoleUnit(*role, i, art.Pick(i, role->role));
            unit.row = RowAt(Count(units));
            units.push_back(std::move(unit));
        }
        // The skill estimate and the scaling both see the boss boosts. The rogue tuning follows
        // the scaling, so its percentages apply to scaled stats.
        ApplyBossPhase(encounter, units);
        for (auto& unit : units) unit.skillExpectedValue = ExpectedEnemySkillValue(unit);
        ScaleFormationToPower(units, progression.rawPower);
        ApplySecretRogueEnemyTuning(encounter, units);
        return units;
    }

    BattleUnits FromFellows() const {
        BattleUnits units;
        units.reserve(lineUp.size());
        // `BuildEnemies` comes here only if each id names a fellow, so the pointer is not null.
        for (const auto& id : lineUp) units.push_back(FellowUnit(*configs.Fellow(id), Count(units)));
        DaoSealService::NormalizeEnemySources(units);
        ApplyBossPhase(encounter, units);
        ScaleFormationToPower(units, progression.rawPower);
        ApplyEndlessEnemyTuning(encounter, units);
        return units;
    }

    std::string NameOf(const EnemyProfileConfig& role, int position, std::string_view artId) const {
        if (role.role == kBossRole || lineUp.size() == 1) return encounter.name;
        // An enemy behind the first is named after the encounter whose id equals its picture's, if
        // there is one.
        const auto* pictured = position > 0 ? configs.Encounter(artId) : nullptr;
        return (pictured ? pictured->name : encounter.name) + "·" + role.nameSuffix;
    }

    std::string ElementOf(const EnemyProfileConfig& role, int position) const {
        if (role.element != "inherit") return role.element;
        const int ring = Count(kElementRing);
        // The seed is reduced first, so a huge one cannot overflow the sum. Seed 7, day 3 and
        // position 1 make 2 + 3 + 1 = 6, which wraps to 1, "木".
        return kElementRing[PositiveMod(SeedModulo(seed, ring) + encounter.day + position, ring)];
    }

    BattleUnitSnapshot RoleUnit(const EnemyProfileConfig& role, int position, std::string_view artId) const {
        const auto share = [](int rate, int base) { return static_cast<float>(int64_t{rate} * base) / 100.0f; };
        // Weights attack and hit points, not defence. A rate of 120 on a base of 50 is 60, which a
        // lone enemy raises to 108.
        const float multiplier = kSizeMultipliers[lineUp.size() - 1];
        const int day = encounter.day;
        BattleUnitSnapshot unit{
            .id = encounter.id + "_" + std::to_string(position),
            .name = NameOf(role, position, artId),
            .type = "敌",
            .element = ElementOf(role, position),
            .skill = role.skillName,
            .enemyRole = role.role,
            .targetMode = role.targetMode,
            .artId = std::string(artId),
            .attack = std::max(1, RoundToInt(multiplier * share(role.attackRate, progression.attack))),
            .defense = std::max(0, RoundToInt(share(role.defenseRate, progression.defense))),
            .speed = position + 2 * day + role.speedBonus + 15,
            .skillInterval = std::max(2, role.skillInterval),
            .taunt = role.role == kGuardRole};
        SetFullHp(unit, std::max(1, RoundToInt(multiplier * share(role.hpRate, progression.hp))));

        const auto* profile = configs.BattleProfile(role.battleProfile);
        ApplyBattleProfile(unit, profile);
        unit.hitRate += day / 2;
        // Builds on the attack as the profile left it: rate 80, attack 100 and day 4 give 80 + 8 =
        // 88.
        unit.spellPower = SpellPowerRate(profile) * unit.attack / 100 + 2 * day;
        unit.spellResistance += day / 2;
        return unit;
    }

    // Role words other than these two pass unchanged; a fellow without a role record counts as a
    // damage dealer.
    std::string EnemyRoleOf(const FellowRoleConfig* role) const {
        if (!role) return kDamageRole;
        if (role->role == "守御") return kGuardRole;
        return role->role == "辅助" ? kHealerRole : role->role;
    }

    // Floors 1 to 3 give level 1, 4 to 6 give 2, and from 28 on it stays at 10. Outside the
    // endless realm it is 1.
    int FellowSkillLevel() const { return std::min(10, (EndlessFloor(encounter.id).value_or(1) - 1) / 3 + 1); }

    // Takes the stats from the fellow's record, with neither day bonuses nor the size multiplier.
    // Without a skill record the unit strikes at the front with interval 3.
    BattleUnitSnapshot FellowUnit(const FellowConfig& fellow, int position) const {
        const auto* role = configs.FellowRole(fellow.id);
        const auto* skill = configs.FellowSkill(fellow.id);
        BattleUnitSnapshot unit{.id = fellow.id,
                                .name = fellow.name,
                                .type = fellow.type,
                                .element = fellow.element,
                                .skill = skill ? skill->name : fellow.skill,
                                .enemyRole = EnemyRoleOf(role),
                                .targetMode = skill ? skill->target : "enemy_front",
                                .artId = fellow.id,
                                .quality = fellow.quality,
                                .attack = std::max(1, fellow.attack),
                                .defense = std::max(0, fellow.defense),
                                .speed = std::max(1, fellow.speed),
                                .skillInterval = skill ? std::max(2, skill->interval) : 3,
                                .skillLevel = FellowSkillLevel(),
                                .taunt = role && role->role == "守御",
                                .daoSealIsElite = encounter.difficulty == kEliteDifficulty,
                                .daoSealIsBoss = IsBossEncounter(encounter) || encounter.difficulty == kBossDifficulty,
                                .row = std::string(RowAt(position))};
        SetFullHp(unit, std::max(1, fellow.hp));
        ApplyFellowProfile(configs, skill, unit);
        unit.spellPower = std::max(1, unit.spellPower);
        unit.skillExpectedValue = ExpectedEnemySkillValue(unit);
        DaoSealService::ApplySnapshot(unit, DaoSealService::Type(configs, fellow), unit.skillLevel * 5);
        return unit;
    }
};

}  // namespace

BattleUnits BuildEnemies(const EncounterConfig& encounter, const GameConfigs& configs, int encounterSeed) {
    LineUp lineUp = ParseEnemyFormation(encounter);
    // `ParseEnemyFormation` returns at least one entry, so the modulo never divides by zero. Seed
    // 7 shifts A B C D E by 2 to C D E A B.
    std::ranges::rotate(lineUp, lineUp.begin() + SeedModulo(encounterSeed, Count(lineUp)));
    // One entry that is no fellow sends the whole line-up down the role path, where entries
    // without an enemy profile are dropped.
    const bool allFellows = std::ranges::all_of(lineUp, [&](const auto& id) { return configs.Fellow(id) != nullptr; });

    const EnemyBuilder builder{encounter, configs, encounterSeed, std::move(lineUp),
                               CombatPowerRatingService::Resolve(encounter, configs)};
    BattleUnits units = allFellows ? builder.FromFellows() : builder.FromRoles();
    MainlineBattleMechanicService::ApplyEnemyTraits(encounter, units);
    return units;
}

std::vector<std::string> ParseEnemyFormation(const EncounterConfig& encounter) {
    LineUp lineUp;
    for (const auto& piece : Split(encounter.formation, "|")) {
        // Blank pieces do not count towards the five; entries after the fifth are dropped.
        if (!IsBlank(piece) && lineUp.size() < kLargestLineUp) lineUp.push_back(Trim(piece));
    }
    return lineUp.empty() ? DefaultLineUp(encounter) : lineUp;
}

int BattleMechanicValue(std::string_view tokens, std::string_view prefix) {
    for (const auto& token : Split(tokens, ";")) {
        // The first token that yields a number wins; later ones are ignored.
        if (const auto number = TokenNumber(token, prefix)) return std::clamp(*number, -90, 300);
    }
    return 0;
}

}  // namespace AutoBattleEngine
