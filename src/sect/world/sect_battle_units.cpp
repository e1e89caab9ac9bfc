/*
 * Turns the seats of a sect formation into battle units, adjusts both sides and hands them to the
 * battle engine. The engine builds the units of the leader and the fellows itself, while disciples
 * are prepared here from their power rating, and one call joins both kinds in seat order. The
 * tactic and supply step rewrites the units it is given, so it belongs between building the allies
 * and resolving the battle, and running it twice would compound its percentages. The last step
 * adds the enemy boosts and the synergies of the active formation.
 */
#include "sect/world/sect_battle_units.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_combat_power_service.h"

using namespace SectMath;
using SectMemberKind::kDisciple;

namespace SectBattleService {
namespace {

// Used twice when a tactic counters: added to the allies' attack and taken off the damage that the
// enemies deal.
constexpr int kCounterBonusPercent = 10;

// `percent` is a change and not a share: 10 turns 200 into 220, and -25 turns it into 150. The
// floor of 1 keeps a stat alive even at -100 or below.
int Percent(int value, int percent) { return std::max(1, RoundToInt(value * (100.0 + percent) / 100.0)); }

// The same kind of change for a damage factor. Stacked reductions stop at a tenth: 1.0 with -95
// gives 0.1, not 0.05.
float PercentScale(float value, int percent) {
    return std::max(0.1f, static_cast<float>(100 + percent) * value / 100.0f);
}

/// The engine knows no disciples, so one enters as a prepared unit of its effective power.
BattleUnitSnapshot DiscipleUnit(const SectCombatSnapshot& disciple, const GameConfigs& gameConfigs) {
    // The stats below set the proportions of the unit, and the last step scales them to `power`. A
    // power of 3500 starts as 28000 health, 1050 attack, 700 defense and 100 speed.
    const int power = std::max(1, disciple.effectivePower);
    BattleUnitSnapshot unit;
    unit.id = disciple.memberId;
    unit.name = disciple.name;
    unit.type = kDiscipleUnitType;
    unit.element = disciple.element;
    unit.quality = "宗门";
    unit.playerSide = true;
    // Worked out in 64 bits, because eight times the power leaves the range of an int from
    // 268,435,456 on.
    unit.maxHp = unit.hp = Saturate(int64_t{power} * 8, 20);
    unit.attack = Saturate(int64_t{power} * 3 / 10, 1);
    unit.defense = std::max(1, power / 5);
    unit.speed = std::max(8, power / 35);
    AutoBattleEngine::ApplyBattleProfile(unit, gameConfigs.BattleProfile("异人"));
    unit.spellPower = Saturate(int64_t{unit.attack} * 116 / 100, 1);
    // Spreads one skill hit of 135% over the turns between casts: spell power 1218 with an
    // interval of 3 gives 1644 / 3 = 548. An interval below 2 counts as 2, which also rules out a
    // division by zero.
    unit.skillExpectedValue = Saturate(int64_t{unit.spellPower} * 135 / 100 / std::max(2, unit.skillInterval), 1);

    BattleUnits alone = {std::move(unit)};
    AutoBattleEngine::ScaleFormationToPower(alone, power);
    return std::move(alone.front());
}

}  // namespace

BattleUnits BuildAllies(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                        const SectFormationState& formation) {
    // `ids` and `prepared` share the seat index. A seat that is skipped keeps an empty text and no
    // unit, so the members behind it stay in their own places.
    std::vector<std::string> ids(kSectSeatCount);
    std::array<std::optional<BattleUnitSnapshot>, kSectSeatCount> prepared;
    std::vector<SectCombatSnapshot> builtByEngine;
    for (int index = 0; index < std::min(kSectSeatCount, Count(formation.members)); ++index) {
        const auto& seat = formation.members[index];
        // This check has to come first: the rating below is dereferenced at once, and `Rate`
        // returns nothing for a member who does not exist.
        if (!SectService::IsFit(state, gameConfigs, seat.memberKind, seat.memberId)) continue;
        auto member = *SectCombatPowerService::Rate(state, gameConfigs, configs, seat.memberKind, seat.memberId);
        if (member.memberKind == kDisciple) {
            // A disciple's seat holds a key made of kind and id, and its finished unit goes into
            // `prepared`. The other members are passed by their bare id for the engine to build.
            ids[index] = SectMemberKey(kDisciple, member.memberId);
            prepared[index] = DiscipleUnit(member, gameConfigs);
        } else {
            ids[index] = member.memberId;
            builtByEngine.push_back(std::move(member));
        }
    }

    auto units =
        AutoBattleEngine::BuildFormationSnapshots(state, gameConfigs, ids, prepared, formation.firstSlotBattleRow);
    if (units.empty()) return units;
    const int defensePercent = 100 + SectService::ArrayDefenseBonus(state, gameConfigs, configs);
    for (auto& unit : units) {
        // Only units built by the engine are weakened here. A disciple's unit was made from its
        // effective power, which already contains its condition, so a second cut would count the
        // wear twice.
        if (const auto* member = FindBy(builtByEngine, &SectCombatSnapshot::memberId, unit.id)) {
            SectCombatPowerService::ApplyCondition(unit, member->conditionPercent);
        }
        unit.defense = PercentOf(unit.defense, defensePercent);
    }
    return units;
}

BattleUnits BuildAllies(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    return BuildAllies(state, gameConfigs, configs, SectService::ActiveFormation(state.sect));
}

// Writes one text for each seat, even when it is empty, so that an index still means the same
// seat.
std::vector<std::string> FormationIds(const SectSeats& seats) {
    std::vector<std::string> ids;
    for (const auto& seat : seats) ids.push_back(seat.memberKind == kDisciple ? "" : seat.memberId);
    return ids;
}

int TacticCounterBonusPercent(const SectConfigs& configs, std::string_view tacticId, std::string_view enemyTacticId) {
    const auto* tactic = configs.Tactic(tacticId);
    // The test for an empty enemy tactic matters for a tactic that counters nothing: its empty
    // `counter` would otherwise equal the empty id and earn the bonus.
    return tactic && !enemyTacticId.empty() && tactic->counter == enemyTacticId ? kCounterBonusPercent : 0;
}

std::string TacticCounterPreview(const SectConfigs& configs, const SectState& sect, std::string_view nodeId,
                                 std::string_view tacticId) {
    const std::string enemyId = EnemyTacticId(configs, sect, nodeId);
    const bool counters = TacticCounterBonusPercent(configs, tacticId, enemyId) > 0;
    // The text spells out the 10%, so it has to change together with `kCounterBonusPercent`.
    return fmt::format("敌阵倾向：{} · {}", TacticName(configs, enemyId),
                       counters ? "战术克制：额外攻击 +10%，敌方伤害降低 10%" : "当前战术未克制");
}

std::string TacticName(const SectConfigs& configs, std::string_view tacticId) {
    const auto* tactic = configs.Tactic(tacticId);
    // An unknown tactic shows its id instead of a blank.
    return tactic ? tactic->name : std::string(tacticId);
}

void ApplyTacticAndSupply(const SectState& sect, const SectConfigs& configs, BattleUnits& allies, BattleUnits& enemies,
                          const SectTacticConfig& tactic, const SectSupplyConfig& supply,
                          std::string_view enemyTacticId) {
    const int counter = TacticCounterBonusPercent(configs, tactic.id, enemyTacticId);
    const auto& policy = SectPolicyService::CurrentPolicy(sect, configs);
    for (auto& ally : allies) {
        // These percentages are added up before they are applied: counter 10, tactic 15 and policy
        // -5 make 120%, so 1000 attack becomes 1200.
        ally.attack = Percent(ally.attack, counter + tactic.allyAttackPercent + policy.battleAttackPercent);
        ally.defense = Percent(ally.defense, tactic.allyDefensePercent + policy.battleDefensePercent);
        // Speed is scaled in two steps that compound: 10 and 10 turn 100 into 121, not 120.
        ally.speed = Percent(Percent(ally.speed, tactic.allySpeedPercent), supply.speedBonus);
        // Health is set to the new maximum, so each ally starts the battle unhurt. Wear still
        // counts, because it has already lowered that maximum.
        ally.maxHp = ally.hp = Percent(ally.maxHp, supply.maxHpPercent);
    }
    for (auto& enemy : enemies) {
        enemy.defense = Percent(enemy.defense, tactic.enemyDefensePercent);
        enemy.speed = Percent(enemy.speed, tactic.enemySpeedPercent);
        // The sum is negated, so positive values weaken the enemies' blows: counter 10 with 5 from
        // the tactic and 5 from the supply lowers a scale of 1.0 to 0.8.
        enemy.damageScale =
            PercentScale(enemy.damageScale, -(counter + tactic.damageTakenPercent + supply.damageTakenPercent));
    }
}

AutoBattleResult ResolveWithSectFormation(const GameState& state, const GameConfigs& gameConfigs,
                                          const SectConfigs& configs, const EncounterConfig& encounter, int battleSeed,
                                          BattleUnits allies, BattleUnits enemies) {
    const auto ids = FormationIds(SectService::ActiveFormation(state.sect).members);
    // The encounter's day counts from 1 and the region index from 0. Days outside the first six
    // regions get no realm boost.
    int boost = SectRealmEnemyBoost::Percent(state, configs, encounter.day - 1);
    // Conquest pressure counts only against faction encounters, which are told apart by the prefix
    // of their id. Both boosts are added before the single scaling: 40 and 10 give 150%, not 154%.
    if (encounter.id.starts_with("sect_faction_")) boost += SectConquestPressure::Percent(state.sect, configs);
    SectRealmEnemyBoost::ApplyPercent(enemies, boost);
    return AutoBattleEngine::Resolve(state, gameConfigs, encounter, battleSeed, std::move(allies), std::move(enemies),
                                     BattleSynergyService::Evaluate(state, gameConfigs, ids), true);
}

}  // namespace SectBattleService
