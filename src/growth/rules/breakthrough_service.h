#pragma once

#include "base/outcome.h"

struct EncounterConfig;
struct GameConfigs;
struct GameState;

/// Climbing the realm ladder, and the free switch between the two foundation pairs.
namespace BreakthroughService {

/// Whether a further stage exists and the cultivation covers it. Where it does and
/// `RealmProgressionService::AwaitsTribulation` holds, the way on is the tribulation battle.
Outcome CanBreakthrough(const GameState& state, const GameConfigs& configs);

/// Spends the need and climbs one stage; the message reports the change of power. Refused before the tribulation.
Outcome Breakthrough(GameState& state, const GameConfigs& configs);

/// The golden-core tribulation. Nothing is spent on attempting it.
EncounterConfig TribulationEncounter();

/// Settles a won tribulation: sets its flag and breaks through, with the message of `Breakthrough`.
Outcome PassTribulation(GameState& state, const GameConfigs& configs);
inline constexpr char kTribulationWonText[] = "渡劫成功，雷意淬成金丹";
inline constexpr char kTribulationLostText[] = "渡劫失败，修为未扣除，可调整构筑后重试";

/// Swaps 血炼道 · 灵涌脉 for 金刚道 · 周天脉, or the other way round.
Outcome CycleBranches(GameState& state, const GameConfigs& configs);
/// Swap one branch of the pair and leave the other.
void ToggleFoundationBody(GameState& state);
void ToggleFoundationMeridian(GameState& state);

}  // namespace BreakthroughService
