/*
 * Tests the conditions of story events and pays their rewards into the game state. Meets splits an
 * expression into terms and stops at the first that fails, with a reason for the player in which a
 * missing flag appears under its readable name. Those names live in a process-wide table, which
 * ConfigureFlagNames refills and RegisterFlagName adds to. ApplyRewardPack goes through PayPack,
 * which hands items to AddInventory and fellows to GrantFellow and gathers one text for each gain.
 */
#include "core/rewards/event_rule_service.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/lists.h"
#include "base/log.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/item_quality_service.h"

namespace EventRuleService {
namespace {

/// Keyed by the flag in upper case.
ProcessWide<std::map<std::string, std::string>> flagDisplayNames;

// Gives what follows the prefix, whose letter case does not matter. A term shorter than the prefix
// does not match, as substr yields only what is there.
std::optional<std::string_view> After(std::string_view prefix, std::string_view term) {
    if (!EqualsIgnoreCase(term.substr(0, prefix.size()), prefix)) return std::nullopt;
    return term.substr(prefix.size());
}

/// The number that a term such as "realm>=3" asks for, when `value` falls short of it.
std::optional<int> Shortfall(std::string_view prefix, std::string_view term, int value) {
    // For "realm>=3" a value of 2 gives 3, and a value of 3 gives nothing. A term with another
    // prefix, or without a readable number, also gives nothing and so counts as met.
    const auto rest = After(prefix, term);
    const auto needed = rest ? ParseInt(*rest) : std::nullopt;
    return needed && value < *needed ? needed : std::nullopt;
}

// Tries each form in turn. A term has at most one of these prefixes, so at most one test can
// refuse it.
Outcome MeetsTerm(const GameState& state, std::string_view term) {
    if (const auto realm = Shortfall("realm>=", term, state.realmIndex)) {
        return Failure(fmt::format("境界需达到{}", *realm));
    }
    if (const auto wins = Shortfall("wins>=", term, state.mainStageClears)) {
        return Failure(fmt::format("主线首次通关需达到{}", *wins));
    }
    if (Shortfall("region>=", term, state.currentRegion)) return Failure("需推进至更深地域");
    if (const auto flag = After("flag:", term); flag && !state.HasFlag(*flag)) {
        return Failure(fmt::format("缺少前置命途「{}」", ReadableFlag(*flag)));
    }
    if (const auto flag = After("!flag:", term); flag && state.HasFlag(*flag)) return Failure("当前命途与事件冲突");
    if (const auto id = After("fellow:", term)) {
        // A record alone is not enough: the fellow must also be marked as acquired. The id is
        // compared exactly, unlike the prefix.
        const auto isOwned = [&](const FellowState& fellow) { return fellow.acquired && fellow.id == *id; };
        if (!AnyOf(state.fellows, isOwned)) return Failure("缺少指定契灵");
    }
    return Success();
}

// Looks among the equipment first and the pills second, and falls back to the bare id.
std::string ItemName(const GameConfigs& configs, const std::string& id) {
    if (const auto* item = configs.Item(id)) {
        return ItemQualityService::RichName(item->name, ItemQualityService::Rank(*item));
    }
    const auto* pill = configs.Pill(id);
    return pill ? pill->name : id;
}

std::vector<std::string> PayPack(GameState& state, const GameConfigs& configs, const RewardPackConfig& pack) {
    std::vector<std::string> gains;
    auto summary = RewardUtility::Apply(state, pack.rewards);
    if (!summary.empty() && summary != RewardUtility::kNothingGained) gains.push_back(std::move(summary));
    if (!pack.itemId.empty() && pack.itemAmount > 0) {
        AddInventory(state, configs, pack.itemId, pack.itemAmount);
        gains.push_back(fmt::format("获得「{}」×{}", ItemName(configs, pack.itemId), pack.itemAmount));
    }
    if (!pack.fellowId.empty()) {
        // A pack that names no number of shards still gives one when the fellow is a duplicate.
        gains.push_back(GrantFellow(state, configs, pack.fellowId, std::max(1, pack.fellowShards)));
    }
    // A skill that is already known adds no line to the gains.
    if (!pack.skillId.empty() && AddUnique(state.learnedSkills, pack.skillId)) {
        const auto* skill = configs.Skill(pack.skillId);
        gains.push_back(fmt::format("领悟「{}」", skill ? skill->name : pack.skillId));
    }
    state.AddFlag(pack.flag);
    return gains;
}

}  // namespace

void ConfigureFlagNames(std::span<const StoryConfig> stories) {
    // Cleared first, so that names from an earlier set of stories do not linger.
    flagDisplayNames->clear();
    for (const auto& story : stories) {
        RegisterFlagName(story.flagA, story.choiceA);
        RegisterFlagName(story.flagB, story.choiceB);
    }
}

void RegisterFlagName(std::string_view flag, std::string_view displayName) {
    // The key is trimmed and put in upper case, and ReadableFlag must do the same to find it: "
    // met" and "MET" are one flag. A later name replaces an earlier one.
    if (!IsBlank(flag) && !IsBlank(displayName)) (*flagDisplayNames)[ToUpper(Trim(flag))] = Trim(displayName);
}

std::string ReadableFlag(std::string_view flag) {
    if (IsBlank(flag)) return "未知因果";
    const auto found = flagDisplayNames->find(ToUpper(Trim(flag)));
    return found == flagDisplayNames->end() ? "一段尚未应验的前因" : found->second;
}

Outcome Meets(const GameState& state, std::string_view expression) {
    // With "realm>=3&flag:met" and a realm of 2, the answer is about the realm and the flag is not
    // looked at. An empty expression holds.
    for (const auto& term : Split(expression, "&")) {
        if (auto met = MeetsTerm(state, Trim(term)); !met) return met;
    }
    return Success();
}

std::string ApplyRewardPack(GameState& state, const GameConfigs& configs, std::string_view packId,
                            std::string_view storyFlag) {
    const auto* pack = configs.RewardPack(packId);
    const auto gains = pack ? PayPack(state, configs, *pack) : std::vector<std::string>{};
    // Set even when the pack id is unknown, so the story still moves on.
    state.AddFlag(storyFlag);
    // Falls back from the list of gains to the pack's description, and to a general phrase when
    // there is no pack.
    if (!gains.empty()) return Join(gains, "、");
    return pack ? pack->description : "命途发生变化";
}

void AddInventory(GameState& state, const GameConfigs& configs, std::string_view itemId, int amount) {
    if (itemId.empty() || amount <= 0) return;
    if (const auto* item = configs.Item(itemId)) {
        // Read once before the loop, so that the pieces get consecutive seeds: a progress of 40
        // and an amount of 3 give 40, 41 and 42.
        const int firstSeed = state.worldProgress;
        for (int i = 0; i < amount; ++i) EquipmentBuildService::Create(state, *item, firstSeed + i);
    } else if (configs.Pill(itemId)) {
        AddStackable(state, itemId, amount);
    } else {
        Log::Warning(fmt::format("[道具发放] 已拒绝不存在的道具ID：{}", itemId));
    }
}

void AddStackable(GameState& state, std::string_view itemId, int amount) {
    if (itemId.empty() || amount <= 0) return;
    // Each id has one stack, which grows rather than being joined by a second.
    if (auto* stack = FindBy(state.inventory, &InventoryEntry::id, itemId)) {
        stack->amount = EconomyValueService::Add(stack->amount, amount);
    } else {
        state.inventory.emplace_back(itemId, amount);
    }
}

std::string GrantFellow(GameState& state, const GameConfigs& configs, std::string_view fellowId, int duplicateShards) {
    const auto* row = configs.Fellow(fellowId);
    // An id without a row is still granted, under the id as its name.
    const std::string name(row ? row->name : fellowId);
    auto* fellow = state.FindFellow(fellowId);
    if (!fellow) {
        // A first grant ignores `duplicateShards`.
        state.fellows.emplace_back(fellowId, true);
        return fmt::format("结缘「{}」", name);
    }
    // A negative number counts as none. The record is marked as acquired either way, so one that
    // existed without being owned becomes owned here.
    const int shards = std::max(0, duplicateShards);
    fellow->acquired = true;
    fellow->shards = EconomyValueService::Add(fellow->shards, shards);
    return fmt::format("「{}」命魂 +{}", name, shards);
}

}  // namespace EventRuleService
