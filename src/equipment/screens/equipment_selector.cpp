/*
 * Shows the piece worn in one slot of one owner beside the pages of pieces that could replace it,
 * and swaps or removes it at a click. Open stores the owner and slot that the later steps read,
 * and Refresh redraws everything from the game state. Equip and Unequip raise Changed only after
 * Game::Act reports success. Equip then closes the popup, while Unequip leaves it open.
 */
#include "equipment/screens/equipment_selector.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/item_records.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_actions.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_comparison_ui.h"
#include "equipment/screens/equipment_display.h"
#include "ui/kit/windows.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Slots = EquipmentSlotGrowthService;

std::string Title(std::string_view owner, std::string_view slot) {
    if (owner == "player") return fmt::format("选择主角{}", EquipmentDisplay::TypeName(slot));
    return fmt::format("为「{}」选择{}", Slots::OwnerName(Game::Configs(), owner), Slots::SlotName(slot));
}

std::string_view Hint(std::string_view owner, bool hasCandidates) {
    if (owner == "player") {
        return hasCandidates ? "待穿戴装备：上下滑动卡片查看完整详情，点击卡片立即替换。"
                             : "暂无待穿戴成品，可前往炼器室打造或从其他角色卸下。";
    }
    return hasCandidates ? "仅显示未穿戴装备；上下滑动卡片查看详情，点击立即替换。"
                         : "暂无未穿戴的同类成品，可先卸下其他角色装备或前往炼器室打造。";
}

}  // namespace

EquipmentSelector& EquipmentSelector::Build(Node& window) {
    Node& root = window.AddChild("EquipmentSelector");
    return root.Add<EquipmentSelector>(BuildSelector(root, "当前穿戴", "Icons/forge", "纳戒中没有可换的成品", "装备"));
}

void EquipmentSelector::Open(std::string_view owner, std::string_view slotType) {
    ownerId = owner;
    slot = slotType;
    page = 0;
    // A live window still shows the previous owner or slot, so it is redrawn before it opens.
    if (IsLive()) Refresh();
    kit::Open(*this);
    view.ScrollCardsToTop();
}

void EquipmentSelector::Bind() {
    view.close->OnClick([this] { Close(); });
    view.unequip->OnClick([this] { Unequip(); });
    view.pager.previous->OnClick([this] { MovePage(-1); });
    view.pager.next->OnClick([this] { MovePage(1); });
}

void EquipmentSelector::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const auto candidates = EquipmentActions::Candidates(state, configs, slot);
    const int pages = kit::PageCount(Count(candidates), SelectorView::PageSize);
    // MovePage can step past either end, and the list can shrink between refreshes. With 3 pages,
    // index 3 becomes 2 and -1 becomes 0.
    page = Clamp(page, 0, pages - 1);
    view.title->SetText(Title(ownerId, slot));
    view.hint->SetText(Hint(ownerId, !candidates.empty()));
    view.empty->SetActive(candidates.empty());
    view.pager.Show(page, pages);

    const std::string wornId = Slots::EquippedInstanceId(state, ownerId, slot);
    const ItemConfig* worn = Slots::EquippedItem(state, configs, ownerId, slot);
    // `worn` is null for an empty slot; the icon then comes from the slot type, with rank 0, and
    // is dimmed below.
    view.current.Show(EquipmentDisplay::Icon(worn, slot), worn ? ItemQualityService::Rank(state, *worn, wornId) : 0,
                      EquipmentComparisonUI::WornDetail(state, configs, ownerId, slot));
    view.current.slot.icon->SetAlpha(worn ? 1 : 0.35f);
    view.unequip->SetInteractable(!wornId.empty());
    view.unequip->SetLabel(wornId.empty() ? "当前槽位为空" : "卸下当前装备");

    for (int i = 0; i < SelectorView::PageSize; ++i) {
        // Past the last candidate this is null, so the rest of a partly filled page is hidden.
        const InventoryEntry* piece = At(candidates, page * SelectorView::PageSize + i);
        view.cards[i].node->SetActive(piece != nullptr);
        if (!piece) continue;
        const ItemConfig& item = *configs.Item(piece->id);
        const std::string& id = piece->instanceId;
        view.cards[i].Show(EquipmentDisplay::Icon(item), ItemQualityService::Rank(state, item, id),
                           EquipmentComparisonUI::CandidateDetail(state, configs, ownerId, id),
                           EquipmentComparisonUI::Verdict(state, configs, ownerId, id));
        // Set again on each refresh, because after a page turn the card stands for another piece.
        // The lambda holds its own copy of the id, as `id` is only a reference into this refresh's
        // data.
        view.cardButtons[i]->SetOnClick([this, id] { Equip(id); });
    }
}

// Leaves the range check to Refresh, which must therefore run before `page` is used again.
void EquipmentSelector::MovePage(int direction) {
    page += direction;
    Refresh();
    view.ScrollCardsToTop();
}

void EquipmentSelector::Equip(const std::string& instanceId) {
    // The cards can be older than the piece's latest owner.
    if (ownerId == "player" && EquipmentBuildService::IsEquipped(Game::State(), instanceId)) {
        // If the player's own slot holds the piece, it is already worn here; otherwise someone
        // else has it. Either way the refresh replaces the outdated cards and nothing is changed.
        Toast(Slots::EquippedInstanceId(Game::State(), ownerId, slot) == instanceId ? "该装备当前正在佩戴"
                                                                                    : "该件装备刚刚已被其他角色穿戴");
        Refresh();
        return;
    }
    if (!Game::Act(
            [&](GameState& state) { return EquipmentActions::Wear(state, Game::Configs(), ownerId, instanceId); }))
        return;
    // Closed first, so that listeners to Changed find the popup already hidden.
    Close();
    Changed.Raise();
}

void EquipmentSelector::Unequip() {
    if (Game::Act([&](GameState& state) { return EquipmentActions::TakeOff(state, Game::Configs(), ownerId, slot); }))
        Changed.Raise();
}
