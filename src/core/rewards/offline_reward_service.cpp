/*
 * Turns time away from the game into two stores of pending rewards, a base pool and a video pool,
 * and pays them out on request. Capture works out what was produced, cuts it to the room in each
 * pool, moves the cave's clocks on and deposits the rest. The claims pay a pool into the player's
 * own amounts through PayOut, which empties it. Both pools use the same code by way of Pool, a set
 * of member pointers into GameState. Caps apply twice, at capture and again at payment, because
 * the player's amounts may change in between.
 */
#include "core/rewards/offline_reward_service.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "growth/rules/cultivation_economy.h"
#include "modes/adventure/rules/cave_economy.h"

namespace OfflineRewardService {
namespace {

// A cultivation cap of this value means that there is none.
constexpr int64_t kNoCap = kInt64Max;
// The token clock counts at most this much elapsed time.
constexpr Ticks kTokenWindow = Hours(8);

/// The fields of one pool.
struct Pool {
    // Pointers to members, so that one function can read and write either pool.
    int64_t GameState::*seconds;
    int64_t GameState::*cultivation;
    int GameState::*stamina;
    int64_t GameState::*stones;
    int GameState::*herbs;
    int GameState::*tokens;
};

constexpr Pool kBasePool{&GameState::pendingOfflineSeconds,       &GameState::pendingOfflineCultivationReward,
                         &GameState::pendingOfflineStaminaReward, &GameState::pendingOfflineStoneReward,
                         &GameState::pendingOfflineHerbReward,    &GameState::pendingOfflineTokenReward};
constexpr Pool kVideoPool{&GameState::pendingOfflineBonusSeconds,   &GameState::pendingOfflineCultivationAdBonus,
                          &GameState::pendingOfflineStaminaAdBonus, &GameState::pendingOfflineStoneAdBonus,
                          &GameState::pendingOfflineHerbAdBonus,    &GameState::pendingOfflineTokenAdBonus};

void Raise(auto& value, int64_t amount) { value = EconomyValueService::Add(value, amount); }

OfflineRewardGrant Content(const GameState& state, const Pool& pool) {
    return {state.*pool.cultivation, state.*pool.stamina, state.*pool.stones, state.*pool.herbs, state.*pool.tokens};
}

int RoomSeconds(const GameState& state, const Pool& pool) {
    // The stored seconds are clamped first, so the result lies between 0 and kPoolSeconds even if
    // the state holds a negative or oversized value.
    return static_cast<int>(kPoolSeconds - std::clamp<int64_t>(state.*pool.seconds, 0, kPoolSeconds));
}

// Adds without checking for room; Capture must have cut the gains beforehand.
void Deposit(GameState& state, const Pool& pool, int seconds, const OfflineRewardGrant& gain) {
    Raise(state.*pool.seconds, seconds);
    Raise(state.*pool.cultivation, gain.cultivation);
    Raise(state.*pool.stamina, gain.stamina);
    Raise(state.*pool.stones, gain.spiritStones);
    Raise(state.*pool.herbs, gain.herbs);
    Raise(state.*pool.tokens, gain.fateTokens);
}

/// What is ready, but no more than the capacity leaves room for.
template <class Amount>
Amount RemainingGrant(Amount produced, Amount pending, int64_t capacity) {
    // With a capacity of 100 and 70 pending, 50 produced are cut to 30. A pool already over its
    // capacity gets 0 rather than a negative amount.
    const int64_t room = std::max<int64_t>(0, capacity - std::max<Amount>(0, pending));
    return static_cast<Amount>(std::clamp<int64_t>(produced, 0, room));
}

OfflineRewardGrant CaveShare(const GameState& state, const Pool& pool, const OfflineRewardGrant& ready) {
    // A pool whose time is used up takes no cave goods either, even if there is room for them.
    if (RoomSeconds(state, pool) == 0) return {};
    // Cultivation and stamina stay at zero here, as they come from elapsed seconds and not from
    // the cave.
    return {.spiritStones = RemainingGrant(ready.spiritStones, state.*pool.stones, CaveEconomy::StoneCapacity(state)),
            .herbs = RemainingGrant(ready.herbs, state.*pool.herbs, CaveEconomy::FieldCapacity(state)),
            .fateTokens = RemainingGrant(ready.fateTokens, state.*pool.tokens, CaveEconomy::FateTokenCapacity(state))};
}

/// Cuts an amount of cultivation to what fits under the cap beside the stored and the `pending` cultivation.
int64_t UnderCap(const GameState& state, const GameConfigs& configs, int64_t amount, int64_t pending = 0) {
    const int64_t cap = CultivationEconomy::StoredCultivationCap(state, configs);
    if (cap == kNoCap) return amount;
    // With a cap of 1000, 600 stored and 300 pending, an amount of 200 is cut to 100.
    return std::min(amount, std::max<int64_t>(0, cap - EconomyValueService::Add(state.cultivation, pending)));
}

int64_t CultivationOver(const GameState& state, int seconds) {
    const int64_t gain = CultivationEconomy::GainPerCycle(state);
    const int cycles = seconds / kCycleSeconds;
    // Less than one whole cycle yields nothing, and the next line divides by `cycles`.
    if (cycles == 0) return 0;
    // Tests by division whether the product would overflow, and gives the largest value instead.
    return gain > kInt64Max / cycles ? kInt64Max : gain * cycles;
}

int FreeStamina(const GameState& state) { return std::max(0, state.maxStamina - state.stamina); }

/// Moves a clock over the whole intervals that were collected. A full store drops the time beyond it.
Ticks AdvanceBatchClock(Ticks previous, Ticks now, Ticks interval, int64_t produced, int64_t capacity) {
    // A clock that is unset or not behind `now`, or from which nothing was produced, stays as it
    // is, so that a part of an interval keeps adding up.
    if (previous <= 0 || previous >= now || interval <= 0 || produced <= 0) return previous;
    if (capacity > 0 && produced >= capacity) return now;
    // Keeps the part of an interval that has not paid yet: from 100 to 135 with an interval of 10,
    // the clock moves to 130.
    return now - (now - previous) % interval;
}

/// Leaves the clock behind `now` by the time that has not yet made a whole token.
Ticks AdvanceTokenClock(const GameState& state, Ticks previous, Ticks now, int produced) {
    if (previous <= 0 || previous >= now || produced <= 0) return previous;
    const int64_t capacity = CaveEconomy::FateTokenCapacity(state);
    if (capacity > 0 && produced >= capacity) return now;
    // At least 1, as the last line divides by it.
    const int64_t rate = std::max<int64_t>(1, CaveEconomy::FateTokenPerHour(state));
    const Ticks window = std::min(now - previous, kTokenWindow);
    // Elapsed time multiplied by the rate, less one hour for each token made. At 2 tokens an hour,
    // 1 h 45 min gives 3.5 h; three tokens use up 3 h, and the remaining 0.5 h divided by the rate
    // leaves the clock 15 min behind `now`.
    const int64_t left = std::max<int64_t>(0, window * rate - produced * kTicksPerHour);
    return now - std::min(window, left / rate);
}

void AdvanceCaveClocks(GameState& state, Ticks now, const OfflineRewardGrant& ready) {
    // Stones come in batches, so amount and capacity are divided by the batch to count intervals.
    // Without a batch size the clock stays, and nothing is divided by zero.
    if (const int64_t batch = CaveEconomy::StonePerBatch(state); batch > 0) {
        state.stoneLastCollectUtcTicks =
            AdvanceBatchClock(state.stoneLastCollectUtcTicks, now, Seconds(CaveEconomy::StoneIntervalSeconds(state)),
                              ready.spiritStones / batch, CaveEconomy::StoneCapacity(state) / batch);
    }
    state.fieldLastCollectUtcTicks =
        AdvanceBatchClock(state.fieldLastCollectUtcTicks, now, Seconds(CaveEconomy::FieldIntervalSeconds(state)),
                          ready.herbs, CaveEconomy::FieldCapacity(state));
    state.fateTokenLastCollectUtcTicks =
        AdvanceTokenClock(state, state.fateTokenLastCollectUtcTicks, now, ready.fateTokens);
}

int AddStamina(GameState& state, int amount) {
    // The amount is measured around the call, so the result is what the stamina really rose by.
    const int before = state.stamina;
    CultivationEconomy::AddStamina(state, amount);
    return std::max(0, state.stamina - before);
}

OfflineRewardGrant PayOut(GameState& state, const GameConfigs& configs, const Pool& pool) {
    auto paid = Content(state, pool);
    const int64_t cultivationBefore = state.cultivation;
    Raise(state.cultivation, paid.cultivation);
    CultivationEconomy::ClampStoredCultivation(state, configs);
    // Reports what was left after the cap, not what the pool held.
    paid.cultivation = std::max<int64_t>(0, state.cultivation - cultivationBefore);
    paid.stamina = AddStamina(state, paid.stamina);
    Raise(state.spiritStones, paid.spiritStones);
    Raise(state.herbs, paid.herbs);
    Raise(state.fateTokens, paid.fateTokens);

    // The whole pool is emptied, including cultivation or stamina that did not fit.
    state.*pool.seconds = state.*pool.cultivation = state.*pool.stones = 0;
    state.*pool.stamina = state.*pool.herbs = state.*pool.tokens = 0;
    return paid;
}

}  // namespace

Ticks PersistedOfflineStartTicks(const GameState& state, Ticks latestAllowed) {
    Ticks latest = 0;
    for (const Ticks clock :
         {state.lastExitUtcTicks, state.lastCultivationUtcTicks, state.lastStaminaUtcTicks, state.lastTrustedUtcTicks,
          state.stoneLastCollectUtcTicks, state.fieldLastCollectUtcTicks, state.fateTokenLastCollectUtcTicks}) {
        // Clocks ahead of the limit are passed over. If none qualifies the result is 0.
        if (clock <= latestAllowed) latest = std::max(latest, clock);
    }
    return latest;
}

bool Capture(GameState& state, const GameConfigs& configs, Ticks now, int elapsedSeconds) {
    if (now <= 0) return false;
    // Each pool counts time up to its own room: with 600 seconds left, an absence of 1000 counts
    // as 600.
    const int baseSeconds = std::clamp(elapsedSeconds, 0, RoomSeconds(state, kBasePool));
    const int videoSeconds = std::clamp(elapsedSeconds, 0, RoomSeconds(state, kVideoPool));
    // Read once, before the clocks move, since both pools and the clocks work from the same
    // figures.
    const OfflineRewardGrant ready{.spiritStones = CaveEconomy::StoneReady(state, now),
                                   .herbs = CaveEconomy::FieldReady(state, now),
                                   .fateTokens = SaturateToInt(CaveEconomy::FateTokenReady(state, now))};

    auto base = CaveShare(state, kBasePool, ready);
    base.cultivation =
        UnderCap(state, configs, CultivationOver(state, baseSeconds), state.pendingOfflineCultivationReward);
    // Stamina already pending counts against the free room, so repeated captures do not pile up
    // more than fits.
    base.stamina = std::min(baseSeconds / CultivationEconomy::StaminaRecoverySeconds(state),
                            std::max(0, FreeStamina(state) - state.pendingOfflineStaminaReward));
    auto video = CaveShare(state, kVideoPool, ready);
    video.cultivation = UnderCap(state, configs, CultivationOver(state, videoSeconds));

    // The clocks move by what was produced, not by what the pools took, so goods without room are
    // dropped. This comes before the return below: a result of false means that nothing was
    // deposited, not that the state is unchanged.
    AdvanceCaveClocks(state, now, ready);
    if (base.IsEmpty() && video.IsEmpty()) return false;

    Deposit(state, kBasePool, baseSeconds, base);
    // Only the base pool counts cycles, which ClaimBase later credits to the breathing and daily
    // totals.
    Raise(state.pendingOfflineCultivationCycles, baseSeconds / kCycleSeconds);
    Deposit(state, kVideoPool, videoSeconds, video);
    // The video pool offers no stamina; this also clears any amount already in the state.
    state.pendingOfflineStaminaAdBonus = 0;
    return true;
}

bool HasBaseReward(const GameState& state) { return !BaseReward(state).IsEmpty(); }
bool HasAdBonus(const GameState& state) { return !AdBonus(state).IsEmpty(); }
bool HasAnyReward(const GameState& state) { return HasBaseReward(state) || HasAdBonus(state); }

OfflineRewardGrant BaseReward(const GameState& state) { return Content(state, kBasePool); }
OfflineRewardGrant AdBonus(const GameState& state) { return Content(state, kVideoPool); }

// Cuts a copy to what would fit now and leaves the pool as it is.
OfflineRewardGrant VideoClaimPreview(const GameState& state, const GameConfigs& configs) {
    auto preview = AdBonus(state);
    preview.cultivation = UnderCap(state, configs, preview.cultivation);
    preview.stamina = std::min(preview.stamina, FreeStamina(state));
    return preview;
}

OfflineRewardGrant ClaimBase(GameState& state, const GameConfigs& configs) {
    if (!HasBaseReward(state)) return {};
    // The cycles are credited and cleared here because PayOut does not touch them.
    Raise(state.breathingCycles, state.pendingOfflineCultivationCycles);
    Raise(state.dailyCultivationProgress, state.pendingOfflineCultivationCycles);
    state.pendingOfflineCultivationCycles = 0;
    return PayOut(state, configs, kBasePool);
}

OfflineRewardGrant ClaimVideo(GameState& state, const GameConfigs& configs) {
    return HasAdBonus(state) ? PayOut(state, configs, kVideoPool) : OfflineRewardGrant{};
}

int ClaimStaminaOnly(GameState& state) {
    if (state.pendingOfflineStaminaReward <= 0) return 0;
    const int added = AddStamina(state, state.pendingOfflineStaminaReward);
    // Cleared even if only part of it fitted. The rest of the base pool, its seconds included,
    // stays for a later claim.
    state.pendingOfflineStaminaReward = 0;
    return added;
}

}  // namespace OfflineRewardService
