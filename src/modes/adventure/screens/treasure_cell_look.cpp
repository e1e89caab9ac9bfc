/*
 * Decides what a treasure map cell shows and whether it can be stepped on, reading the run without
 * changing it. The player's own cell comes first, then cells that are revealed or scouted, then
 * the hints on neighbouring cells; the rest stay fog. Whether a step is possible is worked out
 * apart from the look, so a neighbour still in fog can be open to a step.
 */
#include "modes/adventure/screens/treasure_cell_look.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "modes/adventure/rules/treasure_grid.h"
#include "modes/adventure/rules/treasure_map_service.h"

namespace {

constexpr Color SafeTint{0.79f, 0.86f, 0.68f, 1};
constexpr Color DangerTint{0.88f, 0.54f, 0.45f, 1};
constexpr Color TreasureTint{0.94f, 0.78f, 0.42f, 1};
constexpr Color SpiritTint{0.57f, 0.81f, 0.76f, 1};
constexpr Color RouteTint{0.92f, 0.86f, 0.70f, 1};
constexpr Color CurrentTint{0.98f, 0.66f, 0.24f, 1};

struct HintTint {
    std::string_view hint;
    Color tint;
};

// Matched against the run's hint text as a whole, so these words must equal the ones stored in
// cellHint.
constexpr HintTint kHintTints[] = {{"凶险", DangerTint},   {"宝光", TreasureTint}, {"奇遇", TreasureTint},
                                   {"核心", TreasureTint}, {"灵机", SpiritTint},   {"平静", SafeTint}};

// Treasure and spirit types are sorted out first; what remains is split by IsDanger.
Color TintForType(int type) {
    using namespace TreasureCell;
    if (type == kChest || type == kFortune || type == kCore) return TreasureTint;
    if (type == kVein || type == kClue) return SpiritTint;
    return TreasureMapService::IsDanger(type) ? DangerTint : SafeTint;
}

// Serves revealed and scouted cells alike. A scouted cell keeps the tint of its type, while a
// revealed one takes the route's, so the path walked stands out.
TreasureCellLook KnownCell(const GameConfigs& configs, const TreasureMapRunState& run, int index) {
    const int type = run.cellType[index];
    std::string label(TreasureMapService::TileDisplayName(type));
    // A cell that costs nothing shows its name alone, without a "0 真元" line.
    if (const int cost = TreasureMapService::OperationTrueYuanCost(configs, run, type); cost > 0) {
        label += fmt::format("\n{} 真元", cost);
    }
    const bool opened = type == TreasureCell::kChest && run.revealed[index];
    // The clamp keeps the tile number between kPath and kCore, so a type outside that range still
    // names a tile within it.
    return {.label = label,
            .picture = opened
                           ? "Icons/chest_open"
                           : fmt::format("Tiles/tile_{}", Clamp<int>(type, TreasureCell::kPath, TreasureCell::kCore)),
            .tint = run.revealed[index] ? RouteTint : TintForType(type),
            .fog = false};
}

TreasureCellLook HintedCell(const TreasureMapRunState& run, int index) {
    // A hint that is empty or not in the table leaves the cell as fog.
    const HintTint* known = FindBy(kHintTints, &HintTint::hint, run.cellHint[index]);
    if (!known) return {};
    // Sets no picture, so the fog picture stays, now under the hint's word and tint and no longer
    // marked as fog.
    return {.label = run.cellHint[index], .tint = known->tint, .fog = false};
}

}  // namespace

TreasureCellLook TreasureCellLook::Of(const GameConfigs& configs, const TreasureMapRunState& run, int index) {
    // Leaves canStep at its default of false, so the cell the player stands on is not offered as a
    // step.
    if (index == run.currentIndex) return {"当前位置", "Tiles/player", CurrentTint, false};
    const bool adjacent = TreasureMapService::IsAdjacentStep(run, index);
    TreasureCellLook look;
    if (run.revealed[index] || run.scouted[index]) {
        look = KnownCell(configs, run, index);
    } else if (adjacent) {
        look = HintedCell(run, index);
    }
    // Revealed ground needs no steps in hand. With stepsLeft at 0 the player can still walk back
    // over revealed neighbours, but enter no new cell.
    look.canStep = adjacent && !run.completed && (run.revealed[index] || run.stepsLeft > 0);
    return look;
}
