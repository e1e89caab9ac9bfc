#include "modes/adventure/rules/cave_facility_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "modes/adventure/rules/cave_economy.h"

namespace CaveFacilityService {
namespace {

struct FacilityRow {
    std::string_view name;
    std::string_view icon;
    std::string_view analyticsKey;
    int GameState::*level;
    int stonesPerLevelSquared;
    int orePerLevel;
    int baseOre;
};

constexpr FacilityRow kFacilities[kFacilityCount] = {
    {"灵脉核心", "facility_spirit_vein", "core", &GameState::caveLevel, 400, 2, 0},
    {"百草灵田", "facility_spirit_field", "field", &GameState::spiritFieldLevel, 500, 1, 0},
    {"丹室", "facility_alchemy", "alchemy_room", &GameState::furnaceLevel, 600, 2, 2},
    {"炼器室", "facility_forge", "forge_room", &GameState::arrayLevel, 700, 2, 3},
};

constexpr Ticks GameState::*kProductionClocks[] = {
    &GameState::fieldLastCollectUtcTicks,
    &GameState::stoneLastCollectUtcTicks,
    &GameState::fateTokenLastCollectUtcTicks,
};

const FacilityRow& Row(int facility) { return AtClamped(kFacilities, facility); }

}  // namespace

std::string_view FacilityName(int facility) { return Row(facility).name; }

std::string_view FacilityIconName(int facility) { return Row(facility).icon; }

std::string_view FacilityAnalyticsKey(int facility) { return Row(facility).analyticsKey; }

int FacilityLevel(const GameState& state, int facility) { return state.*Row(facility).level; }

int StoneCost(int facility, int level) { return level * level * Row(facility).stonesPerLevelSquared; }

int OreCost(int facility, int level) { return Row(facility).baseOre + level * Row(facility).orePerLevel; }

Outcome CanUpgrade(const GameState& state, int facility) {
    const int level = FacilityLevel(state, facility);
    if (CaveEconomy::IsFacilityMaxed(level)) return Failure("该洞府设施已达满级，无法继续升级");
    const int stones = StoneCost(facility, level);
    const int ore = OreCost(facility, level);
    if (state.spiritStones < stones || state.ore < ore)
        return Failure(fmt::format("升级需要灵石 {}、玄铁 {}", stones, ore));
    return Success();
}

Outcome Upgrade(GameState& state, int facility) {
    if (auto allowed = CanUpgrade(state, facility); !allowed) return allowed;
    int& level = state.*Row(facility).level;
    state.spiritStones -= StoneCost(facility, level);
    state.ore -= OreCost(facility, level);
    ++level;
    if (facility <= kSpiritVein) state.maxStamina += kStaminaPerVeinLevel;
    ++state.dailyGrowthProgress;
    return Success(fmt::format("{}提升至 {}阶", FacilityName(facility), level));
}

bool ProductionStarted(const GameState& state) {
    return std::ranges::all_of(kProductionClocks, [&](auto clock) { return state.*clock > 0; });
}

void StartProduction(GameState& state, Ticks now) {
    for (const auto clock : kProductionClocks) {
        if (state.*clock <= 0) state.*clock = now;
    }
}

}  // namespace CaveFacilityService
