/*
 * Runs the bounty board from target to payout. BuildBountyEncounter derives a battle from the
 * market day, the current region and the slot; CanStartBounty checks it, StartBounty takes the
 * stamina, and SettleBountyVictory pays after a win. Battles and rewards are recomputed on demand,
 * so the same day and region give the same answer in the preview and at the payout. The state that
 * closes a bounty is its bit in marketBountyMask.
 */
#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/claim_mask.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/market_service.h"

namespace MarketService {
namespace {

using EconomyValueService::ScalePositive;

// Added on top of 100 percent for each region index, so region 3 pays 154 percent of the base.
constexpr int kRewardPercentPerRegion = 18;

const MarketBountyConfig* Bounty(const GameConfigs& configs, int slot) {
    // Rows from kMaxSlots on have no bit in the mask, so they are treated as absent.
    return slot < kMaxSlots ? At(configs.MarketBounties, slot) : nullptr;
}

// Both the percentage and the result are held at 1 or more, so a zero in the table cannot produce
// an enemy without hit points.
int ScaleEnemy(int value, int percent) { return std::max(1, ScalePositive(value, std::max(1, percent))); }

Outcome AlreadyDone() { return Failure("这份悬赏今日已经完成"); }

}  // namespace

std::optional<EncounterConfig> BuildBountyEncounter(const GameState& state, const GameConfigs& configs, int slot) {
    const MarketBountyConfig* bounty = Bounty(configs, slot);
    if (!bounty || configs.Regions.empty()) return std::nullopt;
    const RegionConfig& region = configs.Region(state.currentRegion);
    // Stage days count from 1 and region indexes from 0: region index 2 draws on the stages of day
    // 3.
    const auto pool = Select(configs.Encounters, [&](const auto& stage) { return stage.day == region.index + 1; });
    if (pool.empty()) return std::nullopt;

    const std::string day = MarketDay(state);
    const int first = StableHash(day + "|" + region.id) % Count(pool);
    // The hash picks a starting stage and the slot steps on from it, wrapping at the end. With
    // five stages and a start of 3, slots 0, 1 and 2 get stages 3, 4 and 0, so neighbouring slots
    // differ while the pool lasts.
    const EncounterConfig& base = *pool[(first + slot) % Count(pool)];
    // A bounty of this difficulty makes its target a boss even if the base stage is not one;
    // otherwise the stage's own setting is kept.
    const bool boss = bounty->difficulty == "首领";
    return EncounterConfig{.id = fmt::format("market_{}_{}", ReplaceAll(day, "-", ""), slot),
                           .name = bounty->title + " · " + base.name,
                           .description = fmt::format("{} 目标来自「{}」。", bounty->description, region.name),
                           .difficulty = bounty->difficulty,
                           .formation = base.formation,
                           .bossMechanic = boss ? "追缉目标负隅顽抗，半血后攻势提升。" : "",
                           .artId = base.artId,
                           .day = base.day,
                           .power = ScaleEnemy(base.power, bounty->powerPercent),
                           .hp = ScaleEnemy(base.hp, bounty->hpPercent),
                           .attack = ScaleEnemy(base.attack, bounty->attackPercent),
                           .defense = ScaleEnemy(base.defense, bounty->defensePercent),
                           .isBoss = boss ? 1 : base.isBoss};
}

bool BountySandDrops(const GameState& state, const MarketBountyConfig& bounty) {
    // The roll is tied to day, bounty and region, so asking again does not reroll it. A sandChance
    // of 30 succeeds on remainders 0 to 29.
    const int roll = StableHash(fmt::format("{}|bounty_sand|{}|{}", MarketDay(state), bounty.id, state.currentRegion));
    return bounty.sandBase > 0 && roll % 100 < bounty.sandChance;
}

std::string BountyRewardExpression(const GameState& state, const MarketBountyConfig& bounty) {
    const int region = std::max(0, state.currentRegion);
    // Computed in 64 bits and then saturated, so a huge region index cannot overflow the
    // percentage.
    const int percent = SaturateToInt(100 + int64_t{kRewardPercentPerRegion} * region);
    // Stones, essence and contribution grow by the percentage, while herbs and ore gain whole
    // units: region 7 adds 2 herbs and 1 ore. Tokens stay flat.
    const std::pair<std::string_view, int> rewards[] = {
        {"stone", ScalePositive(bounty.stoneBase, percent)},
        {"herb", EconomyValueService::Add(bounty.herbBase, region / 3)},
        {"ore", EconomyValueService::Add(bounty.oreBase, region / 4)},
        {"sand", BountySandDrops(state, bounty) ? bounty.sandBase : 0},
        {"essence", ScalePositive(bounty.essenceBase, percent)},
        {"contribution", ScalePositive(bounty.reputationBase, percent)},
        {"token", bounty.tokenBase},
    };
    std::vector<std::string> pairs;
    for (const auto& [key, amount] : rewards) {
        // Zero amounts are left out, which is why the joined expression can be empty and
        // BountyRewardText has a fallback.
        if (amount > 0) pairs.push_back(fmt::format("{}:{}", key, amount));
    }
    return Join(pairs, "|");
}

std::string BountyRewardText(const GameState& state, const MarketBountyConfig& bounty) {
    const std::string expression = BountyRewardExpression(state, bounty);
    return expression.empty() ? "暂无酬劳" : RewardUtility::Describe(expression);
}

bool IsBountyDone(const GameState& state, int slot) {
    // The range check comes first because the slot is used as a bit position.
    return slot >= 0 && slot < kMaxSlots && IsClaimed(state.marketBountyMask, slot);
}

bool CanChallengeBounty(const GameState& state, const GameConfigs& configs, int slot) {
    const MarketBountyConfig* bounty = Bounty(configs, slot);
    // Does not build the encounter, so unlike CanStartBounty it says nothing about whether the
    // region has a target.
    return bounty && bounty->staminaCost > 0 && !IsBountyDone(state, slot) && state.stamina >= bounty->staminaCost;
}

Outcome CanStartBounty(const GameState& state, const GameConfigs& configs, int slot) {
    // Looks the row up without the kMaxSlots limit; a row beyond it is refused at the end, when
    // BuildBountyEncounter returns nothing.
    const MarketBountyConfig* bounty = At(configs.MarketBounties, slot);
    if (!bounty) return Failure();
    if (IsBountyDone(state, slot)) return AlreadyDone();
    if (state.stamina < bounty->staminaCost)
        return Failure(fmt::format("真元不足，追缉需要 {} 点真元", bounty->staminaCost));
    return BuildBountyEncounter(state, configs, slot) ? Success() : Failure("悬赏目标暂未现身");
}

Outcome StartBounty(GameState& state, const GameConfigs& configs, int slot) {
    // Passing this check proves that the row exists and that an encounter can be built, which the
    // indexing and the dereference below rely on. Taking stamina does not affect the encounter.
    if (auto allowed = CanStartBounty(state, configs, slot); !allowed) return allowed;
    const int cost = configs.MarketBounties[slot].staminaCost;
    state.stamina -= cost;
    return Success(
        fmt::format("已接下「{}」，追缉消耗真元 {}。", BuildBountyEncounter(state, configs, slot)->name, cost));
}

Outcome SettleBountyVictory(GameState& state, const GameConfigs& configs, int slot) {
    const MarketBountyConfig* bounty = Bounty(configs, slot);
    if (!bounty) return Failure();
    // The guard against paying twice: the bit is set below once the reward has been applied.
    // Stamina is not checked again, since StartBounty has already taken it.
    if (IsBountyDone(state, slot)) return AlreadyDone();

    // The reward follows the region the player is in at this moment, not the one where the hunt
    // began.
    const std::string paid = RewardUtility::Apply(state, BountyRewardExpression(state, *bounty));
    ++state.marketBountyWins;
    ++state.dailyAdventureProgress;
    ++state.dailyQuestProgress;
    MarkClaimed(state.marketBountyMask, slot);
    return Success("悬赏完成：" + paid);
}

}  // namespace MarketService
