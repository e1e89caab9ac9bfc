/*
 * Ends a treasure hunt by paying for what its revealed cells hold, and counts that loot for the
 * messages. Extract collects the reward expressions, pays them one by one, heals the player and
 * clears the run. Leaving early still pays the cells, while the core's reward, the fragments and
 * the next tier need a completed run.
 */
#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/treasure_map_service.h"

namespace TreasureMapService {
namespace {

// The test is called only for revealed cells and must check the length of any other list it reads.
int CountRevealed(const TreasureMapRunState& run, auto test) {
    int count = 0;
    for (int index = 0; index < Count(run.revealed); ++index) count += run.revealed[index] && test(index) ? 1 : 0;
    return count;
}

/// The reward expressions that the run has earned. `core` is its map once the core is taken, else null.
std::vector<std::string> EarnedRewards(const TreasureMapRunState& run, const TreasureMapConfig* core) {
    std::vector<std::string> rewards;
    for (int index = 0; index < Count(run.revealed); ++index) {
        if (run.revealed[index]) rewards.push_back(run.cellReward[index]);
    }
    if (core) rewards.push_back(core->reward);
    if (core && CoreSandDrops(run, *core)) rewards.push_back(fmt::format("sand:{}", core->sandAmount));
    std::erase(rewards, "");
    return rewards;
}

std::string PayRewards(GameState& state, const std::vector<std::string>& rewards) {
    std::vector<std::string> paid;
    for (const std::string& reward : rewards) paid.push_back(RewardUtility::Apply(state, reward));
    std::erase(paid, "");
    return paid.empty() ? "无额外资源" : Join(paid, "、");
}

}  // namespace

int LootCount(const TreasureMapRunState& run) {
    return CountRevealed(
        run, [&](int index) { return InRange(run.cellType, index) && run.cellType[index] == TreasureCell::kChest; });
}

// A chest has a reward but no encounter, and a beast without bagged loot has no reward, so only
// cells with both count.
int BeastLootCount(const TreasureMapRunState& run) {
    const auto isSet = [](const std::string* text) { return text && !text->empty(); };
    return CountRevealed(
        run, [&](int index) { return isSet(At(run.cellEncounter, index)) && isSet(At(run.cellReward, index)); });
}

// Hashes the seed and map id instead of drawing at random, so asking again gives the same answer.
// A sandChance of 25 accepts remainders 0 to 24.
bool CoreSandDrops(const TreasureMapRunState& run, const TreasureMapConfig& map) {
    return map.sandAmount > 0 && StableHash(fmt::format("{}|core_sand|{}", run.seed, map.id)) % 100 < map.sandChance;
}

Outcome Extract(GameState& state, const GameConfigs& configs) {
    TreasureMapRunState& run = state.treasureMapRun;
    if (!run.active) return Failure("当前没有可撤离的探宝行程");

    // Everything read from the run, including this flag, must be taken before Clear. The core's
    // row belongs to the tables and stays usable afterwards.
    const bool completed = run.completed;
    const TreasureMapConfig* core = completed ? configs.TreasureMap(run.tier) : nullptr;
    const std::string haul = fmt::format("{} 只宝匣、{} 份凶兽战利品", LootCount(run), BeastLootCount(run));
    const std::string loot = PayRewards(state, EarnedRewards(run, core));
    state.hp = state.maxHp;
    run.Clear();
    if (!completed) return Success(fmt::format("主动撤离，安全带回 {}，获得 {}；核心宝藏未取得。", haul, loot));

    std::string message = fmt::format("探宝完成！带回 {}与核心宝藏，获得 {}", haul, loot);
    if (core) {
        state.mapFragments = EconomyValueService::Add(state.mapFragments, core->fragmentsReward);
        message += fmt::format("，残图碎片 +{}", core->fragmentsReward);
    }
    // Comes after the fragments are added, so that they can count towards the next tier's
    // thresholds.
    if (TryAdvanceTier(state, configs)) message += "，更高图阶已经解锁";
    return Success(message + "。");
}

// Follows the order of the codex and skips ids without a row, so the list may be shorter than the
// codex.
std::vector<std::string> RelicCodexNames(const GameState& state, const GameConfigs& configs) {
    std::vector<std::string> names;
    for (const std::string& id : state.relicCodex) {
        if (const TreasureRelicConfig* relic = configs.TreasureRelic(id)) names.push_back(relic->name);
    }
    return names;
}

}  // namespace TreasureMapService
