/*
 * Keeps the weekly guard's builds: which stage offers which, what the held ones add up to, and how
 * they change the allied units. A won choice stage opens an offer in the run, ChooseBuild turns
 * one entry into a held build and marks the stage as claimed, and ApplyBuildModifiers puts the sum
 * on the units before a battle. An offer that was won but is not open can be rebuilt from the
 * run's lists of cleared and claimed stages.
 */
#include "modes/realms/rules/weekly_guard_builds.h"

#include <array>

#include "base/lists.h"
#include "base/text.h"
#include "battle/dao_seal_service.h"
#include "battle/tags.h"
#include "core/state/weekly_guard_run_state.h"
#include "modes/realms/rules/realm_domains.h"

namespace WeeklyGuardService {
namespace {

// The three builds with a reward bonus reach exactly this together: 15 + 20 + 25.
constexpr int kMaxRewardPercent = 60;

// The descriptions are plain text, so a changed percentage has to be changed there as well. Ids
// must stay stable, because the run stores builds by id and skips those it cannot find.
constexpr BuildOption BuildOptions[] = {
    {.id = "wood_breath",
     .name = "青木生息",
     .description = "全队气血提高12%；第4回合净化负面并回复8%气血。",
     .allyMechanic = "round_four_recover",
     .hpPercent = 12},
    {.id = "scarlet_break",
     .name = "赤霄破阵",
     .description = "全队攻击与法攻提高10%；绝技伤害与法术穿透获得强化。",
     .allyMechanic = "skill_armor_break",
     .attackPercent = 10},
    {.id = "reverse_meridian",
     .name = "逆脉借势",
     .description = "敌方攻击提高10%，我方攻击提高16%；后续首通常规奖励提高15%。",
     .allyMechanic = "risk_power",
     .attackPercent = 16,
     .enemyAttackPercent = 10,
     .rewardPercent = 15},
    {.id = "black_armor",
     .name = "玄甲结阵",
     .description = "全队防御提高15%；开战获得最大气血12%的护阵。",
     .allyMechanic = "opening_barrier",
     .defensePercent = 15},
    {.id = "clear_spirit",
     .name = "清灵周天",
     .description = "全队气血与防御提高8%；开战获得2回合控制保护。",
     .allyMechanic = "opening_control_guard",
     .defensePercent = 8,
     .hpPercent = 8},
    {.id = "blood_road",
     .name = "血路夺印",
     .description = "敌方速度提高15%，我方攻击提高18%；后续首通常规奖励提高20%。",
     .allyMechanic = "risk_power",
     .attackPercent = 18,
     .enemySpeedPercent = 15,
     .rewardPercent = 20},
    {.id = "chain_edge",
     .name = "连锋道势",
     .description = "全队攻击提高12%；连击率提高12%，连击上限增加2段（总上限10段）。",
     .allyMechanic = "weekly_combo_extension",
     .attackPercent = 12},
    {.id = "soul_anchor",
     .name = "镇魂禁制",
     .description = "全队防御提高10%；镇魂印、乱心印本场临时提高1阶。",
     .allyMechanic = "control_seal_boost",
     .defensePercent = 10},
    {.id = "last_stand",
     .name = "背水问道",
     .description = "敌方攻击提高20%、速度提高10%，我方攻击提高22%；后续首通常规奖励提高25%。",
     .allyMechanic = "risk_power",
     .attackPercent = 22,
     .enemyAttackPercent = 20,
     .enemySpeedPercent = 10,
     .rewardPercent = 25},
};

struct Offer {
    int stage;
    std::array<std::string_view, 3> ids;
};

// Kept in ascending order, as FirstUnclaimed returns the first match. A build may stand in two
// offers, such as wood_breath at 3 and 20, which matters when ChooseBuild replaces held builds.
constexpr Offer kOffers[] = {{3, {"wood_breath", "scarlet_break", "reverse_meridian"}},
                             {8, {"black_armor", "clear_spirit", "blood_road"}},
                             {14, {"chain_edge", "soul_anchor", "last_stand"}},
                             {20, {"wood_breath", "black_armor", "blood_road"}},
                             {25, {"scarlet_break", "chain_edge", "last_stand"}}};

const auto& BuildIdsForStage(int stage) {
    const auto* offer = FindBy(kOffers, &Offer::stage, stage);
    // A stage without an offer of its own gets the last one. The reference points into the
    // constant table, so it stays valid.
    return (offer ? *offer : kOffers[Count(kOffers) - 1]).ids;
}

/// The first unclaimed choice stage that passes; 0 for none.
int FirstUnclaimed(const WeeklyGuardRunState& run, auto test) {
    const auto* offer = FindIf(
        kOffers, [&](const Offer& each) { return !Has(run.claimedChoiceStages, each.stage) && test(each.stage); });
    return offer ? offer->stage : 0;
}

void ApplyAllyMechanic(BattleUnitSnapshot& unit, std::string_view mechanic) {
    // Each mechanic leaves its tag on the unit, once; those without a branch below do nothing more
    // here.
    if (!AutoBattleEngine::HasTag(unit.appliedEffects, mechanic))
        AutoBattleEngine::AddTag(unit.appliedEffects, mechanic);
    if (mechanic == "skill_armor_break") {
        unit.skillDamageBonusPercent += 10;
        unit.spellPenetration += 12;
    } else if (mechanic == "weekly_combo_extension") {
        // A negative rate counts as 0 before the bonus, and the result stops at 85, so 80 becomes
        // 85 and not 92.
        unit.comboRate = std::min(85, std::max(0, unit.comboRate) + 12);
        unit.comboCount = Clamp(unit.comboCount + 2, 2, 10);
    } else if (mechanic == "control_seal_boost" &&
               (unit.daoSealType == DaoSealService::kStunSeal || unit.daoSealType == DaoSealService::kConfusionSeal)) {
        unit.daoSealRank = std::min(DaoSealService::kMaxRank, unit.daoSealRank + 1);
    }
}

}  // namespace

const BuildOption* GetBuildOption(std::string_view id) { return FindBy(BuildOptions, &BuildOption::id, id); }

BuildEffects CurrentBuildEffects(const WeeklyGuardRunState& run) {
    BuildEffects effects;
    for (const auto& id : run.builds) {
        const auto* build = GetBuildOption(id);
        if (!build) continue;
        effects.attackPercent += build->attackPercent;
        effects.defensePercent += build->defensePercent;
        effects.hpPercent += build->hpPercent;
        effects.enemyAttackPercent += build->enemyAttackPercent;
        effects.enemySpeedPercent += build->enemySpeedPercent;
        // Builds add up but share mechanics: reverse_meridian with blood_road gives 34 attack and
        // 35 reward, yet lists risk_power once.
        effects.rewardPercent = std::min(kMaxRewardPercent, effects.rewardPercent + build->rewardPercent);
        AddUnique(effects.allyMechanics, build->allyMechanic);
    }
    return effects;
}

std::string BuildSummary(const WeeklyGuardRunState& run) {
    std::vector<std::string> names;
    for (const auto& id : run.builds) {
        if (const auto* build = GetBuildOption(id)) names.emplace_back(build->name);
    }
    return names.empty() ? "本周尚未取得镇脉构筑" : Join(names, "、");
}

void GenerateBuildChoices(WeeklyGuardRunState& run, int stage) {
    const auto& ids = BuildIdsForStage(stage);
    // Only the order of the three ids varies. Seed 1000, stage 3 and serial 0 give 1339 % 3 = 1,
    // so scarlet_break comes first and wood_breath last. The unsigned cast keeps the index from
    // going negative.
    const auto start = static_cast<uint32_t>(run.seed + 113 * stage + 17 * run.choiceSerial) % ids.size();
    run.offeredBuilds.assign(ids.begin(), ids.end());
    std::ranges::rotate(run.offeredBuilds, run.offeredBuilds.begin() + static_cast<int>(start));
    run.awaitingChoice = true;
    ++run.choiceSerial;
}

int MissingBuildChoice(const WeeklyGuardRunState& run) {
    // A run that awaits a choice but has an empty offer is not stopped here, so its offer can be
    // dealt again.
    if (run.lockedDomain < 0 || (run.awaitingChoice && !run.offeredBuilds.empty())) return 0;
    // Both tests are needed: a stage first cleared earlier but above highestStage has to be
    // reached again before its offer is restored.
    return FirstUnclaimed(run,
                          [&](int stage) { return run.highestStage >= stage && Has(run.firstClearStages, stage); });
}

void RecoverMissingBuildChoice(WeeklyGuardRunState& run) {
    if (const int stage = MissingBuildChoice(run)) GenerateBuildChoices(run, stage);
}

Outcome ChooseBuild(WeeklyGuardRunState& run, int index) {
    RecoverMissingBuildChoice(run);
    if (!run.awaitingChoice || !InRange(run.offeredBuilds, index)) return Failure("当前没有可选镇脉构筑");
    const auto* build = GetBuildOption(run.offeredBuilds[index]);
    if (!build) return Failure("镇脉构筑数据缺失");

    // The open offer does not record its stage, so the earliest unclaimed first clear is taken as
    // its origin, and failing that the earliest unclaimed stage within highestStage.
    int milestone = FirstUnclaimed(run, [&](int stage) { return Has(run.firstClearStages, stage); });
    if (milestone == 0) milestone = FirstUnclaimed(run, [&](int stage) { return run.highestStage >= stage; });
    if (milestone > 0) {
        // Has to precede adding the new build, which is in the same offer and would be erased too.
        // Picking wood_breath at stage 20 drops a black_armor held since stage 8.
        std::erase_if(run.builds, [&](const auto& id) { return Has(BuildIdsForStage(milestone), id); });
        run.claimedChoiceStages.push_back(milestone);
    }
    AddUnique(run.builds, build->id);
    run.awaitingChoice = false;
    run.offeredBuilds.clear();
    // Finds the next owed offer only because this stage is already claimed and the old offer
    // closed.
    RecoverMissingBuildChoice(run);
    return Success(fmt::format("已选择「{}」，本周镇脉守关持续生效{}", build->name,
                               run.awaitingChoice ? "；还有一组选项待确认" : ""));
}

// Changes the units in place, so a second call would scale them again. The enemy percentages are
// not applied here.
void ApplyBuildModifiers(const WeeklyGuardRunState& run, BattleUnits& allies) {
    const BuildEffects effects = CurrentBuildEffects(run);
    for (auto& unit : allies) {
        unit.attack = Scale(unit.attack, 100 + effects.attackPercent);
        unit.spellPower = Scale(unit.spellPower, 100 + effects.attackPercent);
        unit.defense = Scale(unit.defense, 100 + effects.defensePercent);
        const int oldMaxHp = std::max(1, unit.maxHp);
        unit.maxHp = Scale(oldMaxHp, 100 + effects.hpPercent);
        // Keeps the share of health: 500 of 1000 with 12 percent more becomes 560 of 1120. The
        // product is taken in 64 bits, and the result is at least 1.
        unit.hp = Clamp(SaturateToInt(int64_t{unit.hp} * unit.maxHp / oldMaxHp), 1, unit.maxHp);
        for (const auto mechanic : effects.allyMechanics) ApplyAllyMechanic(unit, mechanic);
    }
}

int Scale(int value, int percent) {
    // Values and percentages below 1 count as 1, and fractions are dropped: 155 at 112 percent is
    // 173.
    return Clamp(SaturateToInt(int64_t{std::max(1, value)} * std::max(1, percent) / 100), 1,
                 RealmDomains::kMaxBattleValue);
}

}  // namespace WeeklyGuardService
