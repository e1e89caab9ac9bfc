/*
 * Turns the player's equipment choices into calls on the build and slot growth services and words
 * the result. Wearing and taking off end in a message made here, while a refusal from a service is
 * passed on unchanged. Both ways of taking a piece off meet in one helper, which must read the
 * piece's name while the slot still holds it. The growth steps pass their outcome through one
 * counter for the daily task, so a refused step leaves that count alone.
 */
#include "equipment/rules/equipment_actions.h"

#include <fmt/format.h>

#include <tuple>

#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/equipment_slots.h"

namespace EquipmentActions {
namespace {

namespace Pieces = EquipmentBuildService;
namespace Slots = EquipmentSlotGrowthService;

constexpr std::string_view kPlayer = "player";
constexpr std::string_view kBackInRing = "，该成品已回到纳戒可用状态";

// The step has already run when this is entered, since it is evaluated as the argument; only its
// success is tested here.
Outcome CountedAsGrowth(GameState& state, Outcome outcome) {
    if (outcome) ++state.dailyGrowthProgress;
    return outcome;
}

// The slot record holds pointers to members of the fellow, so one body serves whichever slot
// `type` names. The item id and the instance id are cleared together to keep the two records of
// the slot in agreement.
Outcome UnequipFellow(GameState& state, std::string_view fellowId, std::string_view type) {
    FellowState* fellow = state.FindFellow(fellowId);
    const EquipmentSlot* slot = FindEquipmentSlot(type);
    if (!fellow || !slot) return Failure("未找到装备归属");
    if ((fellow->*slot->fellowInstance).empty()) return Failure("当前槽位为空");
    (fellow->*slot->fellowItem).clear();
    (fellow->*slot->fellowInstance).clear();
    return Success();
}

Outcome EmptySlot(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot,
                  std::string_view remark) {
    // The id and the name are read first because unequipping clears the slot they are found
    // through.
    const std::string instanceId = Slots::EquippedInstanceId(state, owner, slot);
    const std::string name = Pieces::RichDisplayName(state, configs, instanceId);
    const bool vanished = !Pieces::Item(state, configs, instanceId);
    Outcome emptied =
        owner == kPlayer ? Pieces::UnequipPlayer(state, configs, slot) : UnequipFellow(state, owner, slot);
    // The player's rule names a vanished piece itself; a fellow's slot calls it an unknown piece, like any other.
    if (!emptied || (owner == kPlayer && vanished)) return emptied;
    return Success(
        fmt::format("已卸下「{}」{}{}", name, remark, slot == "artifact" ? "，法宝位觉醒与养成进度已保留" : ""));
}

}  // namespace

std::vector<InventoryEntry> Candidates(const GameState& state, const GameConfigs& configs, std::string_view slot) {
    auto pieces = Pieces::AvailableInstances(state, configs, slot);
    SortBy(pieces, [&](const InventoryEntry& piece) {
        // The dereference relies on `AvailableInstances` returning only pieces whose item is in
        // the tables. The tier is negated so that an ascending sort puts the highest first.
        const ItemConfig& item = *configs.Item(piece.id);
        return std::tuple(-item.tier, std::string_view(item.name), std::string_view(piece.instanceId));
    });
    return pieces;
}

Outcome Wear(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view instanceId) {
    Outcome worn = owner == kPlayer ? Pieces::EquipPlayer(state, configs, instanceId)
                                    : Pieces::EquipFellow(state, configs, owner, instanceId);
    if (!worn) return worn;
    // Asked after the piece is on, so that its own load counts. The warning also follows a weapon
    // or armour if the party is already overloaded.
    const bool overloaded = ArtifactBuildService::IsOverloaded(state, configs);
    return Success(fmt::format("{}已穿戴「{}」{}", Pieces::EquippedOwner(state, configs, instanceId),
                               Pieces::RichDisplayName(state, configs, instanceId),
                               overloaded ? "；当前阵容御器超载，法宝暂不生效" : ""));
}

Outcome TakeOff(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot) {
    return EmptySlot(state, configs, owner, slot, owner == kPlayer ? "" : kBackInRing);
}

Outcome ReturnToRing(GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Pieces::Item(state, configs, instanceId);
    // The owner is looked up from the piece and the slot from its item type, so the caller needs
    // to know neither. The null check must come before `item->type` is read.
    const std::string owner = Pieces::EquippedOwnerId(state, instanceId);
    if (!item || owner.empty()) return Failure("未找到装备归属");
    return EmptySlot(state, configs, owner, item->type, kBackInRing);
}

Outcome RaiseSlot(GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot) {
    if (slot != "artifact") return CountedAsGrowth(state, Slots::TryRefineEquipment(state, configs, owner, slot));
    // Both functions share a signature, so the choice is made once and the call below serves
    // either.
    const auto step = Slots::IsTempering(state, owner) ? Slots::TryTemperArtifact : Slots::TryRaiseArtifact;
    return CountedAsGrowth(state, step(state, configs, owner));
}

Outcome BreakThroughArtifactSlot(GameState& state, const GameConfigs& configs, std::string_view owner) {
    return CountedAsGrowth(state, Slots::TryBreakthroughArtifact(state, configs, owner));
}

Outcome Recast(GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    return CountedAsGrowth(state, Pieces::Recast(state, configs, instanceId));
}

}  // namespace EquipmentActions
