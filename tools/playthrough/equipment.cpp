/*
 * Keeps the formation in the best gear it can make, then spends spare ore and stones on improving
 * the slots and the pieces worn. Wanted ties the steps together: it names the blueprint that
 * ForgeAndWear forges, the one whose ore cost the other two functions hold back, and the slots
 * that are not yet worth a recast. PlayRound forges first, then refines and recasts, so the
 * improvements draw on what forging leaves.
 */
#include "base/lists.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_actions.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/equipment_slots.h"
#include "equipment/rules/forge_service.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

namespace {

namespace Slots = EquipmentSlotGrowthService;

std::vector<std::string> Wearers(const GameState& state) {
    std::vector<std::string> owners = state.formation;
    std::erase(owners, "");
    return owners;
}

/// A higher tier always wins; within one, the better base values.
std::pair<int, int> Worth(const ItemConfig* item) {
    // Pairs compare by their first member, so (2, 5) beats (1, 90). An empty slot gives (0, 0),
    // which lets Wanted treat it as tier 0.
    return item ? std::pair(item->tier, item->attack + item->defense) : std::pair(0, 0);
}

// Only artifacts have a load to fit. The worn piece is taken off the sum because the new one
// replaces it: at a load of 18 and a capacity of 20, swapping a 5 for a 7 just fits, and for an 8
// does not.
bool FitsLoad(const Player& player, const ItemConfig& item, const ItemConfig* worn) {
    return item.type != "artifact" ||
           ArtifactBuildService::CurrentLoad(player.state, player.configs) + item.load - (worn ? worn->load : 0) <=
               ArtifactBuildService::LoadCapacity(player.state);
}

void WearBest(Player& player, const std::string& owner, std::string_view slot) {
    for (const InventoryEntry& piece : EquipmentActions::Candidates(player.state, player.configs, slot)) {
        // Read again for each candidate, since the last Wear may have raised the bar. The strict
        // comparison below leaves equal pieces alone, so a swap that gains nothing is not counted
        // as a deed.
        const ItemConfig* worn = Slots::EquippedItem(player.state, player.configs, owner, slot);
        const ItemConfig* item = player.configs.Item(piece.id);
        if (Worth(item) > Worth(worn) && FitsLoad(player, *item, worn)) {
            player.Did(EquipmentActions::Wear(player.state, player.configs, owner, piece.instanceId));
        }
    }
}

/// The best blueprint of a higher tier than what the slot holds, or null.
const ItemConfig* Wanted(const Player& player, const std::string& owner, std::string_view slot) {
    const ItemConfig* worn = Slots::EquippedItem(player.state, player.configs, owner, slot);
    auto better = Select(player.configs.Items, [&](const ItemConfig& item) {
        // The ore is not checked here, so the answer may be a blueprint the player cannot pay for
        // yet; OreToKeep depends on that to save for it.
        return item.type == slot && item.tier > Worth(worn).first &&
               item.tier <= ForgeService::ForgeMastery(player.state) && FitsLoad(player, item, worn);
    });
    SortByDescending(better, Worth);
    return better.empty() ? nullptr : better.front();
}

/// The ore to keep for the next weapon or armour.
int OreToKeep(const Player& player) {
    for (const std::string& owner : Wearers(player.state)) {
        for (const char* slot : {"weapon", "armor"}) {
            if (const ItemConfig* item = Wanted(player, owner, slot)) return ForgeService::ForgeCost(*item);
        }
    }
    return 0;
}

}  // namespace

void ForgeAndWear(Player& player) {
    constexpr int kAnyQuality = 5;
    for (const EquipmentSlot& slot : kEquipmentSlots) {
        for (const std::string& owner : Wearers(player.state)) {
            // Wearing what the inventory holds comes before Wanted, so ore is not spent on a tier
            // that is already there.
            WearBest(player, owner, slot.type);
            const ItemConfig* item = Wanted(player, owner, slot.type);
            if (item && player.Did(ForgeService::Forge(player.state, player.configs, *item))) {
                WearBest(player, owner, slot.type);
            }
        }
    }
    EquipmentBuildService::BatchRecycle(player.state, player.configs, "", kAnyQuality);
}

void RefineSlots(Player& player) {
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    // Fixed once, before any ore is spent; worked out inside the loop, the half would shrink with
    // each raise. With 1000 ore and a next piece that costs 700, the loop stops at 700 or below.
    const int oreKept = std::max(state.ore / 2, OreToKeep(player));
    std::vector<std::pair<std::string, std::string_view>> slots;
    for (const std::string& owner : Wearers(state)) {
        for (const EquipmentSlot& slot : kEquipmentSlots) slots.emplace_back(owner, slot.type);
        player.Did(EquipmentActions::BreakThroughArtifactSlot(state, configs, owner));
        if (Slots::ArtifactBranch(state, owner).empty()) Slots::ChooseArtifactBranch(state, configs, owner, "a");
    }
    // The lowest level is the cheapest, so it goes first; a slot that refuses drops out.
    while (!slots.empty() && state.ore > oreKept && player.HasStonesToSpare()) {
        SortBy(slots, [&](const auto& slot) { return Slots::Level(state, slot.first, slot.second); });
        // Both names refer into the front entry of the list, so they must not be used after the
        // erase.
        const auto& [owner, slot] = slots.front();
        if (!player.Did(EquipmentActions::RaiseSlot(state, configs, owner, slot))) slots.erase(slots.begin());
    }
}

void RecastWornPieces(Player& player) {
    using namespace EquipmentBuildService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    const int oreKept = std::max(state.ore / 2, OreToKeep(player));
    // A recast is a small price once the piece is sure to stay: nothing better can be forged for its slot yet.
    const auto worthRecasting = [&](const std::string& id) {
        const ItemConfig* item = Item(state, configs, id);
        // The ore left after paying must still reach the reserve: with 900 ore and 850 kept, a
        // recast for 60 is refused. A stone cost of 50 needs 1000 stones.
        return item && RollOf(state, *item, id).rarity < kMaxRarity && player.HasStonesToSpare() &&
               RecastStoneCost(state, id) * int64_t{20} <= state.spiritStones &&
               state.ore - RecastOreCost(state, id) >= oreKept;
    };
    for (const std::string& owner : Wearers(state)) {
        for (const EquipmentSlot& slot : kEquipmentSlots) {
            if (Wanted(player, owner, slot.type)) continue;
            const std::string id = Slots::EquippedInstanceId(state, owner, slot.type);
            while (worthRecasting(id) && player.Did(EquipmentActions::Recast(state, configs, id))) {
            }
        }
    }
}
