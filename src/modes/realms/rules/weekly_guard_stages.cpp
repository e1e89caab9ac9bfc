/*
 * Turns a domain, a stage and the run's seed into a list of enemies, and later turns the stored
 * list into a fought battle. BuildEncounterSnapshot splits the stage's power evenly, then makes
 * the monsters first and the hostile fellows after them. BuildPreparedBattle reads
 * run.enemySnapshot instead of building it again, so the snapshot must be filled beforehand. By
 * then currentStage must still be the stage the snapshot was made for, because the scaled power
 * and the announcement are taken from currentStage.
 */
#include "modes/realms/rules/weekly_guard_stages.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "battle/dao_seal_service.h"
#include "battle/unit_kinds.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/endless_floors.h"
#include "modes/realms/rules/expedition_party.h"
#include "modes/realms/rules/weekly_guard_builds.h"

namespace WeeklyGuardService {
namespace {

// Monster picks a role by enemy index + domain + stage, so reordering this list changes the
// line-up of stages. 输出 stands here twice and so comes up two times in five.
constexpr const char* kMonsterRoles[] = {"守卫", "输出", "控制", "治疗", "输出"};
constexpr const char* kElements[] = {"金", "木", "水", "火", "土"};
constexpr const char* kMixedLineUp = "地域怪物与契灵混合阵容";

/// What the enemies of one stage have in common.
struct LineUp {
    // Held by reference, as configs is, so a LineUp must not outlive the call that built it.
    const WeeklyGuardRunState& run;
    const GameConfigs& configs;
    int stage;
    WeeklyGuardStageConfig row;
    BuildEffects effects;
    int unitPower;
};

int NearestStage(int stage) { return Clamp(stage, 1, WeeklyGuardRunState::kStageCount); }

std::string DefaultTitle(int stage) { return fmt::format("镇脉守关·第{}关", stage); }

// The unsigned cast keeps the index between 0 and count - 1 for a negative value, where a plain %
// could go below 0. It does not wrap backwards: -1 with a count of 5 gives 4294967295 % 5 = 0, not
// 4.
int PositiveIndex(int value, int count) {
    return count <= 0 ? 0 : static_cast<int>(static_cast<uint32_t>(value) % static_cast<uint32_t>(count));
}

std::string EnemyArtForRole(const EnemyArtPoolConfig* pool, std::string_view role) {
    if (!pool) return {};
    if (role == AutoBattleEngine::kGuardRole) return pool->guardArt;
    if (role == AutoBattleEngine::kHealerRole) return pool->healArt;
    return role == AutoBattleEngine::kControlRole ? pool->controlArt : pool->damageArt;
}

// The profile's own element wins unless it is blank or "inherit". Otherwise the element rotates:
// seed 7, stage 3, domain 2 and index 1 give turn (7 + 93) % 5 = 0, then 2 + 1 + 0 + 1 = 4, which
// is 土. Neighbouring indexes get consecutive elements.
std::string ResolveEnemyElement(const LineUp& lineUp, const EnemyProfileConfig* profile, int index) {
    if (profile && !IsBlank(profile->element) && !EqualsIgnoreCase(profile->element, "inherit"))
        return profile->element;
    const int turn = PositiveIndex(lineUp.run.seed + 31 * lineUp.stage, Count(kElements));
    return kElements[PositiveIndex(lineUp.run.lockedDomain + index + turn + 1, Count(kElements))];
}

// Tries the realm's boss name for a boss, then the name of the encounter found by artId, and last
// the realm's name with the profile's suffix. Monster must therefore set artId before asking for
// the name.
std::string MonsterName(const LineUp& lineUp, const EnemyProfileConfig* profile, std::string_view artId, bool boss) {
    const int domain = lineUp.run.lockedDomain;
    const auto* realm = lineUp.configs.SecretRealm(domain);
    if (boss && realm && !IsBlank(realm->bossName)) return realm->bossName;
    if (const auto* model = lineUp.configs.Encounter(artId); model && !IsBlank(model->name)) return model->name;
    return fmt::format("{}·{}", realm ? realm->name : fmt::format("第{}域", domain + 1),
                       profile ? profile->nameSuffix : "地域妖兽");
}

// The divisions drop fractions: a unitPower of 800 with divisors 8 and 12 gives 2400 hp, attack
// 100 before the build's percentage, and defence 66. Defence is held at 1 because a small share
// would divide to 0.
WeeklyGuardEnemySnapshot Stats(const LineUp& lineUp, int attackDivisor, int defenseDivisor, int speed) {
    return {.power = lineUp.unitPower,
            .hp = 3 * lineUp.unitPower,
            .attack = Scale(lineUp.unitPower / attackDivisor, 100 + lineUp.effects.enemyAttackPercent),
            .defense = std::max(1, lineUp.unitPower / defenseDivisor),
            .speed = Scale(speed, 100 + lineUp.effects.enemySpeedPercent)};
}

WeeklyGuardEnemySnapshot Monster(const LineUp& lineUp, int index) {
    const auto& configs = lineUp.configs;
    const int domain = lineUp.run.lockedDomain;
    // Only the first enemy of a boss stage is the boss. Being first also gives it position 0 in
    // EnemyUnit, which is the front row.
    const bool boss = index == 0 && lineUp.row.boss;
    const char* role = boss ? AutoBattleEngine::kBossRole
                            : kMonsterRoles[PositiveIndex(index + domain + lineUp.stage, Count(kMonsterRoles))];
    const auto* profile = configs.EnemyProfile(role);
    const auto* realm = configs.SecretRealm(domain);
    const char* rank = lineUp.row.elite ? "精英" : "地域怪";

    auto enemy = Stats(lineUp, 8, 12, (profile ? profile->speedBonus : 0) + 20);
    enemy.id = fmt::format("weekly_monster_{}_{}_{}", domain, lineUp.stage, index);
    // EnemyUnit compares kind with 精英 and 首领 to set the dao-seal flags, so the texts must stay the
    // same in both places.
    enemy.kind = boss ? "首领" : rank;
    enemy.role = role;
    enemy.element = ResolveEnemyElement(lineUp, profile, index);
    enemy.artId = boss ? (realm ? realm->id : "") + "_boss" : EnemyArtForRole(configs.EnemyArtPool(domain + 1), role);
    enemy.name = MonsterName(lineUp, profile, enemy.artId, boss);
    return enemy;
}

// The divisors are smaller than Monster's, so for an equal share a fellow hits harder and defends
// better: 800 gives attack 114 against 100 and defence 72 against 66, before build effects.
WeeklyGuardEnemySnapshot HostileFellow(const LineUp& lineUp, const FellowConfig& fellow) {
    const auto& configs = lineUp.configs;
    const auto* role = configs.FellowRole(fellow.id);
    const auto* seal = configs.DaoSeal(fellow.id);

    auto enemy = Stats(lineUp, 7, 11, fellow.speed);
    enemy.id = enemy.artId = fellow.id;
    enemy.name = fellow.name + "（敌对）";
    enemy.kind = "契灵";
    enemy.role = role ? role->role : "均衡";
    enemy.element = fellow.element;
    enemy.daoSealType = seal && !seal->type.empty() ? seal->type : DaoSealService::Type(configs, fellow);
    enemy.daoSealName = seal && !seal->name.empty() ? seal->name : DaoSealService::Type(configs, fellow);
    // A table row can raise the rank but not take it below the stage's minimum. The built-in row
    // of stage 10 has (10 + 4) / 6 = 2, which is lifted to 10.
    enemy.daoSealRank = Clamp(lineUp.row.daoSealRank, EnemyDaoSealRank(lineUp.stage), DaoSealService::kMaxRank);
    enemy.daoSealSummary = DaoSealService::Summary(configs, fellow.id, enemy.daoSealRank);
    enemy.isFellow = true;
    return enemy;
}

BattleUnitSnapshot EnemyUnit(const GameConfigs& configs, const WeeklyGuardEnemySnapshot& enemy, int position) {
    const auto* fellow = enemy.isFellow ? configs.Fellow(enemy.artId) : nullptr;
    const auto* skill = fellow ? configs.FellowSkill(fellow->id) : nullptr;
    const char* plainType = enemy.isFellow ? "契灵" : "敌";
    BattleUnitSnapshot unit{.id = enemy.id,
                            .name = enemy.name,
                            .type = fellow ? fellow->type : plainType,
                            .element = enemy.element,
                            .skill = skill ? skill->name : "妖法突袭",
                            .enemyRole = enemy.role,
                            .targetMode = skill ? skill->target : "enemy_front",
                            .artId = enemy.artId,
                            .quality = fellow ? fellow->quality : "",
                            .maxHp = std::max(1, enemy.hp),
                            .hp = std::max(1, enemy.hp),
                            .attack = std::max(1, enemy.attack),
                            .defense = std::max(0, enemy.defense),
                            .speed = std::max(1, enemy.speed),
                            .spellPower = std::max(1, enemy.attack),
                            .skillInterval = skill ? std::max(2, skill->interval) : 3,
                            .skillLevel = std::max(1, enemy.daoSealRank),
                            .hitRate = 85,
                            .dodgeRate = 5,
                            .comboRate = 5,
                            .comboCount = 3,
                            .counterRate = 5,
                            .physicalCritRate = 5,
                            .spellHitRate = 80,
                            .spellCritRate = 5,
                            .spellPenetration = 5,
                            .spellResistance = 5,
                            .daoSealIsElite = enemy.kind == "精英",
                            .daoSealIsBoss = enemy.kind == "首领",
                            .row = position == 0 || position == 4 ? "前排" : "后排"};
    DaoSealService::ApplySnapshot(unit, enemy.daoSealType, enemy.daoSealRank);
    return unit;
}

BattleUnits PrepareEnemies(const WeeklyGuardRunState& run, const GameConfigs& configs) {
    BattleUnits enemies;
    for (const auto& enemy : run.enemySnapshot) enemies.push_back(EnemyUnit(configs, enemy, Count(enemies)));
    DaoSealService::NormalizeEnemySources(enemies);
    // Comes after every unit is built and has its seal, so that the whole side is scaled together.
    // The shares in the snapshot were rounded down and need not add up to the stage's power.
    AutoBattleEngine::ScaleFormationToPower(enemies, EncounterPower(run.lockedDomain, run.currentStage));
    return enemies;
}

/// Here the allies stand in the order of the formation's slots, not in the usual battle order.
BattleUnits PrepareAllies(const GameState& state, const GameConfigs& configs) {
    const BattleUnits fielded = AutoBattleEngine::BuildAllies(state, configs);
    BattleUnits allies;
    for (const auto& id : SecretRealmService::CurrentFormationIds(state)) {
        // A formation id without a fielded unit is passed over, so the list can be shorter than
        // the formation, or empty.
        if (const auto* unit = FindBy(fielded, &BattleUnitSnapshot::id, id)) allies.push_back(*unit);
    }
    ApplyBuildModifiers(state.weeklyGuardRun, allies);
    return allies;
}

}  // namespace

// A table row is returned untouched; only the built-in form clamps the stage. Stage 10 gets two
// fellows, elite monsters and a boss, with monsters filling the slots the fellows leave.
WeeklyGuardStageConfig StageConfig(const GameConfigs& configs, int domain, int stage) {
    if (const auto* row = configs.WeeklyGuardStage(domain, stage)) return *row;
    stage = NearestStage(stage);
    const int fellows = stage <= 4 ? 1 : stage <= 12 ? 2 : stage <= 22 ? 3 : 4;
    return {.title = DefaultTitle(stage),
            .description = kMixedLineUp,
            .domain = domain,
            .stage = stage,
            .monsterCount = GameState::kFormationSlots - fellows,
            .fellowCount = fellows,
            .elite = stage > 2,
            .boss = stage % 10 == 0,
            .daoSealRank = std::max(1, (stage + 4) / 6)};
}

// Takes the highest route power of floors 1 to stage, so a floor weaker than an earlier one cannot
// make a later stage easier. The percentage grows by 3 a stage, from 110 at stage 1 to 137 at
// stage 10, where a best of 1000 gives 1370.
int EncounterPower(int domain, int stage) {
    stage = NearestStage(stage);
    int best = 1;
    for (int floor = 1; floor <= stage; ++floor) {
        best = std::max(best, EndlessSecretRealmService::FirstTenHighestRoutePower(domain, floor));
    }
    return Scale(best, 3 * stage + 107);
}

// HostileFellow uses this as a lower bound. It steps up at stages 4, 10, 17 and 24.
int EnemyDaoSealRank(int stage) { return stage <= 3 ? 1 : stage <= 9 ? 5 : stage <= 16 ? 10 : stage <= 23 ? 15 : 20; }

std::vector<WeeklyGuardEnemySnapshot> BuildEncounterSnapshot(const WeeklyGuardRunState& run, const GameConfigs& configs,
                                                             int stage) {
    if (run.lockedDomain < 0) return {};
    const auto row = StageConfig(configs, run.lockedDomain, stage);
    const int share = EncounterPower(run.lockedDomain, stage) / std::max(1, row.monsterCount + row.fellowCount);
    const LineUp lineUp{run, configs, stage, row, CurrentBuildEffects(run), std::max(1, share)};

    std::vector<WeeklyGuardEnemySnapshot> enemies;
    for (int i = 0; i < row.monsterCount; ++i) enemies.push_back(Monster(lineUp, i));
    const int poolSize = Count(configs.Fellows);
    // Seed and stage choose where the pool is entered, and the fellows are then taken three apart,
    // wrapping round: a pool of 10 entered at 8 gives 8, 1, 4. For an empty pool the loop below
    // runs zero times, so its % never divides by 0.
    const int start = PositiveIndex(run.seed + 97 * stage, poolSize);
    for (int i = 0; i < std::min(row.fellowCount, poolSize); ++i) {
        enemies.push_back(HostileFellow(lineUp, configs.Fellows[(start + 3 * i) % poolSize]));
    }
    return enemies;
}

EncounterConfig BuildEncounter(const WeeklyGuardRunState& run, const GameConfigs& configs) {
    const auto row = StageConfig(configs, run.lockedDomain, run.currentStage);
    const char* rank = row.elite ? "精英" : "普通";
    return {.id = fmt::format("weekly_guard_{}_{}_{}", run.weekKey, run.lockedDomain, run.currentStage),
            .name = row.title.empty() ? DefaultTitle(run.currentStage) : row.title,
            .description = row.description.empty() ? kMixedLineUp : row.description,
            .difficulty = row.boss ? "首领" : rank,
            .bossMechanic = row.boss ? "地域首领与契灵护卫共同守关。" : "地域怪物与契灵混合阵容。",
            .day = run.lockedDomain + 1,
            .power = EncounterPower(run.lockedDomain, run.currentStage),
            .hp = 100,
            .attack = 20,
            .defense = 8,
            .isBoss = row.boss != 0};
}

// The allies are built from the state as it is at this call, while the enemies come from the
// stored snapshot. Nothing is written back, so settling the result is left to the caller.
std::optional<AutoBattleResult> BuildPreparedBattle(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.weeklyGuardRun;
    BattleUnits allies = PrepareAllies(state, configs);
    if (allies.empty() || run.enemySnapshot.empty()) return std::nullopt;
    return AutoBattleEngine::Resolve(state, configs, BuildEncounter(run, configs), run.seed, std::move(allies),
                                     PrepareEnemies(run, configs));
}

}  // namespace WeeklyGuardService
