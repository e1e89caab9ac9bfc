#include "modes/adventure/rules/progression_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/claim_mask.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/adventure/rules/daily_task_service.h"

namespace ProgressionService {
namespace {

constexpr int kWeeklyClaimBits = 0xFF;
constexpr int kPointsPerTask = 30;
constexpr int kPointsForSigning = 10;

int WeeklyTotal(const GameState& state) {
    return std::min(12, state.weeklyCultivation / 3000) + std::min(12, state.weeklyBattles / 6) +
           std::min(11, state.weeklyGrowth / 3);
}

int WeeklyComplete(const GameState& state) {
    return (state.weeklyCultivation >= 36000) + (state.weeklyBattles >= 70) + (state.weeklyGrowth >= 35);
}

int StockedLines(const GameState& state) {
    return CountIf(state.inventory, [](const InventoryEntry& line) { return line.amount > 0; });
}

struct Metric {
    std::string_view key;
    int (*measure)(const GameState&);
};

constexpr Metric kMetrics[] = {
    {"weeklyCultivation", [](const GameState& s) { return s.weeklyCultivation; }},
    {"weeklyBattles", [](const GameState& s) { return s.weeklyBattles; }},
    {"weeklyGrowth", [](const GameState& s) { return s.weeklyGrowth; }},
    {"weeklyTotal", WeeklyTotal},
    {"weeklyComplete", WeeklyComplete},
    {"adventureWins", [](const GameState& s) { return s.adventureWins; }},
    {"currentRegion", [](const GameState& s) { return s.currentRegion + 1; }},
    {"completedEncounters", [](const GameState& s) { return Count(s.completedEncounters); }},
    {"learnedSkills", [](const GameState& s) { return Count(s.learnedSkills); }},
    {"storyChapter", [](const GameState& s) { return s.storyChapter; }},
    {"auctionWins", [](const GameState& s) { return s.auctionWins; }},
    {"secretRealmClears", [](const GameState& s) { return s.secretRealmClears; }},
    {"realmIndex", [](const GameState& s) { return s.realmIndex; }},
    {"fellows", [](const GameState& s) { return CountIf(s.fellows, &FellowState::acquired); }},
    {"inventory", StockedLines},
};

Outcome Pay(GameState& state, std::string_view title, std::string_view reward) {
    return Success(fmt::format("领取「{}」：{}", title, RewardUtility::Apply(state, reward)));
}

}  // namespace

void RefreshWeek(GameState& state, Ticks chinaNow) {
    const std::optional<Ticks> stored = ParseDateKey(state.weeklyKey);
    if (stored && *stored >= StartOfWeek(chinaNow)) return;

    state.weeklyKey = WeekKey(chinaNow);
    state.weeklyCultivation = 0;
    state.weeklyBattles = 0;
    state.weeklyGrowth = 0;
    state.weeklyMakeupUsed = false;
    state.progressionClaimMask &= ~kWeeklyClaimBits;
}

std::vector<const ProgressionConfig*> Entries(const GameConfigs& configs, std::string_view group) {
    auto entries = Select(configs.Progressions, [&](const ProgressionConfig& entry) { return entry.group == group; });
    SortBy(entries, &ProgressionConfig::bit);
    return entries;
}

std::vector<const ProgressionConfig*> DisplayEntries(const GameState& state, const GameConfigs& configs,
                                                     std::string_view group) {
    auto entries = Entries(configs, group);
    SortBy(entries, [&](const auto* entry) { return Ready(state, *entry) ? 0 : Claimed(state, *entry) ? 2 : 1; });
    return entries;
}

int Progress(const GameState& state, const ProgressionConfig& entry) {
    const Metric* metric = FindBy(kMetrics, &Metric::key, entry.metric);
    return metric ? metric->measure(state) : 0;
}

bool Claimed(const GameState& state, const ProgressionConfig& entry) {
    return IsClaimed(state.progressionClaimMask, entry.bit);
}

bool Ready(const GameState& state, const ProgressionConfig& entry) {
    return !Claimed(state, entry) && Progress(state, entry) >= entry.target;
}

Outcome Claim(GameState& state, const ProgressionConfig& entry) {
    if (Claimed(state, entry)) return Failure("这份奖励已经领取");
    if (!Ready(state, entry)) return Failure(fmt::format("目标尚未完成：{}/{}", Progress(state, entry), entry.target));
    MarkClaimed(state.progressionClaimMask, entry.bit);
    return Pay(state, entry.title, entry.reward);
}

bool HasClaimable(const GameState& state, const GameConfigs& configs, std::string_view group) {
    return AnyOf(configs.Progressions, [&](const ProgressionConfig& entry) {
        return (group.empty() || entry.group == group) && Ready(state, entry);
    });
}

int DailyActivity(const GameState& state, const DailyConfig& daily) {
    const int reached = CountIf(DailyTaskService::Tasks(state, daily), &DailyTask::Reached);
    return reached * kPointsPerTask + (state.dailySigned ? kPointsForSigning : 0);
}

bool DailyActivityClaimed(const GameState& state, const DailyActivityConfig& chest) {
    return IsClaimed(state.dailyActivityClaimMask, chest.bit);
}

bool CanClaimDailyActivity(const GameState& state, const DailyConfig& daily, const DailyActivityConfig& chest) {
    return !DailyActivityClaimed(state, chest) && DailyActivity(state, daily) >= chest.target;
}

Outcome ClaimDailyActivity(GameState& state, const DailyConfig& daily, const DailyActivityConfig& chest) {
    if (DailyActivityClaimed(state, chest)) return Failure("这只活跃宝箱已经领取");
    if (!CanClaimDailyActivity(state, daily, chest)) {
        return Failure(fmt::format("今日活跃不足：{}/{}", DailyActivity(state, daily), chest.target));
    }
    MarkClaimed(state.dailyActivityClaimMask, chest.bit);
    return Pay(state, chest.title, chest.reward);
}

bool HasDailyActivityClaimable(const GameState& state, const GameConfigs& configs) {
    if (configs.Dailies.empty()) return false;
    const DailyConfig& daily = configs.Daily(state.loginDay);
    return AnyOf(configs.DailyActivities,
                 [&](const auto& chest) { return CanClaimDailyActivity(state, daily, chest); });
}

std::string WeeklySummary(const GameState& state) {
    const int daysLeft = 7 - DaysSinceMonday(GameClock::CurrentChinaTime());
    return fmt::format(
        "本周修行总览：吐纳 {} 周天 · 历练 {} 次 · 养成 {} 次\n周一重置，距下次重置约 {} "
        "天。已领取的长期成就不会重置。",
        state.weeklyCultivation, state.weeklyBattles, state.weeklyGrowth, daysLeft);
}

std::string AchievementSummary(const GameState& state, const GameConfigs& configs) {
    const auto entries = Entries(configs, kAchievement);
    const int claimed = CountIf(entries, [&](const auto* entry) { return Claimed(state, *entry); });
    const int reached = CountIf(entries, [&](const auto* entry) { return Progress(state, *entry) >= entry->target; });
    return fmt::format(
        "问道成就 {}/{} 已领取 · {} 项已达成\n成就永久累计，覆盖修行、历练、收集、游历、秘境、尘缘与坊市。", claimed,
        entries.size(), reached);
}

}  // namespace ProgressionService
