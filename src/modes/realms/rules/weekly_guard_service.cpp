/*
 * Carries the weekly guard run from locking a domain through its stages to their settlement.
 * StartChallenge stores the participants and enemies, takes the stamina and sets awaitingBattle; a
 * win, a loss or a cancellation then closes that battle, and without the flag none of them does
 * anything to it. The calls that change the run begin with EnsureRun, which gives it a week key
 * and restores an owed build offer. First clears are recorded apart from highestStage, so progress
 * and rewards are tracked separately.
 */
#include "modes/realms/rules/weekly_guard_service.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "battle/dao_seal_service.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "growth/rules/cultivation_economy.h"
#include "modes/realms/rules/expedition_party.h"
#include "modes/realms/rules/realm_domains.h"

namespace WeeklyGuardService {
namespace {

// Stages are numbered from 1, so their count is also the last number.
constexpr int kLastStage = WeeklyGuardRunState::kStageCount;

/// A stage's reward before the stage and the builds scale it.
struct BaseReward {
    int stone = 0, cultivation = 0, sand = 0, herb = 0, ore = 0, essence = 0;
};

// Averages the loot table's ranges, then lets the rogue tier overwrite what it defines, zeros
// included. Herb and ore therefore come only from the loot table and sand only from the tier.
// Gives nothing when both are absent.
std::optional<BaseReward> BaseRewardOf(const GameConfigs& configs, int domain, int stage) {
    const auto* loot = configs.LootTable(domain);
    const auto* tier = configs.SecretRogueTier(domain);
    if (!loot && !tier) return std::nullopt;
    BaseReward base;
    if (loot) {
        const auto* realm = configs.SecretRealm(domain);
        base = {.stone = std::max(1, (loot->stoneMin + loot->stoneMax) / 2),
                .cultivation = std::max(1, (stage + (realm ? realm->baseDepth : domain + 5)) * 8),
                .herb = (loot->herbMin + loot->herbMax) / 2,
                .ore = (loot->oreMin + loot->oreMax) / 2,
                .essence = std::max(1, (loot->essenceMin + loot->essenceMax) / 2)};
    }
    if (tier) {
        base.stone = tier->stoneReward;
        base.cultivation = tier->cultivationReward;
        base.sand = tier->sandReward;
        base.essence = tier->essenceReward;
    }
    return base;
}

// Drops the participants, so whatever pays them has to run first.
void CloseBattle(WeeklyGuardRunState& run) {
    run.awaitingBattle = false;
    run.participants.clear();
    run.enemySnapshot.clear();
}

void PayFirstClear(GameState& state, const GameConfigs& configs, Settlement& settlement) {
    const auto& run = state.weeklyGuardRun;
    // Read before this stage's own offer is chosen from, so a build picked after the win raises
    // only later rewards.
    const int bonus = CurrentBuildEffects(run).rewardPercent;
    settlement.reward = RewardUtility::Apply(state, StageReward(configs, run.lockedDomain, settlement.stage, bonus));
    // These are the fellows stored at the start, even if the formation has changed since. One that
    // is gone is skipped, and only those that AddPoint accepts are reported.
    for (const auto& id : run.participants) {
        auto* fellow = state.FindFellow(id);
        if (fellow && DaoSealService::AddPoint(*fellow, configs, run.weekKey))
            settlement.daoSealFellowIds.push_back(id);
    }
}

}  // namespace

void EnsureRun(GameState& state) {
    auto& run = state.weeklyGuardRun;
    // A key that is already set is left as it is. Otherwise it comes from the saved weekly key, or
    // from the current time in China if that does not parse.
    if (run.weekKey.empty()) {
        const auto week = ParseDateKey(state.weeklyKey);
        run.weekKey = WeekKey(week ? *week : GameClock::CurrentChinaTime());
    }
    run.Normalize();
    RecoverMissingBuildChoice(run);
}

bool IsDomainUnlocked(const GameState& state, const GameConfigs& configs, int domain) {
    // A valid domain without a realm config counts as unlocked.
    return RealmDomains::Exists(domain) &&
           (!configs.SecretRealm(domain) || RealmDomains::IsOpen(state, configs, domain));
}

Outcome TryLockDomain(GameState& state, const GameConfigs& configs, int domain, bool confirmed) {
    EnsureRun(state);
    auto& run = state.weeklyGuardRun;
    if (!confirmed) return Failure("已取消选择，本周尚未锁定地域");
    if (!RealmDomains::Exists(domain)) return Failure("地域选择无效");
    // Repeating the lock succeeds without touching the seed or the progress; only a different
    // domain is refused.
    if (run.lockedDomain == domain) return Success(fmt::format("本周已锁定第{}域", domain + 1));
    if (run.lockedDomain >= 0) return Failure(fmt::format("本周已锁定第{}域，不可更换", run.lockedDomain + 1));
    if (!IsDomainUnlocked(state, configs, domain)) return Failure("该地域尚未开放");
    run.active = true;
    run.lockedDomain = domain;
    run.currentStage = 1;
    // Holds until the first challenge, as each start sets a seed of its own.
    run.seed = PositiveHash(fmt::format("{}|{}", run.weekKey, domain));
    return Success(fmt::format("已确认锁定第{}域，本周不可更换", domain + 1));
}

int EntryCost(const GameConfigs& configs, int domain) {
    const auto* realm = configs.SecretRealm(RealmDomains::Nearest(domain));
    return std::max(1, realm ? realm->entryCost : domain + 2);
}

Outcome CanStartChallenge(const GameState& state, const GameConfigs& configs, int stage) {
    const auto& run = state.weeklyGuardRun;
    if (run.lockedDomain < 0) return Failure("请先确认本周镇脉地域");
    if (run.awaitingBattle) return Failure("当前关卡战斗尚未结算");
    if (run.awaitingChoice) return Failure("请先完成本周镇脉构筑三选一");
    if (stage < 1 || stage > kLastStage) return Failure("关卡范围为一至三十关");
    // Must come before the next stage is worked out, which would otherwise ask for stage 31.
    if (run.highestStage >= kLastStage) return Failure("本轮三十关已经完成，如需重新挑战请先重置进度");
    // Exactly one stage can be played: with highestStage at 4, stage 4 and stage 6 are both
    // refused.
    const int next = run.highestStage + 1;
    if (stage < next) return Failure(fmt::format("旧关卡已经通过，请继续挑战第{}关", next));
    if (stage > next) return Failure(fmt::format("请先完成第{}关", next));
    const int cost = EntryCost(configs, run.lockedDomain);
    if (state.stamina < cost) return Failure(fmt::format("真元不足，需要 {}", cost));
    if (SecretRealmService::CurrentFormationIds(state).empty()) return Failure("当前没有上阵角色，请先设置阵容");
    return Success();
}

Outcome StartChallenge(GameState& state, const GameConfigs& configs, int stage) {
    // An owed build offer is restored here, so the check below sees it and holds the start back
    // until a build is chosen.
    EnsureRun(state);
    if (auto allowed = CanStartChallenge(state, configs, stage); !allowed) return allowed;
    auto& run = state.weeklyGuardRun;
    run.active = true;
    run.currentStage = stage;
    // The serial is part of the seed, so another attempt at the same stage is seeded anew.
    ++run.challengeSerial;
    run.seed = PositiveHash(fmt::format("{}|{}|{}|{}", run.weekKey, run.lockedDomain, stage, run.challengeSerial));
    run.participants = SecretRealmService::CurrentFormationIds(state);
    // Needs the seed set above, and comes before the payment so that an empty snapshot costs no
    // stamina and leaves no battle open.
    run.enemySnapshot = BuildEncounterSnapshot(run, configs, stage);
    if (run.enemySnapshot.empty()) return Failure("敌阵数据未就绪，本次未消耗真元");
    const int cost = EntryCost(configs, run.lockedDomain);
    state.stamina -= cost;
    run.awaitingBattle = true;
    return Success(fmt::format("已进入第{}关，消耗真元 {}", stage, cost));
}

Outcome CancelInterruptedChallenge(GameState& state, const GameConfigs& configs) {
    EnsureRun(state);
    auto& run = state.weeklyGuardRun;
    if (!run.awaitingBattle) return Failure("当前没有需要恢复的镇脉挑战");
    const int cost = EntryCost(configs, run.lockedDomain);
    // Works out the same cost that StartChallenge took, as the domain cannot change in between.
    // Closing the battle afterwards keeps a second call from refunding again.
    CultivationEconomy::AddStamina(state, cost);
    CloseBattle(run);
    return Success(fmt::format("上次镇脉挑战未正常进入战斗，已退还真元 {}，请重新挑战", cost));
}

std::string StageReward(const GameConfigs& configs, int domain, int stage, int bonusPercent) {
    // A configured reward is returned as written, without the scaling by stage or builds.
    if (auto fixed = StageConfig(configs, domain, stage).reward; !fixed.empty()) return fixed;
    stage = Clamp(stage, 1, kLastStage);
    const auto base = BaseRewardOf(configs, domain, stage);
    if (!base) return {};
    // Runs from 55 percent at stage 1 to 171 at stage 30.
    const int stagePercent = 4 * stage + 51;
    // Stage 10 with a bonus of 20 gives 91 * 120 / 100 = 109 percent, so 200 stone becomes 218.
    // Cultivation below leaves the builds out and uses the 91.
    const int percent = stagePercent * (Clamp(bonusPercent, 0, 60) + 100) / 100;
    std::vector<std::string> pairs;
    const auto add = [&](std::string_view key, int amount, int scale) {
        // Scale returns at least 1, so an amount of 0 has to be dropped here or it would be paid
        // as 1.
        if (amount > 0) pairs.push_back(fmt::format("{}:{}", key, Scale(amount, scale)));
    };
    add("stone", base->stone, percent);
    add("cultivation", base->cultivation, stagePercent);
    add("sand", base->sand, percent);
    add("herb", base->herb, percent);
    add("ore", base->ore, percent);
    add("essence", base->essence, percent);
    return Join(pairs, "|");
}

std::optional<Settlement> TryResolveWin(GameState& state, const GameConfigs& configs, int score) {
    EnsureRun(state);
    auto& run = state.weeklyGuardRun;
    if (!run.awaitingBattle) return std::nullopt;
    const int stage = run.currentStage;
    // AddUnique both records the clear and tells whether it is new, so a stage won again after a
    // reset settles without a reward.
    Settlement settlement{.stage = stage, .firstClear = AddUnique(run.firstClearStages, stage)};
    if (settlement.firstClear) PayFirstClear(state, configs, settlement);
    // Does not depend on the first clear: a choice stage won again still opens its offer if that
    // was never claimed.
    if (WeeklyGuardRunState::IsChoiceStage(stage) && !Has(run.claimedChoiceStages, stage)) {
        GenerateBuildChoices(run, stage);
    }
    run.highestStage = std::max(run.highestStage, stage);
    run.highestScore = std::max(run.highestScore, score);
    run.currentStage = std::min(kLastStage, stage + 1);
    // Comes after the payment, which reads the participants. With the flag cleared, a repeated
    // call returns nothing and pays nothing.
    CloseBattle(run);
    return settlement;
}

std::string BuildSettlementMessage(const std::optional<Settlement>& settlement, const GameConfigs& configs) {
    if (!settlement) return "本关尚未结算";
    if (!settlement->firstClear) return fmt::format("第{}关胜利，本周首次奖励已领取", settlement->stage);
    std::vector<std::string> names;
    for (const auto& id : settlement->daoSealFellowIds) {
        const auto* row = configs.Fellow(id);
        // Fellows that share a name, or have none, appear once in the message although each got a
        // point.
        AddUnique(names, row && !IsBlank(row->name) ? row->name : "未知契灵");
    }
    return fmt::format("第{}关胜利，首次奖励：{}{}", settlement->stage,
                       settlement->reward.empty() ? "暂无" : settlement->reward,
                       names.empty() ? "" : "；道印+1：" + Join(names, "、"));
}

std::string ResolveLoss(GameState& state) {
    EnsureRun(state);
    auto& run = state.weeklyGuardRun;
    if (!run.awaitingBattle) return "本关尚未开始挑战";
    // highestStage is untouched, so the same stage remains the next one, and the stamina stays
    // spent.
    CloseBattle(run);
    return fmt::format("第{}关挑战失败，已扣除本次真元，可重新挑战", run.currentStage);
}

std::string SettleBattle(GameState& state, const GameConfigs& configs, bool win) {
    return win ? BuildSettlementMessage(TryResolveWin(state, configs), configs) : ResolveLoss(state);
}

Outcome ResetProgress(GameState& state) {
    EnsureRun(state);
    auto& run = state.weeklyGuardRun;
    run.ClearChallengeProgress();
    // A reset before a domain is locked leaves the run inactive.
    run.active = run.lockedDomain >= 0;
    return Success("挑战进度已重置，本周锁域与首通记录保持不变");
}

}  // namespace WeeklyGuardService
