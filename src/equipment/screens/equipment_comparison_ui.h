#pragma once

#include <string>
#include <string_view>

struct GameConfigs;
struct GameState;
struct ItemConfig;

/// The long texts about equipment. An owner is "player" or a fellow's id.
namespace EquipmentComparisonUI {

/// The card of what the owner wears in a slot.
std::string WornDetail(const GameState& state, const GameConfigs& configs, std::string_view owner,
                       std::string_view slot);
/// The card of a piece that the owner could put on, compared with what it would replace.
std::string CandidateDetail(const GameState& state, const GameConfigs& configs, std::string_view owner,
                            std::string_view instanceId);
/// The line of that card that matters most: the first of the comparison, or an artifact's effect.
std::string Verdict(const GameState& state, const GameConfigs& configs, std::string_view owner,
                    std::string_view instanceId);
/// Everything that the owner wears, with set and load.
std::string EquippedSummary(const GameState& state, const GameConfigs& configs, std::string_view owner);
/// All that the storage ring tells of a piece.
std::string PieceDetail(const GameState& state, const GameConfigs& configs, const ItemConfig& item,
                        std::string_view instanceId);

}  // namespace EquipmentComparisonUI
