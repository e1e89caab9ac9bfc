#pragma once

#include <string>
#include <string_view>

class Battle;
struct BattleUnitSnapshot;
struct GameConfigs;
struct GameState;
struct ItemConfig;

/// Artifacts: the party's load, their values as the owner's slot grows, and what they do in battle.
namespace ArtifactBuildService {

/// 6 to 10, by forge room level and realm.
int LoadCapacity(const GameState& state);

/// The summed load of the artifacts worn in the formation.
int CurrentLoad(const GameState& state, const GameConfigs& configs);

/// Overload switches off every artifact of the party, affixes included.
bool IsOverloaded(const GameState& state, const GameConfigs& configs);

/// The load line of the equipment screens.
std::string LoadStatus(const GameState& state, const GameConfigs& configs);

/// A main value: 5% more a slot level, 10% a breakthrough, then 0.15% a temper level; at least 1.
int ScaleValue(int baseValue, int level, int breakthrough, int temper = 0);

/// A branch value: 4% more a level above 10, 10% a breakthrough beyond the second, then the temper; at least 1.
int ScaleBranchValue(int baseValue, int level, int breakthrough, int temper);

/// Writes an artifact and its effects onto the unit of its owner ("player" or a fellow id). The caller checks the load.
void Apply(const GameState& state, std::string_view ownerId, const ItemConfig& artifact, BattleUnitSnapshot& unit);

/// Every third round, lets the allies' artifacts heal or strike.
void ResolveRoundStart(Battle& battle);

/// One effect as the player reads it.
std::string EffectText(std::string_view effect, int value);

/// The lines that describe an owner's artifact slot with `item` in it.
std::string Detail(const GameState& state, std::string_view ownerId, const ItemConfig* item);

}  // namespace ArtifactBuildService
