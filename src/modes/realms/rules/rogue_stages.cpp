/*
 * Builds the enemy of the current rogue stage and applies the player's buffs in battle.
 * BuildEncounter draws two rows from the encounter table by hashing the run's seed and stage,
 * scales them, and picks a mechanic against the formation, which a matching buff cancels. It also
 * writes the buff totals into the encounter's battleMechanics as tokens. The battle hooks read
 * them back from there and not from the run, so the writer and the reader must agree on the id
 * prefix and the token names.
 */
#include "modes/realms/rules/rogue_stages.h"

#include <array>

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "battle/ally_units.h"
#include "battle/battle.h"
#include "battle/enemy_units.h"
#include "battle/tower_battle_mechanic_service.h"
#include "battle/unit_kinds.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/realm_domains.h"

namespace SecretRogueService {
namespace {

// Percent of the drawn enemies' strength for stages 0 to 9. StagePowerScale goes on from the last
// entry.
constexpr int kStagePowerScales[] = {54, 60, 68, 78, 90, 108, 132, 160, 194, 232};

using Counters = std::array<std::string_view, 4>;
// In these lists the stage modulo 4 picks the entry, so a mechanic listed twice comes up twice as
// often.
constexpr Counters kAgainstGlassCannons = {"suppression", "mirror_damage", "rear_hunt", "rear_hunt"};
constexpr Counters kAgainstFragile = {"element_cycle", "rear_hunt", "suppression", "blood_tithe"};
constexpr Counters kAgainstSturdy = {"front_break", "blood_tithe", "life_drain", "rear_hunt"};

// Five roles each, chosen by hash in LineUp. In a boss battle the first role is replaced, whatever
// it is.
constexpr const char* kLineUps[] = {"守卫|治疗|控制|输出|输出", "输出|输出|治疗|控制|输出", "输出|治疗|控制|输出|守卫",
                                    "输出|控制|输出|治疗|输出", "输出|控制|治疗|输出|守卫", "输出|输出|输出|控制|治疗"};

/// How the formation leans, as far as the stages care.
struct FormationProfile {
    int64_t offenseScore = 1;
    int64_t durabilityScore = 1;
    int guardUnits = 0;
    int assaultUnits = 0;
    bool usesPoison = false;
    bool usesHealing = false;

