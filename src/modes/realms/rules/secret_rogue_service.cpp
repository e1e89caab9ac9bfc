/*
 * Runs one day's trial in state.secretRogueRun, from locking a tier through paying for and
 * settling its stages to picking buffs between them. A selectedTier below 0 means that nothing is
 * locked, and stage counts from 0. A win pays for the current stage, moves on and deals an offer,
 * while a loss stays on the stage and keeps the buffs. Offers are drawn by hashing the run's seed,
 * stage and choiceSerial, so they follow from the saved state alone.
 */
#include "modes/realms/rules/secret_rogue_service.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/realm_domains.h"

namespace SecretRogueService {
namespace {

constexpr int kOfferSize = 3;

void CloseOffer(SecretRogueRunState& run) {
    run.awaitingChoice = false;
    run.offeredBuffs.clear();
}

void StartAtFirstStage(SecretRogueRunState& run) {
    run.stage = 0;
    run.active = true;
    run.completed = run.failed = false;
    run.buffs.clear();
    CloseOffer(run);
}

/// The answer to the next stage's counter is always on offer, hidden among the others by a shuffle.
void GenerateChoices(GameState& state, const GameConfigs& configs) {
    auto& run = state.secretRogueRun;
    auto& offer = run.offeredBuffs;
    offer.clear();
    ++run.choiceSerial;
    // The purpose and the index keep the draws of one offer apart, and choiceSerial gives a stage
    // replayed after a reset a new input. The callers must pass a count above zero.
    const auto draw = [&](std::string_view purpose, int index, int count) {
        return PositiveHash(fmt::format("{}|{}|{}|{}|{}", run.seed, purpose, run.stage, run.choiceSerial, index)) %
               count;
    };
    auto candidates = Select(configs.SecretRogueBuffs, [&](const auto& buff) { return !Has(run.buffs, buff.id); });
    // The pointer is taken by value because the erase shifts the list it was read from.
    const auto take = [&](const SecretRogueBuffConfig* buff) {
        offer.push_back(buff->id);
        std::erase(candidates, buff);
    };
    // ResolveWin has already advanced run.stage, so this is the counter of the stage to come. Its
    // answer is taken before the random picks can fill the places; if no buff outside the run
    // answers it, the draws fill them all.
    const std::string counter = CounterMechanic(state, configs, run.stage);
    if (const auto* answer = FindBy(candidates, &SecretRogueBuffConfig::counterMechanic, counter)) take(*answer);
    // Ends with fewer than three when the run holds nearly every buff.
    while (Count(offer) < kOfferSize && !candidates.empty()) {
        take(candidates[draw("choice", Count(offer), Count(candidates))]);
    }
    for (int i = 0; i < Count(offer); ++i) std::swap(offer[i], offer[draw("choice_order", i, Count(offer))]);
}

std::string PayStageReward(GameState& state, const GameConfigs& configs) {
    auto& run = state.secretRogueRun;
    // rewardedStages outlives a reset, so a stage won again adds neither loot nor to the three
    // counters below.
    if (!AddUnique(run.rewardedStages, run.stage)) return "本关今日奖励已领取，本次重挑战无奖励";
    ++state.adventureWins;
    ++state.dailyAdventureProgress;
    ++state.worldProgress;
    return RewardUtility::Apply(state, StageReward(run, configs, run.selectedTier, run.stage));
}

}  // namespace

bool IsTierUnlocked(const GameState& state, const GameConfigs& configs, int tier) {
    return RealmDomains::IsOpen(state, configs, tier);
}

Outcome Begin(GameState& state, const GameConfigs& configs, int tier, std::string_view dateKey) {
    // Comes first so that the lock is checked on the run as it stands for dateKey.
    RefreshDate(state, dateKey);
    auto& run = state.secretRogueRun;
    if (run.selectedTier >= 0) {
        return Failure(run.selectedTier == tier ? "今日已选定该域幻境" : "今日已锁定其他域，次日重置后才能重新选择");
    }
    const auto* row = configs.SecretRogueTier(tier);
    if (!row) return Failure("该档幻境尚未配置");
    if (!IsTierUnlocked(state, configs, tier)) {
        const auto* realm = configs.SecretRealm(tier);
        return Failure(
            fmt::format("需首次通关 {}/{} 场主线才可开放", state.mainStageClears, realm ? realm->unlockWins : 0));
    }
    run.selectedTier = tier;
    // Stored once at the lock, so main stages cleared later in the day do not alter the trial.
    run.seed = PositiveHash(fmt::format("{}|{}|{}|{}", dateKey, tier, state.playerName, state.mainStageClears));
    run.stageCount = std::max(1, row->stageCount);
    StartAtFirstStage(run);
    return Success(fmt::format("已锁定今日「{}」，今日10关敌阵已经生成，次日重置前不可改选其他域", row->name));
}

int StageCost(const GameConfigs& configs, int tier) {
    const auto* row = configs.SecretRogueTier(tier);
    // A missing row falls back to the default cost of the config type; a configured cost below 1
    // counts as 1.
    return row ? std::max(1, row->staminaCost) : SecretRogueTierConfig{}.staminaCost;
}

Outcome CanPayForStage(const GameState& state, const GameConfigs& configs) {
    const int cost = StageCost(configs, state.secretRogueRun.selectedTier);
    return state.stamina < cost ? Failure(fmt::format("真元不足，本关需要 {} 点真元", cost)) : Success();
}

void PayForStage(GameState& state, const GameConfigs& configs) {
    // A shortage is not refused here but ends at 0, so CanPayForStage has to be asked first.
    state.stamina = std::max(0, state.stamina - StageCost(configs, state.secretRogueRun.selectedTier));
}

void RefundStage(GameState& state, const GameConfigs& configs) {
    state.stamina = EconomyValueService::Add(state.stamina, StageCost(configs, state.secretRogueRun.selectedTier));
}

std::string StageReward(const SecretRogueRunState& run, const GameConfigs& configs, int tier, int stage) {
    const auto* row = configs.SecretRogueTier(tier);
    if (!row) return {};
    const int depth = stage + 1;
    const int bonus = 100 + SumBuffs(run, configs).reward;
    // Depth 1 gives 100 percent and each further stage 5 more, with an extra 25 on the last: of 10
    // stages, the ninth gives 140 and the tenth 170.
    const int depthBonus = 5 * depth + (depth == run.stageCount ? 120 : 95);
    // Rounds up. A value of 30 with a bonus of 110 at depth 2 is 30 * 110 * 105 = 346500, or
    // 34.65, and pays 35. Even a value of 0 pays 1.
    const auto reward = [&](int value) { return std::max(1, (value * bonus * depthBonus + 9999) / 10000); };
    return fmt::format("stone:{}|sand:{}|essence:{}|cultivation:{}", reward(row->stoneReward), reward(row->sandReward),
                       reward(row->essenceReward), reward(row->cultivationReward));
}

std::string ResolveWin(GameState& state, const GameConfigs& configs) {
    auto& run = state.secretRogueRun;
    if (!run.active) return "当前没有进行中的幻境";
    // Must run before the stage is advanced, since both the reward and its claim mark use
    // run.stage.
    const std::string paid = PayStageReward(state, configs);
    run.failed = false;
    ++run.stage;
    if (run.stage < run.stageCount) {
        run.awaitingChoice = true;
        GenerateChoices(state, configs);
    } else {
        run.active = false;
        run.completed = true;
        CloseOffer(run);
    }
    // After the increment, run.stage is the number of the stage just won, counted from 1.
    return fmt::format("第 {} 关胜利：{}。{}", run.stage, paid,
                       run.completed ? "太初幻境今日已通关" : "请从三件临时构筑中选择一件");
}

std::string ResolveLoss(GameState& state) {
    auto& run = state.secretRogueRun;
    // Midnight may have ended the trial while its battle was being shown.
    if (run.selectedTier < 0) return "幻境挑战失败";
    // The run stays active on the same stage with its buffs, so it can be tried again for another
    // payment.
    run.active = run.failed = true;
    CloseOffer(run);
    return "本关挑战失败，没有获得奖励；已消耗的真元不返还，可调整阵容后重复挑战";
}

Outcome ChooseBuff(GameState& state, const GameConfigs& configs, int index) {
    auto& run = state.secretRogueRun;
    if (!run.active || !run.awaitingChoice || !InRange(run.offeredBuffs, index)) return Failure("当前没有可选构筑");
    const auto* buff = configs.SecretRogueBuff(run.offeredBuffs[index]);
    if (!buff) return Failure("构筑配置丢失");
    AddUnique(run.buffs, buff->id);
    // Clears the offered ids only now that the index has been used; buff points into the configs
    // and stays valid.
    CloseOffer(run);
    return Success(fmt::format("已取得「{}」，仅在今日这一局生效", buff->name));
}

Outcome ResetChallenge(GameState& state) {
    auto& run = state.secretRogueRun;
    if (run.selectedTier < 0) return Failure("今日尚未锁定太初幻境");
    // The seed, the tier and rewardedStages are left alone, and the serial goes on counting
    // instead of starting over.
    ++run.choiceSerial;
    StartAtFirstStage(run);
    return Success(
        fmt::format("已重置今日第{}域挑战。敌阵与锁定域不变，已领取过奖励的关卡重挑战不再发奖", run.selectedTier + 1));
}

}  // namespace SecretRogueService
