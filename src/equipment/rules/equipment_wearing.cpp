// Who wears which piece.

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slots.h"

namespace EquipmentBuildService {
namespace {

constexpr char kNoSuchPiece[] = "装备实例不存在";
constexpr char kNotWearable[] = "该物品不是可穿戴装备";
constexpr char kAlreadyWorn[] = "该装备当前正在佩戴";
constexpr char kWrongSlot[] = "装备类型与槽位不匹配";

// The empty id is turned away first: a bare slot stores an empty string, so without this test an
// empty id would match the first bare slot and count as worn.
bool PlayerWears(const GameState& state, std::string_view instanceId) {
    return !instanceId.empty() &&
           AnyOf(kEquipmentSlots, [&](const auto& slot) { return state.*slot.playerInstance == instanceId; });
}

// Returns the first fellow with the id in one of the slots, or null. The empty id is refused for
// the same reason as for the player, since nearly dressed fellows have bare slots too.
const FellowState* WearingFellow(const GameState& state, std::string_view instanceId) {
    if (instanceId.empty()) return nullptr;
    return FindIf(state.fellows, [&](const FellowState& fellow) {
        return AnyOf(kEquipmentSlots, [&](const auto& slot) { return fellow.*slot.fellowInstance == instanceId; });
    });
}

// Collects the ids from the slots of the player and the fellows. The views point into the strings
// of `state`, so the set must be used before a slot changes. Bare slots add the empty string,
// which means that an entry with an empty id also counts as worn.
std::unordered_set<std::string_view> WornInstanceIds(const GameState& state) {
    std::unordered_set<std::string_view> worn;
    for (const auto& slot : kEquipmentSlots) {
        worn.insert(state.*slot.playerInstance);
        for (const auto& fellow : state.fellows) worn.insert(fellow.*slot.fellowInstance);
    }
    return worn;
}

/// Takes the base values of one piece out of the player's own and puts another's in. Either may be null.
void SwapBakedStats(GameState& state, const ItemConfig* removed, const ItemConfig* added) {
    // The sum is done in 64 bits so that it cannot overflow before it is saturated to int, and the
    // result is kept at 0 or above. With attack 50, a removed piece of 12 and an added one of 20,
    // the result is 50 + 20 - 12 = 58.
    const auto swapped = [&](int64_t current, int ItemConfig::*stat) {
        return std::max(0, SaturateToInt(current + (added ? added->*stat : 0) - (removed ? removed->*stat : 0)));
    };
    state.attack = swapped(state.attack, &ItemConfig::attack);
    state.defense = swapped(state.defense, &ItemConfig::defense);
}

}  // namespace

bool IsEquipped(const GameState& state, std::string_view instanceId) {
    return PlayerWears(state, instanceId) || WearingFellow(state, instanceId);
}

// Gives "player", a fellow's id, or an empty string when nobody wears the piece. Callers use the
// empty string as the sign of an unworn piece.
std::string EquippedOwnerId(const GameState& state, std::string_view instanceId) {
    if (PlayerWears(state, instanceId)) return "player";
    const FellowState* fellow = WearingFellow(state, instanceId);
    return fellow ? fellow->id : "";
}

// The same search as EquippedOwnerId, but for display: a fellow without a config or with an empty
// name still gets a placeholder text.
std::string EquippedOwner(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    if (PlayerWears(state, instanceId)) return "主角";
    const FellowState* fellow = WearingFellow(state, instanceId);
    if (!fellow) return "未穿戴";
    const FellowConfig* config = configs.Fellow(fellow->id);
    return config && !config->name.empty() ? config->name : "未知契灵";
}

std::vector<InventoryEntry> AvailableInstances(const GameState& state, const GameConfigs& configs,
                                               std::string_view type) {
    // Gathered once, so that the filter below does a set lookup for a piece instead of walking
    // through all the fellows again.
    const auto worn = WornInstanceIds(state);
    auto pieces = Instances(state, configs);
    std::erase_if(pieces, [&](const InventoryEntry& piece) {
        return worn.contains(piece.instanceId) || (!type.empty() && configs.Item(piece.id)->type != type);
    });
    return pieces;
}

// The checks all come before the first write, so a failure leaves the state as it was. The piece
// worn before needs no separate removal: once its id is overwritten in the slot, it counts as
// unworn.
Outcome EquipPlayer(GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    if (instanceId.empty()) return Failure("装备实例无效");
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return Failure(kNoSuchPiece);
    const EquipmentSlot* slot = FindEquipmentSlot(item->type);
    if (!slot) return Failure(kNotWearable);
    std::string& current = state.*slot->playerInstance;
    // Tested before IsEquipped, which is also true for the player's own piece and would blame
    // another character.
    if (current == instanceId) return Failure(kAlreadyWorn);
    if (IsEquipped(state, instanceId)) return Failure("该件装备已被其他角色穿戴");
    // Must be looked up before `current` is overwritten, because `current` refers to the slot
    // itself. Null is allowed here, and the swap then only adds the new piece's values.
    const ItemConfig* old = Item(state, configs, current);
    if (old && old->type != item->type) return Failure(kWrongSlot);

    if (slot->bakesStats) SwapBakedStats(state, old, item);
    state.*slot->playerItem = item->id;
    current = instanceId;
    return Success(fmt::format("已穿戴「{}」", item->name));
}

Outcome UnequipPlayer(GameState& state, const GameConfigs& configs, std::string_view type) {
    const EquipmentSlot* slot = FindEquipmentSlot(type);
    if (!slot) return Failure("装备类型无效");
    std::string& current = state.*slot->playerInstance;
    if (current.empty()) return Failure("当前槽位为空");
    const ItemConfig* item = Item(state, configs, current);
    if (item && item->type != type) return Failure(kWrongSlot);

    // A worn id that no longer leads to an item has no known values to subtract, so attack and
    // defence stay as they are and only the slot is emptied.
    if (item && slot->bakesStats) SwapBakedStats(state, item, nullptr);
    (state.*slot->playerItem).clear();
    current.clear();
    return Success(item ? fmt::format("已卸下「{}」", item->name) : "已清理失效装备");
}

// Follows the order of checks in EquipPlayer but changes no attack or defence, as `bakesStats`
// concerns the player's own values only.
Outcome EquipFellow(GameState& state, const GameConfigs& configs, std::string_view fellowId,
                    std::string_view instanceId) {
    if (fellowId.empty() || instanceId.empty()) return Failure("装备或契灵状态无效");
    FellowState* fellow = state.FindFellow(fellowId);
    if (!fellow) return Failure("未找到要换装的契灵");
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return Failure(kNoSuchPiece);
    const EquipmentSlot* slot = FindEquipmentSlot(item->type);
    if (!slot) return Failure(kNotWearable);
    if (fellow->*slot->fellowInstance == instanceId) return Failure(kAlreadyWorn);
    if (IsEquipped(state, instanceId)) return Failure("该件装备已被其他角色穿戴，请先从原角色卸下");

    fellow->*slot->fellowItem = item->id;
    fellow->*slot->fellowInstance = instanceId;
    return Success(fmt::format("已穿戴「{}」", item->name));
}

}  // namespace EquipmentBuildService
