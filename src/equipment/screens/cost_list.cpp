/*
 * Builds three rows for ore, stones and sand, and fills them with a price next to the player's
 * holdings. BuildCostList must run first, as Show writes through the text references that it
 * returns.
 */
#include "equipment/screens/cost_list.h"

#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "ui/kit/kit.h"

void CostList::Show(const GameState& state, Price price) const {
    const auto show = [](Text& line, std::string_view name, int need, int64_t held) {
        line.SetText(ResourceCostFormatter::One(name, need, held));
        // Switches the text's parent, so that the row goes as a whole. It is set both ways because
        // a later price may need a row that was hidden.
        line.GetNode().Parent()->SetActive(need > 0);
    };
    show(*ore, "玄铁", price.ore, state.ore);
    show(*stones, "灵石", price.stones, state.spiritStones);
    show(*sand, "太初灵砂", price.sand, state.artifactSand);
}

CostList BuildCostList(Node& node) {
    node.Add<ColumnLayout>();
    return {.ore = kit::Amount(node.AddChild("Ore"), "Icons/ore"),
            .stones = kit::Amount(node.AddChild("Stones"), "Icons/stone"),
            .sand = kit::Amount(node.AddChild("Sand"), "Art/Items/naji_artifact_sand")};
}
