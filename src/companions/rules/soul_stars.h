#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

class SeededRandom;
struct BattleUnitSnapshot;
struct FellowConfig;
struct FellowSoulStarEffect;
struct FellowState;
struct GameConfigs;

/// The two attribute entries of an eight-star fellow. A refinement rolls a pending pair, and the player then keeps the
/// old pair or the new one. Save after either step, so that a restart cannot undo a roll.
namespace CompanionService {

struct SoulStarDefinition {
    std::string_view id;
    int min = 0;
    int max = 0;
};

/// The entry with that effect id, if there is one.
std::optional<SoulStarDefinition> FindSoulStar(std::string_view id);
/// The entries that suit the fellow's role.
std::vector<SoulStarDefinition> SoulStarPool(const GameConfigs& configs, const FellowConfig& config);
/// Soul shards per refinement.
int SoulStarRefineCost(const FellowConfig& config);

bool HasSoulStarEffects(const FellowState& fellow);
bool HasPendingSoulStarRefine(const FellowState& fellow);

Outcome CanRefineSoulStars(const FellowConfig& config, const FellowState& fellow);
/// Pays, and leaves the rolled pair in `pendingSoulStarEffects` and the number of new entries in
/// `pendingSoulStarEffectCount`. The current pair stays in force.
Outcome RefineSoulStars(const GameConfigs& configs, const FellowConfig& config, FellowState& fellow);
Outcome RefineSoulStars(const GameConfigs& configs, const FellowConfig& config, FellowState& fellow,
                        SeededRandom& random);
Outcome ResolveSoulStarRefine(FellowState& fellow, bool keepNew);

std::string SoulStarEffectDescription(const FellowSoulStarEffect& entry);
/// Adds the current pair to the unit of an eight-star fellow.
void ApplySoulStars(const FellowState& fellow, BattleUnitSnapshot& unit);

}  // namespace CompanionService
