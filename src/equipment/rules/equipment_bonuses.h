#pragma once

#include <string>
#include <string_view>

struct BattleUnitSnapshot;
struct FellowState;
struct GameConfigs;
struct GameState;
struct ItemConfig;

/// What worn equipment adds to a battle unit, and the texts of the two-piece sets.
namespace EquipmentBuildService {

/// Adds refining, affixes, set and artifact. The pieces' base values are already part of the state's own stats.
/// `overloaded` is `ArtifactBuildService::IsOverloaded`, which a formation asks once for all its units.
void ApplyPlayer(const GameState& state, const GameConfigs& configs, bool overloaded, BattleUnitSnapshot& unit);

/// As `ApplyPlayer`, plus the pieces' base values; leaves the unit at full health.
void ApplyFellow(const GameState& state, const GameConfigs& configs, const FellowState& fellow, bool overloaded,
                 BattleUnitSnapshot& unit);

/// What refining by `percent` adds to a stat: at least 1 when both are positive.
int RefineBonus(int baseValue, float percent);

/// Whether both pieces are worn and belong to one set.
bool SameSet(const ItemConfig* weapon, const ItemConfig* armor);

/// The set's name, or "散修".
std::string SetName(std::string_view setId);

/// The set's bonuses in one line, or "无套装效果".
std::string SetEffectDescription(std::string_view setId);

/// The active set of two worn pieces, or the sets they are half of.
std::string SetStatus(const ItemConfig* weapon, const ItemConfig* armor);

/// `SetStatus` of the player's pieces.
std::string CurrentSet(const GameState& state, const GameConfigs& configs);

/// `SetStatus` of a fellow's pieces.
std::string CurrentSet(const GameState& state, const FellowState* fellow, const GameConfigs& configs);

/// Rich text comparing a candidate instance with the worn one, and saying whether it would complete a set.
std::string EquipCompare(const GameState& state, const GameConfigs& configs, std::string_view candidateId,
                         std::string_view currentId, std::string_view otherSlotSetId);

}  // namespace EquipmentBuildService
