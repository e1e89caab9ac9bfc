/*
 * Turns a seed and a round number into the duel's steals, strikes and escapes, and moves the
 * stones they cost or earn. A steal starts as a tier, becomes an amount within that tier, and is
 * then capped to what the player carries. Nothing is kept between calls, so asking again with the
 * same arguments gives the same answer. Only TakeStones and ApplyReward, with GrantGift behind it,
 * change the game state.
 */
#include "modes/trade_story/rules/tianji_divination_service.h"

#include <array>
#include <numeric>

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "growth/rules/pill_service.h"

namespace TianjiDivinationService {
namespace {

constexpr int kTiers = 5;
constexpr int kFirstHighTier = 3;
using ByTier = std::array<int, kTiers>;

constexpr ByTier StealMin = {100, 20000, 100000, 300000, 600000};
constexpr ByTier StealMax = {10000, 50000, 200000, 500000, 1000000};
// Weights are shares of their row's sum, not percentages: this row adds up to 111. A zero bars the
// tier, so tier 3 cannot come before round 5, nor tier 4 before round 11.
constexpr ByTier EarlyStealWeight = {100, 8, 3, 0, 0};
constexpr ByTier MidStealWeight = {25, 23, 21, 20, 0};
constexpr ByTier LateStealWeight = {30, 25, 22, 18, 15};

/// Keeps the rolls of one round apart.
enum class Salt : uint32_t {
    Tier = 0x2BB5EE1F,
    Amount = 0x5B144177,
    FleeAttempt = 0xDD57A6A9,
    FleeSuccess = 0xE92F3B7F
};

/// A non-negative hash (lowbias32) of the session, the round and the purpose.
int Roll(int seed, int round, Salt salt) {
    uint32_t x = static_cast<uint32_t>(seed) ^ static_cast<uint32_t>(round) * 0x9E3779B9 ^ static_cast<uint32_t>(salt);
    x = (x ^ x >> 16) * 0x7FEB352D;
    x = (x ^ x >> 15) * 0x846CA68B;
    return WithoutSignBit(static_cast<int>(x ^ x >> 16));
}

int Positive(int value) { return SaturateToInt(std::abs(int64_t{value})); }

int RollTier(int round, int seed) {
    if (round <= 1) return 0;
    const ByTier& weights = round <= 4 ? EarlyStealWeight : round <= 10 ? MidStealWeight : LateStealWeight;
    int roll = Roll(seed, round, Salt::Tier) % std::accumulate(weights.begin(), weights.end(), 0);
    // With the early weights a roll of 105 loses 100 and leaves 5, which is below 8, so the tier
    // is 1. The roll is below the sum, so the walk ends inside the table.
    int tier = 0;
    while (roll >= weights[tier]) roll -= weights[tier++];
    return tier;
}

std::string GrantGift(GameState& state, int seed) {
    // ApplyReward grants gifts only on multiples of 100, so the seed's own last two digits could
    // not vary the kind. Seed 700 gives 700 / 7 + 19 = 119, kind 19, and 700 % 101 + 50 = 144
    // cultivation.
    const int kind = Positive(seed / 7 + 19) % 100;
    const int size = Positive(seed);
    if (kind < 25) {
        const int cultivation = size % 101 + 50;
        state.cultivation = EconomyValueService::Add(state.cultivation, cultivation);
        return fmt::format("修为 +{}", cultivation);
    }
    if (kind < 40) {
        PillService::Add(state, "pill_gather_qi", 1);
        return "聚气散 ×1";
    }
    if (kind < 55) {
        state.fateTokens = EconomyValueService::Add(state.fateTokens, 1);
        return "契缘符 ×1";
    }
    if (kind < 67) {
        const int essence = size % 3 + 1;
        state.companionEssence = EconomyValueService::Add(state.companionEssence, essence);
        return fmt::format("契灵精魄 +{}", essence);
    }
    if (kind < 77) {
        state.artifactSand = EconomyValueService::Add(state.artifactSand, 1);
        return "太初灵砂 +1";
    }
    const int stones = size % 100001 + 10000;
    state.spiritStones = EconomyValueService::Add(state.spiritStones, stones);
    return fmt::format("意外之财，灵石 +{}", stones);
}

}  // namespace

int RollStealByRound(int round, int seed) {
    const int tier = RollTier(round, seed);
    const float t = static_cast<float>(Roll(seed, round, Salt::Amount) % 10001) / 10000.0f;
    const float rest = 1.0f - t;
    // The low tiers lean toward their minimum, the high ones toward their maximum.
    const float fraction = tier < kFirstHighTier ? t * t : 1.0f - rest * rest * rest;
    const int range = StealMax[tier] - StealMin[tier];
    // At t = 0.5 tier 0 yields 100 + 0.25 * 9900 = 2575, and tier 3 yields 300000 + 0.875 * 200000
    // = 475000.
    return StealMin[tier] + std::min(range, TruncateToInt(fraction * static_cast<float>(range)));
}

int CapToCarried(int rolled, int64_t carried) { return std::max(0, std::min(rolled, SaturateToInt(carried))); }

int InitialSteal(int64_t carried, int seed) { return NextSteal(carried, 1, seed); }

int NextSteal(int64_t carried, int round, int seed) { return CapToCarried(RollStealByRound(round, seed), carried); }

std::string_view StealTrend(int current, int previous) {
    if (previous <= 0) return "开爻";
    const float ratio = static_cast<float>(current) / static_cast<float>(previous);
    // The first match wins, so the narrower bounds must stay ahead of the wider ones: 0.2 would
    // also pass the 0.5 test below.
    if (ratio <= 0.25f) return "高位崩落";
    if (ratio >= 3.0f) return "天机暴涨";
    if (ratio >= 1.6f) return "大爻翻涌";
    if (ratio >= 1.15f) return "爻势上扬";
    if (ratio <= 0.5f) return "骤然回落";
    return ratio < 0.85f ? "小爻回落" : "平爻震荡";
}

// Misses when seed + round * 31 is a multiple of 100, as with seed 69 in round 1. Missing rounds
// lie 100 apart, so a duel of 50 rounds has at most one.
bool Hit(int round, int seed) { return Positive(seed + round * 31) % 100 != 0; }

bool FleeAttempt(int round, int seed) {
    const int chance = round <= 4 ? 10 : round <= 7 ? 40 : 20;
    return Roll(seed, round, Salt::FleeAttempt) % 100 < chance;
}

// Salted apart from the attempt, so in round 5 the spirit gets away with 40% of 50%, about one
// chance in five.
bool FleeSuccess(int round, int seed) { return Roll(seed, round, Salt::FleeSuccess) % 100 < (round <= 4 ? 10 : 50); }

int TakeStones(GameState& state, int requested) {
    const int taken = CapToCarried(requested, state.spiritStones);
    state.spiritStones -= taken;
    return taken;
}

std::string ApplyReward(GameState& state, int lastSteal, int seed) {
    if (lastSteal <= 0) return "卦灵遁去，末爻灵石未能追回。";
    // The gift replaces the stones; it is not added to them.
    if (Positive(seed) % 100 == 0) return "天机赐物：" + GrantGift(state, seed);
    const int64_t stones = int64_t{2} * lastSteal;
    state.spiritStones = EconomyValueService::Add(state.spiritStones, stones);
    return fmt::format("天机偿报：灵石 +{}", stones);
}

}  // namespace TianjiDivinationService
