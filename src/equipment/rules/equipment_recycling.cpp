// Dismantling pieces for ore and spirit stones.

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/forge_service.h"
#include "equipment/rules/item_quality_service.h"

namespace EquipmentBuildService {
namespace {

/// Always less ore than forging took, so that forging and dismantling in turn cannot make any.
Salvage YieldOf(const ItemConfig& item, int rarity) {
    // The cap of ForgeCost - 1 is applied last, so it wins over the floor of 1 ore. A cost of 90
    // gives 30 ore unless forging takes 30 or less. Rarity below 1 counts as 1; rarity 2 at tier 3
    // gives 10 + 10 + 30 = 50 stones.
    return {.pieces = 1,
            .ore = std::min(std::max(1, item.cost / 3), ForgeService::ForgeCost(item) - 1),
            .stones = 5 * std::max(1, rarity) + 10 + 10 * item.tier};
}

// Dismantle pays `yield` as it stands and never works it out again, so it must be the sum over
// exactly these pieces.
struct Batch {
    std::vector<InventoryEntry> pieces;
    Salvage yield;
};

Batch CollectBatch(const GameState& state, const GameConfigs& configs, std::string_view type, int maximumQuality) {
    // A full ring holds thousands of pieces: too many to search the rolls for each.
    std::unordered_map<std::string_view, const EquipmentRollState*> rolls;
    // The keys are views into the strings of `state`, so the rolls must not change while this map
    // is in use.
    for (const auto& roll : state.equipmentRolls) rolls.emplace(roll.instanceId, &roll);

    Batch batch;
    for (auto& piece : AvailableInstances(state, configs, type)) {
        const ItemConfig& item = *configs.Item(piece.id);
        const auto stored = rolls.find(piece.instanceId);
        // Only a piece with no stored roll goes through RollOf, which derives its first roll
        // without saving it.
        const auto roll = stored != rolls.end() ? *stored->second : RollOf(state, item, piece.instanceId);
        // The limit is inclusive: a piece whose rank equals `maximumQuality` is taken.
        if (roll.recycleLocked || ItemQualityService::Rank(item, roll.rarity) > maximumQuality) continue;

        const Salvage yield = YieldOf(item, roll.rarity);
        batch.yield.pieces += yield.pieces;
        batch.yield.ore = EconomyValueService::Add(batch.yield.ore, yield.ore);
        batch.yield.stones += yield.stones;
        // The move comes last, because the steps above still read the piece's ids.
        batch.pieces.push_back(std::move(piece));
    }
    return batch;
}

// Removes the pieces and their rolls by instance id, then credits the yield. The views in `gone`
// point into `batch`, not into `state`, so they stay valid while records are erased.
void Dismantle(GameState& state, const Batch& batch) {
    std::unordered_set<std::string_view> gone;
    for (const auto& piece : batch.pieces) gone.insert(piece.instanceId);
    const auto isGone = [&](const auto& record) { return gone.contains(record.instanceId); };
    std::erase_if(state.inventory, isGone);
    std::erase_if(state.equipmentRolls, isGone);
    state.ore = EconomyValueService::Add(state.ore, batch.yield.ore);
    state.spiritStones = EconomyValueService::Add(state.spiritStones, batch.yield.stones);
}

}  // namespace

// Looks at neither lock nor wearer, so it can also price a piece that Recycle would refuse.
Salvage RecycleYield(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Item(state, configs, instanceId);
    return item ? YieldOf(*item, RollOf(state, *item, instanceId).rarity) : Salvage{};
}

Outcome Recycle(GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    if (!Item(state, configs, instanceId)) return Failure("装备不存在或已经分解");
    if (IsRecycleLocked(state, instanceId)) return Failure("已锁定的装备不能分解，请先解锁");
    if (IsEquipped(state, instanceId)) return Failure("已穿戴的装备不能分解，请先从角色详情卸下");

    // Name and yield are both looked up through the piece and its roll, so they must be read
    // before Dismantle erases them.
    const std::string name = RichDisplayName(state, configs, instanceId);
    const Salvage yield = RecycleYield(state, configs, instanceId);
    // The braces copy the entry into the batch, so its id outlives the erased record. `instanceId`
    // itself may be a view into that record and is not read afterwards.
    Dismantle(state, {{*Instance(state, instanceId)}, yield});
    return Success(fmt::format("分解「{}」成功，获得玄铁 {}、灵石 {}", name, yield.ore, yield.stones));
}

std::vector<InventoryEntry> BatchRecycleCandidates(const GameState& state, const GameConfigs& configs,
                                                   std::string_view type, int maximumQuality) {
    return CollectBatch(state, configs, type, maximumQuality).pieces;
}

// Runs the same selection as BatchRecycle, so the preview matches the result as long as the state
// does not change in between.
Salvage BatchRecycleYield(const GameState& state, const GameConfigs& configs, std::string_view type,
                          int maximumQuality) {
    return CollectBatch(state, configs, type, maximumQuality).yield;
}

Salvage BatchRecycle(GameState& state, const GameConfigs& configs, std::string_view type, int maximumQuality) {
    const Batch batch = CollectBatch(state, configs, type, maximumQuality);
    Dismantle(state, batch);
    return batch.yield;
}

}  // namespace EquipmentBuildService
