/*
 * Builds the routes offered on the current floor of an endless run and the enemy behind each.
 * Routes describes every route and calls BuildEncounter, which takes a template from the encounter
 * table, scales its stats to TargetPower and adds mechanics and a line-up of fellows. Choices come
 * from hashes of the run's fields, the floor and the route rather than from a random generator, so
 * asking again with the same state gives the same offer. Nothing here changes the state.
 */
#include "modes/realms/rules/endless_floors.h"

#include <array>
#include <tuple>

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "base/ticks.h"
#include "battle/unit_kinds.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/endless_budget.h"
#include "modes/realms/rules/realm_domains.h"

namespace EndlessSecretRealmService {
namespace {

using Run = EndlessSecretRealmRunState;
using FellowPool = std::vector<const FellowConfig*>;

// Power per domain before the floor, route and rank factors; each step is about 1.86 times the one
// before.
constexpr int DomainPowerAnchors[RealmDomains::kCount] = {1200,  2233,  4154,   7729,   14381,  26756,
                                                          49783, 92625, 172336, 320645, 596587, 1110000};
// The highest unlockWins a fellow may have to appear in the domain's line-ups.
constexpr int DomainFellowUnlockCaps[RealmDomains::kCount] = {8, 15, 24, 32, 40, 48, 56, 60, 66, 72, 80, 90};
constexpr int kLastEarlyFloor = 10;
constexpr int kEarlyFloorPercent = 180;
constexpr int kFirstPressureLineUpFloor = 16;

// One row per route, indexed by route number. The roles fill the formation in order. A mechanic
// field may hold several names joined by semicolons, or be empty, in which case no base mechanic
// applies.
struct RouteRules {
    const char* name;
    const char* risk;
    double powerFactor;
    std::array<std::string_view, GameState::kFormationSlots> roles;
    std::string_view onBossFloor, onEliteFloor, onOddSeed, onEvenSeed, afterTenthFloor;
};

constexpr RouteRules kRoutes[kRouteCount] = {
    {"稳",
     "较低",
     0.94,
     {"守御", "辅助", "输出", "突袭", "输出"},
     "shared_barrier;front_break",
     "front_break",
     "",
     "shared_barrier",
     "front_break"},
    {"险",
     "中等",
     1.04,
     {"守御", "突袭", "输出", "辅助", "突袭"},
     "rear_hunt;enrage_clock",
     "rear_hunt",
     "rear_hunt",
     "suppression",
     "rear_hunt"},
    {"绝",
     "较高",
     1.15,
     {"输出", "守御", "突袭", "输出", "辅助"},
     "blood_tithe;healing_reversal",
     "element_cycle",
     "enrage_clock",
     "element_cycle",
     "suppression"},
};

struct CurvePoint {
    int floor;
    double multiplier;
};

// Floors must ascend from 1, because the lookup takes the first point at or above the floor and
// interpolates from its predecessor. The last point is repeated as constants in FloorMultiplier,
// so the two must change together.
constexpr CurvePoint kFloorCurve[] = {{1, 0.55}, {5, 0.75}, {10, 1.05}, {15, 1.45}, {20, 2.1}, {25, 3.1}, {30, 4.5}};

bool IsBossFloor(int floor) { return floor % 10 == 0; }
// Also true on boss floors, since a multiple of 10 is a multiple of 5. Callers that tell the two
// apart must therefore test for the boss first.
bool IsEliteFloor(int floor) { return floor % kCheckpointSpacing == 0; }

int Scale(int value, int percent) {
    // Multiplies in 64 bits and drops the fraction. Inputs and results below 1 are raised to 1, so
    // no stat ends up at zero.
    return Clamp(SaturateToInt(int64_t{std::max(1, value)} * percent / 100), 1, RealmDomains::kMaxBattleValue);
}

double FloorMultiplier(int floor) {
    floor = std::max(1, floor);
    for (int i = 1; i < Count(kFloorCurve); ++i) {
        const auto &from = kFloorCurve[i - 1], &to = kFloorCurve[i];
        if (to.floor < floor) continue;
        // Floor 7 lies two fifths of the way from 0.75 to 1.05, which gives 0.87.
        return from.multiplier + (to.multiplier - from.multiplier) * (floor - from.floor) / (to.floor - from.floor);
    }
    // Past the table the growth compounds at 18 percent for every five floors: floor 35 gives 4.5
    // * 1.18 = 5.31.
    return 4.5 * std::pow(1.18, (floor - 30) / 5.0);
}

/// From the fourth domain on, the steady route starts a fifth weaker and catches up by the tenth floor.
double SimpleRouteEarlyFactor(int domain, int floor) {
    // Domains count from 0. Floor 1 gives 0.8, floor 4 about 0.867, and floor 10 would reach 1.0
    // by the same line, so there is no jump.
    return domain < 3 || floor >= kLastEarlyFloor ? 1.0 : 0.8 + (std::max(1, floor) - 1) * 0.2 / 9;
}

int ScaleIncompleteFormationTarget(const GameState& state, int target) {
    // Counts the player's unit and the fellows that the state can find; blank slots and unknown
    // ids do not count.
    const int members = CountIf(state.formation, [&](const auto& id) {
        return id == AutoBattleEngine::kPlayerUnitId || (!IsBlank(id) && state.FindFellow(id));
    });
    // A smaller party meets a stronger target: 120 percent for one member or none, 112 for two,
    // 108 for three, 104 for four and 100 from five on.
    return Scale(target, members < 2 ? 120 : std::max(100, 120 - 4 * members));
}

int DateOffset(std::string_view dateKey) {
    const auto date = ParseDateKey(dateKey);
    // A valid date becomes its number of days since the start of 2000, so consecutive days differ
    // by one. This is negative for earlier dates. A key that does not parse falls back to a hash
    // from 0 to 4.
    return date ? static_cast<int>((*date - FromCivil({.year = 2000})) / kTicksPerDay) : PositiveHash(dateKey) % 5;
}

int Seed(const Run& run, std::string_view purpose, int floor, int route) {
    // The purpose gives each use its own seed for the same floor, and choiceSerial changes the
    // seeds as soon as it changes.
    return PositiveHash(fmt::format("{}|{}|{}|{}|{}", run.dateKey, purpose, floor, route, run.choiceSerial));
}

std::string_view BaseMechanic(int floor, const RouteRules& rules, int seed) {
    if (IsBossFloor(floor)) return rules.onBossFloor;
    if (IsEliteFloor(floor)) return rules.onEliteFloor;
    return seed % 2 == 0 ? rules.onEvenSeed : rules.onOddSeed;
}

std::string_view AntiPoisonMechanic(int floor, int route, std::string_view dateKey) {
    if (floor <= kLastEarlyFloor) return {};
    if (floor <= 15) return kRoutes[route].afterTenthFloor;
    // Floors 16 to 20 have purify. Above 20 the parity of floor, route and date decides: with an
    // even date offset, floor 21 gives purify on route 0 and poison_immunity on route 1.
    // Neighbouring routes thus differ, and each swaps the next day.
    return floor <= 20 || (floor + route + DateOffset(dateKey)) % 2 != 0 ? "purify" : "poison_immunity";
}

std::string RouteMechanic(int floor, int route, int seed, std::string_view dateKey) {
    const auto base = BaseMechanic(floor, kRoutes[route], seed);
    const auto extra = AntiPoisonMechanic(floor, route, dateKey);
    return fmt::format("{}{}{}", base, base.empty() || extra.empty() ? "" : ";", extra);
}

std::string RouteDescription(int route, std::string_view mechanic) {
    return fmt::format("风险{}，基础资源等价，机制：{}", kRoutes[route].risk, mechanic);
}

// True for a skill that reaches all enemies or the back row, or that has one of the listed
// effects. A fellow without a skill row does not qualify.
bool IsPressureSkill(const FellowSkillConfig* skill) {
    constexpr std::string_view kEffects[] = {"break_shield", "attack_down", "execute", "assault_call"};
    return skill && (skill->target == "enemy_all" || skill->target == "enemy_back" ||
                     AnyOf(kEffects, [&](auto effect) { return Contains(skill->effects, effect); }));
}

FellowPool DomainFellows(const GameConfigs& configs, int domain) {
    const auto skilled =
        Select(configs.Fellows, [&](const auto& row) { return configs.FellowSkill(row.id) != nullptr; });
    auto local = skilled;
    std::erase_if(local, [&](const auto* row) { return row->unlockWins > AtClamped(DomainFellowUnlockCaps, domain); });
    // If the unlock cap leaves too few fellows to fill a formation, the cap is dropped for the
    // whole pool.
    return Count(local) < GameState::kFormationSlots ? skilled : local;
}

/// Those of the role if there are any, else everyone who is left.
FellowPool Candidates(const GameConfigs& configs, const FellowPool& left, std::string_view role, int floor) {
    auto fitting = left;
    std::erase_if(fitting, [&](const auto* fellow) {
        const auto* row = configs.FellowRole(fellow->id);
        return !row || row->role != role;
    });
    // Pressure skills come first, then higher speed. The caller picks by index, so the order
    // affects who is chosen.
    if (floor >= kFirstPressureLineUpFloor && (role == "输出" || role == "突袭")) {
        SortByDescending(fitting, [&](const auto* fellow) {
            return std::tuple(IsPressureSkill(configs.FellowSkill(fellow->id)), fellow->speed);
        });
    }
    return fitting.empty() ? left : fitting;
}

// Fills the slots one by one, and each pick depends on those before it through the used list. A
// chosen fellow leaves the remaining pool, so repeats occur only once that pool has run out.
std::string FellowFormation(const GameConfigs& configs, const Run& run, int route, int floor) {
    const FellowPool pool = DomainFellows(configs, run.bracket);
    if (pool.empty()) return {};
    FellowPool left = pool;
    std::vector<std::string> used;
    // The date is left out of this seed and enters through the offset below.
    int seed = PositiveHash(fmt::format("fellows|{}|{}|{}", floor, route, run.bracket));
    const int64_t offset = DateOffset(run.dateKey);
    for (const auto role : kRoutes[route].roles) {
        const auto candidates = Candidates(configs, left, role, floor);
        // Moves the first slot on by one candidate a day: with 7 candidates, a hash of 16 and an
        // offset of 3, index 19 mod 7 = 5 is followed by 6. The offset can be negative, hence
        // PositiveMod.
        const int64_t pick = PositiveHash(fmt::format("{}|{}", seed, Join(used, ";"))) + offset * (Count(used) + 1);
        const auto* fellow = candidates.empty() ? pool[PositiveHash(std::to_string(seed)) % Count(pool)]
                                                : candidates[PositiveMod(pick, Count(candidates))];
        used.push_back(fellow->id);
        std::erase(left, fellow);
        seed += 7919;
    }
    return Join(used, "|");
}

const EncounterConfig* Template(const GameConfigs& configs, int domain, int seed) {
    // Domain 0 draws from day 1 only, and each further domain admits one more day. Rows with day 0
    // or less are used only when no row fits and the whole table is the fallback.
    const int lastDay = std::min(RealmDomains::kCount, domain + 1);
    const auto local = Select(configs.Encounters, [&](const auto& row) { return row.day > 0 && row.day <= lastDay; });
    if (!local.empty()) return local[seed % Count(local)];
    return configs.Encounters.empty() ? nullptr : &configs.Encounters[seed % Count(configs.Encounters)];
}

}  // namespace

std::string RouteName(int route) { return InRange(kRoutes, route) ? kRoutes[route].name : "路线"; }

int TargetPower(int domain, int floor, int route) {
    const double early = route == 0 ? SimpleRouteEarlyFactor(domain, floor) : 1.0;
    const double bonus = IsBossFloor(floor) ? 1.25 : IsEliteFloor(floor) ? 1.1 : 1.0;
    const double base = FloorMultiplier(floor) * AtClamped(DomainPowerAnchors, domain);
    // Domain 0, floor 5, route 0 gives 0.75 * 1200 * 1.1 * 0.94 = 930.6, rounded to 931. Domain
    // and route are clamped to their tables, so an index out of range takes the nearest row.
    return Clamp(RoundToInt(early * (AtClamped(kRoutes, route).powerFactor * base * bonus)), 1,
                 RealmDomains::kMaxBattleValue);
}

int FirstTenHighestRoutePower(int domain, int floor) {
    // Applies the same 180 percent as BuildEncounter but not the party-size adjustment. Floors
    // above 10 count as 10: in domain 0 that is 1811 raised to 3259.
    return Scale(TargetPower(domain, Clamp(floor, 1, kLastEarlyFloor), kRouteCount - 1), kEarlyFloorPercent);
}

std::optional<EncounterConfig> BuildEncounter(const GameState& state, const GameConfigs& configs, int route) {
    const auto& run = state.endlessSecretRealmRun;
    if (!run.active || !InRange(kRoutes, route)) return std::nullopt;
    const int floor = std::max(1, run.currentFloor);
    const int seed = Seed(run, "enemy", floor, route);
    const auto* base = Template(configs, run.bracket, seed);
    if (!base) return std::nullopt;

    int target = TargetPower(run.bracket, floor, route);
    // The early raise comes before the party-size adjustment, and each step drops its own
    // fraction, so swapping them could shift the result by a point.
    if (floor <= kLastEarlyFloor) target = Scale(target, kEarlyFloorPercent);
    target = ScaleIncompleteFormationTarget(state, target);
    // Expresses the target relative to the template's own power, so its hp, attack and defense
    // keep their proportions: a target of 2000 over a power of 500 gives 400 percent. A power of 0
    // or less counts as 1 to avoid dividing by zero.
    const int percent = std::min(100'000'000, SaturateToInt(int64_t{target} * 100 / std::max(1, base->power)));
    const std::string mechanic = RouteMechanic(floor, route, seed, run.dateKey);
    const bool boss = IsBossFloor(floor);
    // Boss floors get the elite rank here too, but the difficulty field checks boss first.
    const char* rank = IsEliteFloor(floor) ? "精英" : "普通";
    return EncounterConfig{.id = fmt::format("tower_endless_secret_{}_{}", floor, route),
                           .name = fmt::format("天衍无尽境·第{}层·{}", floor, RouteName(route)),
                           .description = "每日固定五契灵敌阵。" + RouteDescription(route, mechanic),
                           .difficulty = boss ? "首领" : rank,
                           .formation = FellowFormation(configs, run, route, floor),
                           .bossMechanic = boss ? fmt::format("天衍阵眼：第{}层环境机制叠加", floor) : "",
                           .towerMechanics = mechanic,
                           .battleMechanics = Join(SplitNonEmpty(base->battleMechanics, ";"), ";"),
                           .power = target,
                           .hp = Scale(base->hp, percent),
                           .attack = Scale(base->attack, percent),
                           .defense = Scale(base->defense, percent),
                           .isBoss = boss};
}

std::vector<EndlessSecretRealmRoute> Routes(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.endlessSecretRealmRun;
    if (!run.active) return {};
    std::vector<EndlessSecretRealmRoute> routes;
    for (int route = 0; route < kRouteCount; ++route) {
        const int floor = run.currentFloor;
        const std::string mechanic = RouteMechanic(floor, route, Seed(run, "route", floor, route), run.dateKey);
        // A route is listed even when no encounter could be built, so its encounter may be empty
        // and must be checked before use.
        routes.push_back({.i = route,
                          .cost = RouteCost(run.bracket),
                          .title = RouteName(route) + "路线",
                          .description = RouteDescription(route, mechanic),
                          .mechanic = mechanic,
                          .encounter = BuildEncounter(state, configs, route)});
    }
    return routes;
}

}  // namespace EndlessSecretRealmService
