/*
 * Reads reward expressions, segments of key:amount joined by |, and turns them into checks,
 * previews or payments. A key leads to a row of one table, which holds the display name and the
 * function that pays. Parse feeds both Describe and ApplyScaled and drops the segments it cannot
 * use, while TryValidate walks the segments itself so that it can name the first bad one. Apply is
 * ApplyScaled at 100 percent.
 */
#include "core/rewards/reward_utility.h"

#include <algorithm>
#include <vector>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/pill_service.h"

namespace RewardUtility {
namespace {

// One row of the table. The key is handed to grant because rows may share one function, as the
// four attributes do, and the key then tells it which to raise.
struct RewardKind {
    std::string_view key;
    std::string_view name;
    /// Pays the amount and returns how much of it to announce.
    int (*grant)(GameState& state, std::string_view key, int amount);
};

// The field is a template argument, so each resource gets its own plain function that fits
// RewardKind::grant without a capture.
template <auto Resource>
int GrantResource(GameState& state, std::string_view, int amount) {
    state.*Resource = EconomyValueService::Add(state.*Resource, amount);
    return amount;
}

int GrantStamina(GameState& state, std::string_view, int amount) {
    CultivationEconomy::AddStamina(state, amount);
    return amount;
}

int GrantPills(GameState& state, std::string_view, int amount) {
    PillService::Add(state, "pill_gather_qi", amount);
    return amount;
}

int GrantMeridian(GameState& state, std::string_view, int amount) {
    return CharacterAttributeService::IncreaseMeridian(state, amount);
}

int GrantAttribute(GameState& state, std::string_view key, int amount) {
    return CharacterAttributeService::IncreaseMinorGrowth(state, key, amount);
}

constexpr RewardKind kKinds[] = {
    {"cultivation", "修为", GrantResource<&GameState::cultivation>},
    {"stone", "灵石", GrantResource<&GameState::spiritStones>},
    {"stamina", "真元", GrantStamina},
    {"herb", "灵草", GrantResource<&GameState::herbs>},
    {"ore", "玄铁", GrantResource<&GameState::ore>},
    {"sand", "太初灵砂", GrantResource<&GameState::artifactSand>},
    {"token", "契缘符", GrantResource<&GameState::fateTokens>},
    {"essence", "契灵精魄", GrantResource<&GameState::companionEssence>},
    {"jade", "破境玉", GrantResource<&GameState::breakthroughJade>},
    {"clue", "尘缘线索", GrantResource<&GameState::storyClues>},
    {"contribution", "四海声望", GrantResource<&GameState::sectContribution>},
    {"pill", "聚气散", GrantPills},
    {"meridian", "经脉", GrantMeridian},
    {"heart", "道心", GrantAttribute},
    {"body", "肉身", GrantAttribute},
    {"soul", "神魂", GrantAttribute},
    {"luck", "气运", GrantAttribute},
};

// Null for an unknown key. The rows are constants that live as long as the program, so callers may
// keep the pointer.
const RewardKind* FindKind(std::string_view key) { return FindBy(kKinds, &RewardKind::key, key); }

struct Reward {
    const RewardKind* kind;
    int amount;
};

/// The well-formed segments with a known key, in order.
std::vector<Reward> Parse(std::string_view expression) {
    std::vector<Reward> rewards;
    for (const auto& segment : Split(expression, "|")) {
        const auto parts = Split(segment, ":");
        if (parts.size() != 2) continue;
        const auto* kind = FindKind(parts[0]);
        // Text that is no number yields no amount and drops the segment. Repeats are kept, so
        // stone:5|stone:5 gives two entries and pays twice; only TryValidate refuses them.
        if (const auto amount = ParseInt(parts[1]); kind && amount) rewards.push_back({kind, *amount});
    }
    return rewards;
}

}  // namespace

Outcome TryValidate(std::string_view expression) {
    if (IsBlank(expression)) return Failure("奖励表达式为空");
    std::vector<const RewardKind*> seen;
    for (const auto& segment : Split(expression, "|")) {
        const auto parts = Split(segment, ":");
        if (parts.size() != 2) return Failure(fmt::format("奖励段格式错误：{}", segment));
        const auto key = Trim(parts[0]);
        const auto* kind = FindKind(key);
        if (!kind) return Failure(fmt::format("不支持的奖励类型：{}", key));
        // An unreadable number becomes 0 and fails the same test as a zero or a negative one.
        if (ParseInt(parts[1]).value_or(0) <= 0) return Failure(fmt::format("奖励数量必须为正整数：{}", segment));
        if (!AddUnique(seen, kind)) return Failure(fmt::format("同一奖励类型重复配置：{}", key));
    }
    return Success();
}

std::string Describe(std::string_view expression) {
    if (IsBlank(expression)) return std::string(kNoFixedReward);
    std::vector<std::string> rewards;
    for (const auto& [kind, amount] : Parse(expression)) rewards.push_back(fmt::format("{} +{}", kind->name, amount));
    return rewards.empty() ? "奖励将在玩法结算时确认" : Join(rewards, "、");
}

std::string DisplayName(std::string_view key) {
    const auto* kind = FindKind(key);
    return std::string(kind ? kind->name : "");
}

std::string Apply(GameState& state, std::string_view expression) { return ApplyScaled(state, expression, 100); }

std::string ApplyScaled(GameState& state, std::string_view expression, int percent) {
    if (IsBlank(expression)) return std::string(kNothingGained);
    std::vector<std::string> gains;
    for (const auto& [kind, amount] : Parse(expression)) {
        // A percent above 100 counts as 100. With stamina:6|stone:1 at 50, stamina comes to 3,
        // while stone rounds down to 0 and is passed over without a call to its grant function.
        const int scaled = EconomyValueService::ScalePositive(amount, std::min(percent, 100));
        if (scaled == 0) continue;
        const int shown = kind->grant(state, kind->key, scaled);
        // What the grant reports is announced, not what was asked, and a report of 0 leaves the
        // reward out of the text.
        if (shown > 0) gains.push_back(fmt::format("{}+{}", kind->name, shown));
    }
    return Join(gains, "、");
}

}  // namespace RewardUtility
