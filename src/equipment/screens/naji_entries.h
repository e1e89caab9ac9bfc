#pragma once

#include <string>
#include <string_view>
#include <vector>

struct GameConfigs;
struct GameState;
struct ItemConfig;
struct PillConfig;

/// One cell of the storage ring. It is cheap to list by the thousand; its texts are made only when it is shown.
struct NajiEntry {
    /// In the order of the tabs, after "全部".
    enum class Kind { Equipment = 1, Pill, Material };

    Kind kind = Kind::Material;
    /// The instance id of a piece; else the pill's or the material's id.
    std::string selectionId;
    int amount = 0;
    const ItemConfig* item = nullptr;
    const PillConfig* pill = nullptr;
};

namespace NajiEntries {

/// Pieces and pills in the inventory's order, then the six materials, even at 0.
std::vector<NajiEntry> List(const GameState& state, const GameConfigs& configs);

struct Look {
    std::string name;
    std::string_view icon;
    std::string_view fallbackIcon;
    int qualityRank = 0;
};
Look LookOf(const GameState& state, const NajiEntry& entry);

std::string Detail(const GameState& state, const GameConfigs& configs, const NajiEntry& entry);

/// A pill's refusal, short enough for a button.
std::string_view ShortReason(std::string_view reason);

}  // namespace NajiEntries
