/*
 * Judges what the sect has earned and pays it out: one-off foundation goals, a weekly salary and
 * the reward of the final chapter. Conditions are read afresh from the sect's state on each call.
 * A claim first records itself in `SectState`, as bits in a mask, a week key or a flag, and then
 * hands a text of `key:amount` pairs to `RewardUtility::Apply` and logs the result. The queries
 * change nothing, and the claims repeat the same conditions themselves, so no query has to come
 * first.
 */
#include "sect/rules/sect_progression_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_history_service.h"
#include "sect/rules/sect_world_map.h"

using SectService::HallLevel;
using SectService::OwnedNodeCount;
using SectService::Owns;

namespace SectProgressionService {
namespace {

constexpr char kCategory[] = "发展";
constexpr char kCapitalNode[] = "node_divine_capital";
constexpr char kAbyssNode[] = "node_abyss_core";
// `HumanRealmChapterProgress` also writes this 8 out in its format string; change both together.
constexpr int kFinalHallLevel = 8;

// `setting` names the config value that may replace `amount`, which is the default.
struct FoundationGoal {
    std::string_view name;
    bool (*met)(const SectState&);
    std::string_view rewardKey;
    std::string_view setting;
    int amount;
};

// The threshold is a template argument because a plain function pointer, as the goal table holds,
// cannot carry a number along.
template <int Needed>
bool HoldsNodes(const SectState& sect) {
    return OwnedNodeCount(sect) >= Needed;
}

// Founding itself is tested in `AvailableFoundationMask`, so this goal has nothing more to ask.
bool Always(const SectState&) { return true; }
bool SixBuildings(const SectState& sect) { return SectService::BuiltBuildingCount(sect) >= 6; }
bool HallFour(const SectState& sect) { return HallLevel(sect) >= 4; }
// Victory is read from holding the node now; if it is lost before the claim, the goal closes again
// until it is retaken.
bool BeatTaixuan(const SectState& sect) { return Owns(sect, "node_taixuan"); }
bool BeatBlackwater(const SectState& sect) { return Owns(sect, "node_blackwater"); }

/// A goal's place is its bit in the saved claim mask.
constexpr FoundationGoal kGoals[] = {
    {"开宗立派", Always, "essence", "sectFoundationFoundedEssence", 60},
    {"六堂俱备", SixBuildings, "essence", "sectFoundationSixBuildingsEssence", 120},
    {"大殿四级", HallFour, "jade", "sectFoundationHallFourJade", 5},
    {"控制四处节点", HoldsNodes<4>, "token", "sectFoundationFourNodesToken", 100},
    {"控制八处节点", HoldsNodes<8>, "essence", "sectFoundationEightNodesEssence", 180},
    {"控制十二处节点", HoldsNodes<12>, "sand", "sectFoundationTwelveNodesSand", 15},
    {"击败太玄别院", BeatTaixuan, "jade", "sectFoundationTaixuanJade", 8},
    {"击败黑水盟", BeatBlackwater, "token", "sectFoundationBlackwaterToken", 150},
};

struct SalaryItem {
    std::string_view rewardKey;
    std::string_view settingPrefix;
    int byTier[4];
    // Only essence sets this, to 1, so the salary text keeps at least one pair even when the
    // settings are all 0.
    int minimum = 0;
};

constexpr SalaryItem kSalary[] = {
    {"essence", "sectWeeklySalaryEssenceTier", {60, 120, 180, 300}, 1},
    {"jade", "sectWeeklySalaryJadeTier", {2, 3, 5, 7}},
    {"token", "sectWeeklySalaryTokenTier", {100, 150, 250, 350}},
    {"sand", "sectWeeklySalarySandTier", {0, 2, 4, 8}},
};

// Goals met now minus those already paid: met 0111 and claimed 0011 leave 0100.
int ClaimableFoundationMask(const SectState& sect) {
    return AvailableFoundationMask(sect) & ~sect.personalFoundationClaimMask;
}

// Capped by the size of the map, so a table of 40 nodes asks for 40 instead of the default 60; an
// empty table still asks for 1.
int RequiredNodes(const SectConfigs& configs) {
    return std::max(1, std::min(Count(configs.Nodes), configs.Setting("sectHumanRealmRequiredOwnedNodes", 60)));
}

}  // namespace

std::vector<FoundationReward> FoundationRewards(const SectConfigs& configs) {
    std::vector<FoundationReward> rewards;
    for (const FoundationGoal& goal : kGoals) {
        const int amount = std::max(1, configs.Setting(goal.setting, goal.amount));
        // The bit comes from the number of rewards listed so far, so the third goal gets 4.
        // Leaving a goal out here would shift the later bits away from those of
        // `AvailableFoundationMask`.
        rewards.push_back({1 << Count(rewards), std::string(goal.name), fmt::format("{}:{}", goal.rewardKey, amount)});
    }
    return rewards;
}

int AvailableFoundationMask(const SectState& sect) {
    int mask = 0;
    for (int index = 0; index < Count(kGoals); ++index) {
        if (sect.founded && kGoals[index].met(sect)) mask |= 1 << index;
    }
    return mask;
}

bool HasClaimableFoundationReward(const SectState& sect) { return ClaimableFoundationMask(sect) != 0; }

Outcome ClaimFoundationRewards(GameState& state, const SectConfigs& configs) {
    SectState& sect = state.sect;
    if (!sect.founded) return Failure("建立宗门后才可领取基业奖励。");
    const int claimable = ClaimableFoundationMask(sect);
    if (claimable == 0) return Failure("当前没有可领取的基业奖励。");

    // `claimable` is fixed before anything is paid, and the same mask marks and pays, so a goal
    // first met during the payout stays open for a later claim.
    sect.personalFoundationClaimMask |= claimable;
    std::vector<std::string> lines = {"个人基业奖励"};
    for (const auto& reward : FoundationRewards(configs)) {
        if (claimable & reward.mask)
            lines.push_back(reward.name + "：" + RewardUtility::Apply(state, reward.expression));
    }
    SectHistoryService::Add(sect, kCategory, Join(lines, "；"));
    return Success(Join(lines, "\n"));
}

// Both hall and nodes must reach a tier: hall 8 with 8 nodes is tier 3, hall 7 with 3 nodes only
// tier 1. Tier 0 means not founded.
int WeeklySalaryTier(const SectState& sect) {
    if (!sect.founded) return 0;
    const int hall = HallLevel(sect);
    const int nodes = OwnedNodeCount(sect);
    if (hall >= 7 && nodes >= 12) return 4;
    if (hall >= 5 && nodes >= 8) return 3;
    return hall >= 3 && nodes >= 4 ? 2 : 1;
}

// The week turns by the clock in China. The leading `::` reaches the global function; without it
// the name would find this one first.
std::string WeekKey(Ticks utc) { return ::WeekKey(ToChinaTime(utc)); }

// Only the last paid week is remembered, so missed weeks do not add up.
bool HasClaimableWeeklySalary(const SectState& sect, Ticks utc) {
    return sect.founded && sect.lastWeeklySalaryKey != WeekKey(utc);
}

std::string WeeklySalaryExpression(const SectConfigs& configs, int tier) {
    // Keeps `tier - 1` inside the four columns; tier 0 is read as tier 1.
    tier = Clamp(tier, 1, 4);
    std::vector<std::string> pairs;
    for (const SalaryItem& item : kSalary) {
        const std::string setting = fmt::format("{}{}", item.settingPrefix, tier);
        const int amount = std::max(item.minimum, configs.Setting(setting, item.byTier[tier - 1]));
        // Zero amounts are left out. With default settings tier 1 has no sand, and tier 2 gives
        // `essence:120|jade:3|token:150|sand:2`.
        if (amount > 0) pairs.push_back(fmt::format("{}:{}", item.rewardKey, amount));
    }
    return Join(pairs, "|");
}

std::string WeeklySalaryPreview(const SectState& sect, const SectConfigs& configs, Ticks utc) {
    const int tier = WeeklySalaryTier(sect);
    if (tier == 0) return "建立宗门后开放每周俸禄。";
    return fmt::format("宗门俸禄 · 第{}档（{}）\n{}", tier,
                       HasClaimableWeeklySalary(sect, utc) ? "本周可领取" : "本周已领取",
                       RewardUtility::Describe(WeeklySalaryExpression(configs, tier)));
}

Outcome ClaimWeeklySalary(GameState& state, const SectConfigs& configs, Ticks utc) {
    SectState& sect = state.sect;
    const int tier = WeeklySalaryTier(sect);
    if (tier == 0) return Failure("建立宗门后才可领取宗门俸禄。");
    if (!HasClaimableWeeklySalary(sect, utc)) return Failure("本周宗门俸禄已经领取。");
    // The tier is the one held at the moment of claiming, so growth earlier in the week already
    // counts.
    sect.lastWeeklySalaryKey = WeekKey(utc);
    const std::string paid = RewardUtility::Apply(state, WeeklySalaryExpression(configs, tier));
    return SectService::LoggedSuccess(sect, fmt::format("领取第{}档宗门俸禄：{}", tier, paid), kCategory);
}

// A region counts through its key node alone, however many of its other nodes are held.
int ControlledRegionCount(const SectState& sect, const SectConfigs& configs) {
    return CountIf(configs.Regions, [&](const auto& region) { return Owns(sect, region.keyNodeId); });
}

bool MeetsHumanRealmChapterGoal(const SectState& sect, const SectConfigs& configs) {
    return sect.founded && HallLevel(sect) >= kFinalHallLevel && OwnedNodeCount(sect) >= RequiredNodes(configs) &&
           ControlledRegionCount(sect, configs) == Count(configs.Regions) && Owns(sect, kCapitalNode) &&
           Owns(sect, kAbyssNode);
}

std::string HumanRealmChapterProgress(const SectState& sect, const SectConfigs& configs) {
    if (!sect.founded) return "建立宗门后开启人界宗门篇。";
    const int required = RequiredNodes(configs);
    // Nodes and hall level are capped at their targets, so 70 nodes of 60 show as 60/60.
    return fmt::format("人界宗门篇：十二域 {}/{}　疆域 {}/{}　大殿 {}/8\n中州神京 {}　天渊 {}",
                       ControlledRegionCount(sect, configs), Count(configs.Regions),
                       std::min(required, OwnedNodeCount(sect)), required, std::min(kFinalHallLevel, HallLevel(sect)),
                       Owns(sect, kCapitalNode) ? "已认可" : "未认可", Owns(sect, kAbyssNode) ? "已平定" : "未平定");
}

bool HasClaimableChapterReward(const SectState& sect, const SectConfigs& configs) {
    return !sect.humanRealmUnificationRewardClaimed && MeetsHumanRealmChapterGoal(sect, configs);
}

Outcome ClaimHumanRealmChapterReward(GameState& state, const SectConfigs& configs) {
    SectState& sect = state.sect;
    if (!MeetsHumanRealmChapterGoal(sect, configs)) return Failure("尚未完成人界宗门篇目标。");
    // Set before the claimed check and not cleared here, so completion is recorded even when the
    // reward was already taken. `CurrentSectTitle` relies on it to keep the title after land is
    // lost.
    sect.humanRealmUnificationCompleted = true;
    if (sect.humanRealmUnificationRewardClaimed) return Failure("统一人界奖励已经领取。");

    sect.humanRealmUnificationRewardClaimed = true;
    const std::string reward =
        fmt::format("essence:{}|jade:{}|token:{}|sand:{}", configs.Setting("sectHumanRealmFinalEssence", 1200),
                    configs.Setting("sectHumanRealmFinalJade", 50), configs.Setting("sectHumanRealmFinalToken", 1000),
                    configs.Setting("sectHumanRealmFinalSand", 100));
    // Building this message is what pays the reward, through the `Apply` call in its arguments, so
    // it must run exactly once.
    const std::string message =
        fmt::format("人界宗门篇完成，十二域归一、天渊平定，获得称号“人界共主”，并领取：{}。统一后仍可继续治理各域。",
                    RewardUtility::Apply(state, reward));
    return SectService::LoggedSuccess(sect, message, kCategory);
}

std::string CurrentSectTitle(const SectState& sect, const SectConfigs& configs) {
    if (sect.humanRealmUnificationCompleted || MeetsHumanRealmChapterGoal(sect, configs)) return "人界共主";
    const int hall = HallLevel(sect);
    // This flag is separate from `humanRealmUnificationRewardClaimed` and grants the title at any
    // hall level.
    if (hall >= 7 || sect.humanRealmChapterRewardClaimed) return "人界名门";
    if (hall >= 5) return "一方大宗";
    return hall >= 3 ? "立派宗门" : "新立山门";
}

bool HasAnyClaimablePersonalReward(const SectState& sect, const SectConfigs& configs, Ticks utc) {
    return HasClaimableFoundationReward(sect) || HasClaimableWeeklySalary(sect, utc) ||
           HasClaimableChapterReward(sect, configs);
}

}  // namespace SectProgressionService
