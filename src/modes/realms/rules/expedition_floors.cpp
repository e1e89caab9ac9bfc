/*
 * Builds the three lanes of an expedition's current floor from the run's seed, depth, threat and
 * keys and the config tables. Choices calls BuildNode lane by lane, which settles on a boss
 * approach, a hidden exit, a weighted event or a plain battle, in that order of precedence. Lanes
 * with a fight get an encounter scaled from a table row. Since lanes are rebuilt rather than
 * stored, the order of the random draws is part of the result.
 */
#include "modes/realms/rules/expedition_floors.h"

#include <cstdlib>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/expedition_party.h"

namespace SecretRealmService {
namespace {

// While the pool has events left, a lane is an event in 62 of 100 cases. The elite chance applies
// to the rest, so 0.38 × 0.28 gives about 10.6% elite and 27.4% ordinary battles.
constexpr int kEventChance = 62;
constexpr int kEliteChance = 28;

enum class Foe { Ordinary, Elite, Boss };

struct BattleLane {
    const char* title;
    const char* eliteTitle;
    const char* description;
};

constexpr BattleLane kBattleLanes[kLaneCount] = {
    {"残阵伏击", "异化战将", "残破阵纹中伏有妖影，胜利可取得稳定的临时战利品。"},
    {"灵潮妖影", "秘境妖王", "灵潮深处传来异动，敌人速度较快，战利品随当前威胁提高。"},
    {"守藏凶灵", "古阵凶魄", "凶灵守着一处旧藏，击败后更容易获得稀有临时收获。"},
};

struct BossApproach {
    const char* name;
    const char* description;
    int powerPercent;
    int risk;
    float lootScale;
};

// The descriptions repeat the percentages, so a change to powerPercent needs the same change in
// the text.
constexpr BossApproach kBossApproaches[kLaneCount] = {
    {"试探阵眼", "先辨阵眼再出手，首领属性降低10%，但最终战利品减少。", 90, 4, 2.25f},
    {"正面叩关", "依照当前阵容正面破阵，首领强度与最终战利品保持标准。", 100, 5, 2.8f},
    {"搏命夺宝", "主动激怒首领争夺秘藏，首领属性提高15%，最终战利品大幅增加。", 115, 6, 3.5f},
};

/// What the lanes of one floor are built from.
struct Floor {
    const SecretRealmRunState& run;
    const GameConfigs& configs;
    const SecretRealmConfig& realm;
};

EncounterConfig Template(const Floor& floor, int lane) {
    const auto& all = floor.configs.Encounters;
    const auto local = Select(all, [&](const auto& row) { return row.day == floor.run.regionIndex + 1; });
    if (local.empty()) return all.empty() ? EncounterConfig{} : all.front();
    // Lanes take neighbouring rows and each floor moves on by three. Seed 100, depth 2 and lane 1
    // give 107, which among 5 local rows is index 2.
    const int64_t pick = lane + floor.run.seed + floor.run.depth * 3;
    return *local[std::abs(pick) % Count(local)];
}

// Threat and depth add up before the region multiplies them. Threat 4 and depth 5 give 1.47, an
// elite 1.89 and a boss, who takes both surcharges, 2.47. Region index 7 is the first with a bonus
// and makes that 2.47 × 1.08, about 2.67.
float StrengthFactor(const SecretRealmRunState& run, Foe foe) {
    const float region = run.regionIndex < 7 ? 1.0f : 1.0f + static_cast<float>(run.regionIndex - 6) * 0.08f;
    float strength = 1.0f + static_cast<float>(run.threat) * 0.065f + static_cast<float>(run.depth) * 0.042f;
    if (foe != Foe::Ordinary) strength += 0.42f;
    if (foe == Foe::Boss) strength += 0.58f;
    return region * strength;
}

EncounterConfig BuildEncounter(const Floor& floor, int lane, Foe foe) {
    // All boss approaches share lane 0's template, so their stats differ only through
    // ScaleEncounter.
    const EncounterConfig base = Template(floor, foe == Foe::Boss ? 0 : lane);
    const float factor = StrengthFactor(floor.run, foe);
    const auto scaled = [&](int value, int least) {
        return std::max(least, TruncateToInt(factor * static_cast<float>(value)));
    };
    const bool elite = foe == Foe::Elite;
    EncounterConfig encounter{.id = fmt::format("secret_{}_{}_{}", floor.run.seed, floor.run.depth, lane),
                              .name = (elite ? "秘境强敌 · " : "秘境遭遇 · ") + base.name,
                              .description = fmt::format("来自{}的异化敌人，强度会随探索威胁提高。", floor.realm.name),
                              .difficulty = elite ? "精英" : "普通",
                              .formation = elite ? "守卫|输出|输出|治疗|控制" : "",
                              .artId = base.id,
                              .day = base.day,
                              .power = scaled(base.power, floor.realm.basePower),
                              .hp = scaled(base.hp, 20),
                              .attack = scaled(base.attack, 5),
                              .defense = scaled(base.defense, 1)};
    if (foe == Foe::Boss) {
        encounter.id += "_boss";
        encounter.name = floor.realm.bossName;
        encounter.description = encounter.bossMechanic = floor.realm.bossMechanic;
        encounter.difficulty = "首领";
        encounter.formation = "首领|守卫|输出|治疗|控制";
        encounter.artId = floor.realm.id + "_boss";
        encounter.isBoss = 1;
    }
    return encounter;
}

// Runs after the minimums of BuildEncounter, so at 90% the power may end below the realm's
// basePower. Fractions are cut off: 205 HP at 90% gives 184.
EncounterConfig ScaleEncounter(EncounterConfig encounter, int percent) {
    if (percent == 100) return encounter;
    const auto scale = [&](int& value, int least) {
        value = std::max(least, SaturateToInt(int64_t{percent} * value / 100));
    };
    scale(encounter.power, 1);
    scale(encounter.hp, 1);
    scale(encounter.attack, 1);
    scale(encounter.defense, 0);
    return encounter;
}

// The lane stays on offer with its reason. Each call appends to the description, but a gate
// carries no encounter, so the two callers never meet on one node.
void Bar(SecretRealmNode& node, std::string reason, std::string_view note) {
    node.available = false;
    node.unavailableReason = std::move(reason);
    node.description += fmt::format("（{}）", note);
}

SecretRealmNode BuildBossApproach(const Floor& floor, int lane) {
    const auto& approach = kBossApproaches[lane];
    return {.id = fmt::format("boss_{}_{}", floor.run.regionIndex, lane),
            .type = "boss",
            .title = fmt::format("{} · {}", approach.name, floor.realm.bossName),
            .description = fmt::format("{}\n首领机制：{}", approach.description, floor.realm.bossMechanic),
            .risk = approach.risk,
            .lane = lane,
            .lootScale = approach.lootScale,
            .encounter = ScaleEncounter(BuildEncounter(floor, lane, Foe::Boss), approach.powerPercent)};
}

SecretRealmNode BuildHiddenExit(int lane) {
    return {.id = "hidden_exit",
            .type = "hidden_exit",
            .title = "界缝暗门",
            .description = "消耗2枚界钥开启隐藏撤离阵，可立即携宝离开并计为通关。",
            .risk = 1,
            .lane = lane,
            .keyDelta = -kHiddenExitKeys};
}

// The pool must not be empty. Weights below 1 count as 1 in both loops, which must agree: weights
// 3, 0 and 6 total 10, so rolls 0 to 2 pick the first event, 3 the second and 4 to 9 the third.
const SecretEventConfig& DrawEvent(const std::vector<const SecretEventConfig*>& pool, SeededRandom& random) {
    int64_t totalWeight = 0;
    for (const auto* event : pool) totalWeight += std::max(1, event->weight);
    int roll = random.Next(SaturateToInt(totalWeight));
    for (const auto* event : pool) {
        roll -= std::max(1, event->weight);
        if (roll < 0) return *event;
    }
    return *pool.front();
}

SecretRealmNode BuildEvent(const Floor& floor, int lane, const SecretEventConfig& event) {
    SecretRealmNode node{.id = event.id,
                         .type = event.type,
                         .title = event.title,
                         .description = event.description,
                         .modifierId = event.modifierId,
                         .risk = std::max(1, event.risk),
                         .lane = lane,
                         .keyDelta = event.keyDelta,
                         .healPercent = event.healPercent,
                         .lootScale = std::max(0.1f, event.lootScale)};
    if (node.type == "gate" && floor.run.keys <= 0) Bar(node, "需要1枚界钥", "需要1枚界钥");
    if (node.type == "battle") node.encounter = BuildEncounter(floor, lane, Foe::Ordinary);
    if (node.type == "elite") node.encounter = BuildEncounter(floor, lane, Foe::Elite);
    return node;
}

SecretRealmNode BuildBattle(const Floor& floor, int lane, bool elite) {
    const auto& texts = kBattleLanes[lane];
    const char* type = elite ? "elite" : "battle";
    return {.id = fmt::format("{}_{}", type, lane),
            .type = type,
            .title = elite ? texts.eliteTitle : texts.title,
            .description = texts.description,
            .risk = elite ? 3 : 2,
            .lane = lane,
            .lootScale = elite ? 1.8f : 1.0f,
            .encounter = BuildEncounter(floor, lane, elite ? Foe::Elite : Foe::Ordinary)};
}

SecretRealmNode BuildNode(const Floor& floor, int lane, const std::vector<SecretRealmNode>& earlier) {
    const auto& run = floor.run;
    // With maxDepth 8 the boss lanes appear at depth 7, before exits and events are considered.
    if (run.depth >= run.maxDepth - 1) return BuildBossApproach(floor, lane);
    // Only the last lane can be the exit: from depth 4 with maxDepth 8, or from depth 3 with
    // maxDepth 5.
    if (lane == kLaneCount - 1 && run.depth >= std::max(3, run.maxDepth / 2) && run.keys >= kHiddenExitKeys) {
        return BuildHiddenExit(lane);
    }
    auto random = Rng(run, lane, Salt::Lane);
    auto pool = floor.configs.SecretEventPool(run.regionIndex);
    // Events already drawn for earlier lanes leave the pool, so one floor does not offer the same
    // event twice.
    std::erase_if(pool, [&](const auto* event) { return FindBy(earlier, &SecretRealmNode::id, event->id); });
    // One generator serves all of a lane's draws in order. An empty pool skips the event draw, so
    // the elite check then uses the first number.
    if (!pool.empty() && random.Next(100) < kEventChance) return BuildEvent(floor, lane, DrawEvent(pool, random));
    return BuildBattle(floor, lane, random.Next(100) < kEliteChance);
}

}  // namespace

// Equal arguments restart the same sequence, so take several draws from one generator instead of
// calling again. Lane 1 with Salt::Lane, seed 100 and depth 2 gives 17 + 3571 + 100 + 15838 =
// 19526.
SeededRandom Rng(const SecretRealmRunState& run, int lane, Salt salt) {
    return SeededRandom(static_cast<int>(salt) + lane * 3571 + run.seed + run.depth * 7919);
}

std::vector<SecretRealmNode> Choices(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.secretRealmRun;
    const auto* realm = configs.SecretRealm(run.regionIndex);
    if (!realm || !run.active || run.bossDefeated || run.hiddenExitReady || run.depth >= run.maxDepth) return {};
    const bool canFight = HasLivingFormation(state);
    std::vector<SecretRealmNode> nodes;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        auto node = BuildNode({run, configs, *realm}, lane, nodes);
        // With everyone wounded only the lanes with a fight are barred; the others stay as they
        // were built.
        if (node.encounter && !canFight) Bar(node, "当前阵容已全部重伤，本轮秘境已经无法继续", "当前阵容无人可战");
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace SecretRealmService