    static FormationProfile From(const GameState& state, const GameConfigs& configs);
};

// The player's scores come from the state, the fellows' from their built battle units. Both weigh
// alike: 400 hit points and 20 defense add 100 + 120 = 220 to durability.
FormationProfile FormationProfile::From(const GameState& state, const GameConfigs& configs) {
    FormationProfile profile{.offenseScore = std::max(1, state.insight + 2 * state.attack),
                             .durabilityScore = std::max(1, 6 * state.defense + state.maxHp / 4)};
    const BattleUnits allies = AutoBattleEngine::BuildAllies(state, configs);
    for (const auto& id : state.formation) {
        // The player is already counted in the starting scores and would otherwise count twice.
        if (IsBlank(id) || id == AutoBattleEngine::kPlayerUnitId) continue;
        if (const auto* unit = FindBy(allies, &BattleUnitSnapshot::id, id)) {
            profile.offenseScore += int64_t{unit->attack} + unit->spellPower;
            profile.durabilityScore += unit->maxHp / 4 + int64_t{6} * unit->defense;
        }
        if (const auto* row = configs.FellowRole(id)) {
            profile.guardUnits += row->role == "守御";
            profile.assaultUnits += row->role == "突袭";
        }
        if (const auto* skill = configs.FellowSkill(id)) {
            // One fellow is enough to set a flag. The description is searched as well as the
            // effects, so rewording a skill can change which mechanic the stages use.
            profile.usesPoison |= ContainsIgnoreCase(skill->effects, "poison") || Contains(skill->description, "蛊毒");
            profile.usesHealing |= skill->healPercent > 0 || ContainsIgnoreCase(skill->effects, "heal");
        }
    }
    return profile;
}

// Stages count from 0: with ten stages, stage 9 is the last.
bool IsLastStage(const SecretRogueRunState& run) { return run.stage >= run.stageCount - 1; }

int StagePowerScale(const SecretRogueRunState& run) {
    if (const int* scale = At(kStagePowerScales, run.stage)) return *scale;
    // Stage 10 gives 232 + 28 = 260. Stage 12, if it is the last, gives 232 + 84 + 20 = 336. A
    // last stage that falls within the table gets no extra 20.
    return 232 + 28 * std::max(1, run.stage - 9) + (IsLastStage(run) ? 20 : 0);
}

int Scale(int value, int percent) {
    return std::max(1, RoundToInt(static_cast<float>(std::max(1, value) * percent) / 100.0f));
}

// A buff that counters the stage removes the counter and the added rear_hunt, but not the
// mechanics that depend on the stage number alone. Stage 7 against rear_hunt, if not the last,
// gives "rear_hunt;enrage_clock;blood_tithe", and "enrage_clock;blood_tithe" once countered.
// AddUnique keeps a counter from being listed twice.
std::string TowerMechanics(const SecretRogueRunState& run, const std::string& counter, bool countered) {
    std::vector<std::string> keys;
    if (!countered && run.stage >= 2) keys.push_back(counter);
    if (run.stage >= 5) {
        if (!countered) AddUnique(keys, "rear_hunt");
        if (run.stage % 2 == 1) keys.emplace_back("enrage_clock");
        if (run.stage >= 6) AddUnique(keys, "blood_tithe");
    }
    if (IsLastStage(run)) keys.emplace_back(run.selectedTier > 6 ? "revive_once" : "shared_barrier");
    return Join(keys, ";");
}

// Higher tiers and stages raise attack and speed but lower hit points. Tier 9 at stage 6 has
// `late` = 2: attack 12 + 27 + 4 + 8 = 51, hit points -4 - 4 - 4 - 3 = -15, speed 10 + 18 + 3 + 6
// = 37, and 1 for all.
std::string EnemyTuning(int tier, int stage) {
    const int late = std::max(0, stage - 4);
    int attack = 6 * late + 3 * tier + (late > 0 ? 4 : 0);
    int hp = -4 - tier / 2 - 2 * late;
    int speed = 5 * late + 2 * tier + (late > 0 ? 3 : 0);
    int all = stage >= 8 ? 2 : stage >= 5 ? 1 : 0;
    if (tier >= 11) {
        attack += 18;
        hp -= 7;
        speed += 14;
        ++all;
    } else if (tier >= 9) {
        attack += 8;
        hp -= 3;
        speed += 6;
    }
    return fmt::format("rogue_enemy_hp_{};rogue_enemy_attack_{};rogue_enemy_speed_{};rogue_enemy_all_{}", hp, attack,
                       speed, all);
}

// The order of the checks matters. Past stage 5 the line-up is fixed, before that the counter may
// decide it, and the seeded hash is the last resort. The test against kAgainstSturdy looks at the
// mechanic alone, so rear_hunt and blood_tithe match even when another list supplied them.
std::string_view LineUp(const SecretRogueRunState& run, std::string_view counter) {
    if (run.stage > 5) return "输出|控制|治疗|输出|输出";
    if (Has(kAgainstSturdy, counter)) return "守卫|治疗|控制|输出|输出";
    if (counter == "poison_immunity") return "守卫|控制|治疗|输出|输出";
    if (counter == "healing_reversal") return "输出|控制|治疗|输出|守卫";
    return kLineUps[PositiveHash(fmt::format("{}|formation|{}", run.seed, run.stage)) % Count(kLineUps)];
}

std::string RogueFormation(const SecretRogueRunState& run, std::string_view counter, bool boss) {
    auto roles = Split(LineUp(run, counter), "|");
    if (boss) roles.front() = AutoBattleEngine::kBossRole;
    return Join(roles, "|");
}

std::string BattleMechanics(const SecretRogueRunState& run, const GameConfigs& configs, const EncounterConfig& lead) {
    const BuffTotals buffs = SumBuffs(run, configs);
    const auto tokens = fmt::format("{};rogue_attack_{};rogue_defense_{};rogue_hp_{};{}", lead.battleMechanics,
                                    buffs.attack, buffs.defense, buffs.hp, EnemyTuning(run.selectedTier, run.stage));
    // If the lead has no mechanics, the text starts with a semicolon, which is cut here. Other
    // tokens always follow, so the search finds a character.
    return tokens.substr(tokens.find_first_not_of(';'));
}

std::optional<BuffTotals> BuffsOf(const EncounterConfig& encounter) {
    // BuildEncounter gives its encounters this prefix. Without it the hooks would take other
    // modes' battles for their own or miss these.
    if (!encounter.id.starts_with("tower_rogue_")) return std::nullopt;
    const auto value = [&](std::string_view prefix) {
        return AutoBattleEngine::BattleMechanicValue(encounter.battleMechanics, prefix);
    };
    // The reward total isn't written into the tokens, so it stays 0 here.
    return BuffTotals{value("rogue_attack_"), value("rogue_defense_"), value("rogue_hp_")};
}

// The percent is a change: 200 at +25 gives 250. The lower bound applies before and after scaling,
// and the upper one keeps large stats within the shared battle limit.
int ScaleBattleStat(int value, int percent, int least) {
    return Clamp(SaturateToInt(int64_t{std::max(least, value)} * (percent + 100) / 100), least,
                 RealmDomains::kMaxBattleValue);
}

}  // namespace

std::vector<const SecretRogueBuffConfig*> TakenBuffs(const SecretRogueRunState& run, const GameConfigs& configs) {
    std::vector<const SecretRogueBuffConfig*> rows;
    for (const auto& id : run.buffs) {
        if (const auto* row = configs.SecretRogueBuff(id)) rows.push_back(row);
    }
    return rows;
}

// Buffs add up rather than compound, so two of +10% make +20%. An id listed twice counts twice.
BuffTotals SumBuffs(const SecretRogueRunState& run, const GameConfigs& configs) {
    BuffTotals totals;
    for (const auto* buff : TakenBuffs(run, configs)) {
        totals.attack += buff->attackPercent;
        totals.defense += buff->defensePercent;
        totals.hp += buff->hpPercent;
        totals.reward += buff->rewardPercent;
    }
    return totals;
}

// The first match wins: poison, healing, assault, then the general lists. Stage 4 answers poison
// if there is any; without it, two assault units bring front_break. The formation is read afresh
// on each call, so changing it can change the answer for the same stage.
std::string CounterMechanic(const GameState& state, const GameConfigs& configs, int stage) {
    const auto profile = FormationProfile::From(state, configs);
    if (stage % 3 == 1 && profile.usesPoison) return "poison_immunity";
    if (stage % 3 == 2 && profile.usesHealing) return "healing_reversal";
    if (stage % 4 == 0 && profile.assaultUnits >= 2) return "front_break";
    // With fewer than two guards, the formation is fragile below 1.3 times its offense: at offense
    // 100, a durability of 129 is fragile and 130 is not. Below 50 it falls to
    // kAgainstGlassCannons.
    const bool fragile = profile.guardUnits < 2 && profile.durabilityScore < profile.offenseScore * 13 / 10;
    const auto& counters = !fragile                                             ? kAgainstSturdy
                           : profile.offenseScore > 2 * profile.durabilityScore ? kAgainstGlassCannons
                                                                                : kAgainstFragile;
    return std::string(counters[std::abs(stage % 4)]);
}

std::string CounterDescription(const GameState& state, const GameConfigs& configs, int stage) {
    const auto text = TowerBattleMechanicService::Description(CounterMechanic(state, configs, stage));
    return text.empty() ? "阵容检验：均衡敌阵" : text;
}

std::optional<EncounterConfig> BuildEncounter(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.secretRogueRun;
    const auto* tier = configs.SecretRogueTier(run.selectedTier);
    if (!tier || !run.active || run.awaitingChoice || run.stage >= run.stageCount) return std::nullopt;
    // Tier 0 draws from days 1 to 3; from tier 9 on, all twelve days are open.
    const int lastDay = std::min(RealmDomains::kCount, run.selectedTier + 3);
    const auto pool = Select(configs.Encounters, [&](const auto& row) { return row.day > 0 && row.day <= lastDay; });
    if (pool.empty()) return std::nullopt;

    // The same seed, stage and part pick the same row as long as the pool is unchanged, so
    // building the encounter again doesn't reroll the enemy. Lead and partner can be the same row,
    // and its name is then shown once.
    const auto draw = [&](std::string_view part) {
        return pool[PositiveHash(fmt::format("{}|enemy|{}|{}", run.seed, run.stage, part)) % Count(pool)];
    };
    const auto* lead = draw("lead");
    const auto* partner = draw("partner");
    // A tier of 120% at stage 3 gives 120 * 78 / 100 = 93%, rounded down. Tiers below 50% count as
    // 50%.
    const int percent = std::max(50, tier->powerPercent) * StagePowerScale(run) / 100;
    const std::string counter = CounterMechanic(state, configs, run.stage);
    const bool countered =
        AnyOf(TakenBuffs(run, configs), [&](const auto* buff) { return buff->counterMechanic == counter; });
    // The last stage is a boss battle whatever was drawn; from stage 7 on, a lead that is itself a
    // boss makes one too.
    const bool boss = IsLastStage(run) || (run.stage >= 7 && lead->isBoss);
    const char* rank = run.stage > 2 ? "精英" : "普通";
    return EncounterConfig{
        .id = fmt::format("tower_rogue_{}_{}", run.selectedTier + 1, run.stage + 1),
        .name = fmt::format("{}·第{}关·{}{}", tier->name, run.stage + 1, lead->name,
                            partner == lead ? "" : "·" + partner->name),
        .description = fmt::format("敌阵从现有卡池每日重组为五人满阵。{}",
                                   countered ? "你的临时构筑已化解本关针对。" : "本关会针对当前阵容的极限倾向。"),
        .difficulty = boss ? "首领" : rank,
        .formation = RogueFormation(run, counter, boss),
        .bossMechanic = boss ? "太初幻境阵眼：检验本日所有临时构筑" : "",
        .artId = lead->artId,
        .towerMechanics = TowerMechanics(run, counter, countered),
        .battleMechanics = BattleMechanics(run, configs, *lead),
        .day = lead->day,
        .power = Scale(std::max(lead->power, partner->power), percent),
        .hp = Scale((lead->hp + partner->hp) / 2, percent),
        .attack = Scale((lead->attack + partner->attack) / 2, percent),
        .defense = Scale((lead->defense + partner->defense) / 2, percent),
        .isBoss = boss};
}

void ApplyBattleModifiers(Battle& battle) {
    const auto buffs = BuffsOf(battle.encounter);
    if (!buffs) return;
    for (auto& ally : battle.allies) {
        ally.attack = ScaleBattleStat(ally.attack, buffs->attack, 1);
        ally.spellPower = ScaleBattleStat(ally.spellPower, buffs->attack, 1);
        ally.defense = ScaleBattleStat(ally.defense, buffs->defense, 0);
        // The old maximum is kept to carry over the share of health: 50 of 100 at +20% becomes 60
        // of 120. It is at least 1 because it is a divisor.
        const int oldMaxHp = std::max(1, ally.maxHp);
        ally.maxHp = ScaleBattleStat(oldMaxHp, buffs->hp, 1);
        ally.hp = Clamp(SaturateToInt(int64_t{ally.hp} * ally.maxHp / oldMaxHp), 1, ally.maxHp);
    }
}

void AddOpeningAction(Battle& battle) {
    const auto buffs = BuffsOf(battle.encounter);
    // Buffs that raise nothing but the reward have no effect in battle, so nothing is announced.
    if (!buffs || (buffs->attack == 0 && buffs->defense == 0 && buffs->hp == 0)) return;
    auto text =
        fmt::format("临时构筑生效：攻法 {:+}%、防御 {:+}%、气血 {:+}%", buffs->attack, buffs->defense, buffs->hp);
    battle.Announce("太初构筑", std::move(text)).actorPlayerSide = true;
}

}  // namespace SecretRogueService
