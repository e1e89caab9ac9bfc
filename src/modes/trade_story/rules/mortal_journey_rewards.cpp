/*
 * Works out, grants and records what finished mortal lives earn: a daily reward for an ending, and
 * achievements for lifetime totals. Both sides share GameState, where the claim date, claim count
 * and last rewarded life stop a daily reward from being paid twice, and the unlocked and claimed
 * lists do the same for achievements. Claims check first and change state afterwards, so a refused
 * claim leaves the state as it was. RefreshAchievements must run after a counter changes, since
 * claiming an achievement looks at the stored unlock and not at the progress.
 */
#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/mortal_journey_service.h"

namespace MortalJourneyService {
namespace {

constexpr int kMaxEndingBonusPercent = 20;

struct EndingReward {
    int stones;
    int cultivation;
};

// The bonus scales the base and the realm part together. With a bonus of 10, a base of 100 stones,
// 20 per realm and realm 3, the sum is 110 * 160 / 100 = 176. Dividing last keeps the fraction
// until the end; 110 / 100 first would lose the bonus in integer division.
EndingReward RewardFor(const GameState& state, const GameConfigs& configs, const MortalEndingConfig& ending) {
    const MortalJourneySettingsConfig& settings = configs.MortalJourneySettings;
    const int percent = 100 + Clamp(ending.rewardPercent, 0, kMaxEndingBonusPercent);
    const int realm = std::max(0, state.realmIndex);
    return {.stones = percent * (settings.baseStone + settings.stonePerRealm * realm) / 100,
            .cultivation = percent * (settings.baseCultivation + settings.cultivationPerRealm * realm) / 100};
}

bool IsClaimable(const GameState& state, const MortalAchievementConfig& achievement) {
    return AchievementUnlocked(state, achievement) && !AchievementClaimed(state, achievement);
}

}  // namespace

// The stored count belongs to the stored date, so any other date key reads as 0 and no reset at
// midnight is needed.
int ClaimsToday(const GameState& state, std::string_view dateKey) {
    return state.mortalJourneyRewardDate == dateKey ? state.mortalJourneyRewardClaimsToday : 0;
}

bool CanClaimDailyReward(const GameState& state, std::string_view dateKey) {
    const MortalJourneyRunState& run = state.mortalJourneyRun;
    // Finish gives each life a higher number than the one before, so a rewarded number below this
    // one means that this life is still unpaid.
    return run.complete && !run.endingId.empty() && state.mortalJourneyRewardedRun < run.runNumber &&
           ClaimsToday(state, dateKey) < kDailyRewardLimit;
}

// Shows the amounts whether or not they can still be claimed, through the same RewardFor as the
// claim, so that the two agree.
std::string DailyRewardPreview(const GameState& state, const GameConfigs& configs) {
    const MortalEndingConfig* ending = configs.MortalEnding(state.mortalJourneyRun.endingId);
    if (!ending) return "完成一段凡尘人生后可查看今日奖励";
    const EndingReward reward = RewardFor(state, configs, *ending);
    const std::string extra = IsBlank(ending->reward) ? "" : "、" + RewardUtility::Describe(ending->reward);
    return fmt::format("灵石 +{}、修为 +{}{}", reward.stones, reward.cultivation, extra);
}

Outcome ClaimDailyReward(GameState& state, const GameConfigs& configs, std::string_view dateKey) {
    // Read before the date is overwritten below. After three claims yesterday this is 0 and the
    // count becomes 1; read after the new date is stored, the old 3 would pass for today's.
    const int claims = ClaimsToday(state, dateKey);
    // CanClaimDailyReward covers the limit too, but testing it here first gives the player the
    // message that fits.
    if (claims >= kDailyRewardLimit)
        return Failure(fmt::format("今日结局奖励已领满 {} 次，明日可再来", kDailyRewardLimit));
    if (!CanClaimDailyReward(state, dateKey)) return Failure("当前没有可领取的新结局奖励");
    const MortalEndingConfig* ending = configs.MortalEnding(state.mortalJourneyRun.endingId);
    if (!ending) return Failure("结局配置不存在");

    const EndingReward reward = RewardFor(state, configs, *ending);
    state.spiritStones += reward.stones;
    state.cultivation += reward.cultivation;
    const std::string extra = IsBlank(ending->reward) ? "" : "、" + RewardUtility::Apply(state, ending->reward);
    state.mortalJourneyRewardDate = dateKey;
    state.mortalJourneyRewardClaimsToday = claims + 1;
    state.mortalJourneyRewardedRun = state.mortalJourneyRun.runNumber;
    // A lifetime total that new days do not reset. It feeds the "dailyRewards" metric, so the
    // refresh has to follow it.
    ++state.mortalJourneyDailyRewards;
    RefreshAchievements(state, configs);
    return Success(fmt::format("领取「{}」今日结局奖励（第{}/{}次）：灵石+{}、修为+{}{}", ending->title, claims + 1,
                               kDailyRewardLimit, reward.stones, reward.cultivation, extra));
}

// An unknown metric counts as 0, which reaches a target only if that target is 0 or less.
int AchievementProgress(const GameState& state, const MortalAchievementConfig& achievement) {
    struct Metric {
        std::string_view key;
        int value;
    };
    const Metric metrics[] = {
        {"runs", state.mortalJourneyRuns},
        {"choices", state.mortalJourneyChoices},
        {"endings", Count(state.mortalUnlockedEndings)},
        {"rareEndings", state.mortalJourneyRareEndings},
        {"hiddenEndings", state.mortalJourneyHiddenEndings},
        {"events", Count(state.mortalSeenEvents)},
        {"identities", Count(state.mortalUsedIdentities)},
        {"dailyRewards", state.mortalJourneyDailyRewards},
    };
    const Metric* metric = FindBy(metrics, &Metric::key, achievement.metric);
    return metric ? metric->value : 0;
}

bool AchievementUnlocked(const GameState& state, const MortalAchievementConfig& achievement) {
    return Has(state.mortalUnlockedAchievements, achievement.id);
}

bool AchievementClaimed(const GameState& state, const MortalAchievementConfig& achievement) {
    return Has(state.mortalClaimedAchievements, achievement.id);
}

bool HasClaimableAchievement(const GameState& state, const GameConfigs& configs) {
    return AnyOf(configs.MortalAchievements, [&](const auto& achievement) { return IsClaimable(state, achievement); });
}

std::vector<const MortalAchievementConfig*> DisplayAchievements(const GameState& state, const GameConfigs& configs) {
    // Accepting every row turns the table into a list of pointers, which can be sorted while the
    // configuration keeps its order.
    auto achievements = Select(configs.MortalAchievements, [](const auto&) { return true; });
    SortBy(achievements, [&](const MortalAchievementConfig* achievement) {
        const int group = IsClaimable(state, *achievement) ? 0 : AchievementClaimed(state, *achievement) ? 2 : 1;
        return std::pair<int, std::string_view>(group, achievement->id);
    });
    return achievements;
}

// Unlocks are added and never withdrawn here, so an achievement stays unlocked even if its
// condition later stops holding. Repeated calls add no duplicates.
void RefreshAchievements(GameState& state, const GameConfigs& configs) {
    for (const MortalAchievementConfig& achievement : configs.MortalAchievements) {
        if (AchievementProgress(state, achievement) >= achievement.target &&
            PermanentCondition(state, achievement.condition)) {
            AddUnique(state.mortalUnlockedAchievements, achievement.id);
        }
    }
}

Outcome ClaimAchievement(GameState& state, const GameConfigs& configs, std::string_view achievementId) {
    const auto* achievement = FindBy(configs.MortalAchievements, &MortalAchievementConfig::id, achievementId);
    if (!achievement) return Failure("成就配置不存在");
    if (!AchievementUnlocked(state, *achievement)) return Failure("该凡尘成就尚未达成");
    if (AchievementClaimed(state, *achievement)) return Failure("该成就奖励已经领取");
    state.mortalClaimedAchievements.push_back(achievement->id);
    // The reward is granted while this message is being built, so the Apply call has to stay even
    // if the wording changes.
    return Success(
        fmt::format("领取成就「{}」：{}", achievement->title, RewardUtility::Apply(state, achievement->reward)));
}

}  // namespace MortalJourneyService
