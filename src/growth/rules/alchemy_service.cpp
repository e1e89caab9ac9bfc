/*
 * Turns herbs into pills. Brew and BatchBrew test the recipe and the herbs first, then hand over
 * to FireFurnaces, which takes the herbs, adds the pills and counts the daily progress without any
 * check of its own. Mastery, which decides what can be brewed, comes from the cave economy at the
 * state's furnace level.
 */
#include "growth/rules/alchemy_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/state/game_state.h"
#include "core/tables/growth_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "growth/rules/pill_service.h"
#include "modes/adventure/rules/cave_economy.h"

namespace AlchemyService {
namespace {

constexpr int kMaxBatchFurnaces = 10;

bool KnowsRecipe(const GameState& state, const PillConfig& pill) { return AlchemyMastery(state) >= pill.unlockDay; }

/// Returns the words for what came out.
std::string FireFurnaces(GameState& state, const PillConfig& pill, int furnaces) {
    // The herbs must already cover all furnaces when this runs. Yield is worked out for one
    // furnace and then multiplied.
    const int yield = CaveEconomy::AlchemyYield(state.furnaceLevel) * furnaces;
    state.herbs -= pill.herbCost * furnaces;
    PillService::Add(state, pill.id, yield);
    state.dailyGrowthProgress += furnaces;
    return fmt::format("获得「{}」×{}", ItemQualityService::RichName(pill), yield);
}

}  // namespace

int AlchemyMastery(const GameState& state) { return CaveEconomy::AlchemyMastery(state, state.furnaceLevel); }

bool CanBrewPill(const GameState& state, const PillConfig& pill) {
    return KnowsRecipe(state, pill) && state.herbs >= pill.herbCost;
}

Outcome Brew(GameState& state, const PillConfig& pill) {
    if (!KnowsRecipe(state, pill)) return Failure(fmt::format("丹方尚未参悟，需要丹道造诣 {}", pill.unlockDay));
    if (state.herbs < pill.herbCost) return Failure(fmt::format("材料不足：需要灵草 {}", pill.herbCost));
    return Success("炼制成功：" + FireFurnaces(state, pill, 1));
}

Outcome BatchBrew(GameState& state, const PillConfig& pill) {
    if (!KnowsRecipe(state, pill)) return Failure("丹方尚未参悟");
    // The lower bound of 1 keeps a recipe without herb cost from dividing by zero. 47 herbs at
    // cost 6 give 7 furnaces; 200 herbs give 33, cut to 10.
    const int furnaces = std::min(kMaxBatchFurnaces, state.herbs / std::max(1, pill.herbCost));
    if (furnaces <= 0) return Failure("灵草不足，无法批量炼制");
    return Success(fmt::format("批量炼制完成：{}炉，{}", furnaces, FireFurnaces(state, pill, furnaces)));
}

Outcome Use(GameState& state, const PillConfig& pill) {
    if (!KnowsRecipe(state, pill)) return Failure("尚未掌握此丹方");
    return PillService::Use(state, pill);
}

}  // namespace AlchemyService
