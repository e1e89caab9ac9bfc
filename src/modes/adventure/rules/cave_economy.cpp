#include "modes/adventure/rules/cave_economy.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"

namespace CaveEconomy {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kMinIntervalSeconds = 300;
constexpr int kStartingRating = 4;
constexpr int kAdHours = 3;
constexpr int kAdStamina = 30;

int AtLeastOne(int level) { return std::max(1, level); }

double SecondsProducing(Ticks lastCollect, Ticks now) {
    if (lastCollect <= 0) return 0;
    return Clamp(TotalSeconds(now - lastCollect), 0, kMaxProductionSeconds);
}

}  // namespace

bool IsFacilityMaxed(int level) { return level >= kMaxLevel; }

int FieldIntervalSeconds(int level) { return std::max(kMinIntervalSeconds, 1800 / AtLeastOne(level)); }
int FieldIntervalSeconds(const GameState& state) { return FieldIntervalSeconds(state.spiritFieldLevel); }

int FieldCapacity(int level) { return 8 + 4 * AtLeastOne(level); }
int FieldCapacity(const GameState& state) { return FieldCapacity(state.spiritFieldLevel); }

int FieldPerHour(int level) { return kSecondsPerHour / FieldIntervalSeconds(level); }

int StoneIntervalSeconds(int level) { return std::max(kMinIntervalSeconds, 945 - 45 * AtLeastOne(level)); }
int StoneIntervalSeconds(const GameState& state) { return StoneIntervalSeconds(state.caveLevel); }

int StonePerBatch(int level) { return 40 + 10 * AtLeastOne(level); }
int StonePerBatch(const GameState& state) { return StonePerBatch(state.caveLevel); }

int64_t StonePerHour(int level) {
    return int64_t{StonePerBatch(level)} * kSecondsPerHour / StoneIntervalSeconds(level);
}
int64_t StonePerHour(const GameState& state) { return StonePerHour(state.caveLevel); }

int64_t StoneCapacity(int level) {
    return int64_t{kMaxProductionSeconds / StoneIntervalSeconds(level)} * StonePerBatch(level);
}
int64_t StoneCapacity(const GameState& state) { return StoneCapacity(state.caveLevel); }

int SpiritConcentrationPercent(int coreLevel) { return 100 + 12 * AtLeastOne(coreLevel); }

int AlchemyMastery(const GameState& state, int level) { return std::max(1, state.realmIndex + AtLeastOne(level)); }

int AlchemyYield(int level) { return AtLeastOne(level) / 4 + 1; }

int ForgeMastery(const GameState& state, int level) {
    return std::max(1, state.mainStageClears / 8 + std::max(0, state.realmIndex) / 2 + (AtLeastOne(level) - 1) / 2 + 1);
}

int CaveTotalRating(const GameState& state) {
    return std::max(kStartingRating, state.caveLevel + state.spiritFieldLevel + state.furnaceLevel + state.arrayLevel);
}

int FateTokenPerHour(int rating) { return std::min(kMaxFateTokensPerHour, 10 + std::max(0, rating - kStartingRating)); }
int FateTokenPerHour(const GameState& state) { return FateTokenPerHour(CaveTotalRating(state)); }

int64_t FateTokenCapacity(const GameState& state) {
    return int64_t{kMaxProductionSeconds / kSecondsPerHour} * FateTokenPerHour(state);
}

int FieldReady(const GameState& state, Ticks now) {
    const double seconds = SecondsProducing(state.fieldLastCollectUtcTicks, now);
    return std::min(FieldCapacity(state), TruncateToInt(seconds / FieldIntervalSeconds(state)));
}

int64_t StoneReady(const GameState& state, Ticks now) {
    const double seconds = SecondsProducing(state.stoneLastCollectUtcTicks, now);
    return TruncateToInt64(seconds / StoneIntervalSeconds(state)) * StonePerBatch(state);
}

int64_t FateTokenReady(const GameState& state, Ticks now) {
    const double seconds = SecondsProducing(state.fateTokenLastCollectUtcTicks, now);
    return TruncateToInt64(seconds * FateTokenPerHour(state) / kSecondsPerHour);
}

int64_t AdStoneReward(const GameState& state) { return std::max<int64_t>(1, StonePerHour(state) * kAdHours); }

int AdStaminaGain(const GameState&) { return kAdStamina; }

std::string GrantAdReward(GameState& state) {
    const int64_t stones = AdStoneReward(state);
    state.stamina = EconomyValueService::Add(state.stamina, kAdStamina);
    state.spiritStones = EconomyValueService::Add(state.spiritStones, stones);
    return fmt::format("灵石 +{}，真元 +{}", FormatNumber(stones), kAdStamina);
}

}  // namespace CaveEconomy
