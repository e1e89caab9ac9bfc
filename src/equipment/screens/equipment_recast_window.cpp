/*
 * Pages through the equipment pieces, shows the selected one with its affixes and recast price,
 * and passes lock and recast requests to the rules. The selection is held as an instance id, so it
 * survives a new sort order; Refresh derives the page and the visible cells from it. Clicks on
 * cells and on the pager go through SelectAt, which sets the id and refreshes. Locks and recasts
 * change the state through Game::Apply, and Report shows what came of them.
 */
#include "equipment/screens/equipment_recast_window.h"

#include <tuple>
#include <unordered_map>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_actions.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_display.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Pieces = EquipmentBuildService;

constexpr int kPageSize = RecastView::PageSize;

struct Piece {
    std::string instanceId;
    const ItemConfig* item = nullptr;
    int rank = 0;
};

/// Best quality first, then by type and name.
std::vector<Piece> SortedPieces(const GameState& state, const GameConfigs& configs) {
    // The keys are views of ids held by the state, so the map is good only while the rolls stay
    // unchanged. If two rolls had the same id, emplace would keep the first.
    std::unordered_map<std::string_view, int> rarities;
    for (const auto& roll : state.equipmentRolls) rarities.emplace(roll.instanceId, roll.rarity);
    std::vector<Piece> pieces;
    for (const auto& line : Pieces::Instances(state, configs)) {
        const ItemConfig* item = configs.Item(line.id);
        const auto rarity = rarities.find(line.instanceId);
        // A piece with no recorded roll is ranked as rarity 1.
        pieces.push_back(
            {line.instanceId, item, ItemQualityService::Rank(*item, rarity == rarities.end() ? 1 : rarity->second)});
    }
    // The rank is negated so that an ascending sort puts the best first: ranks 5 and 2 become -5
    // and -2.
    SortBy(pieces, [](const Piece& piece) {
        return std::tuple(-piece.rank, std::string_view(piece.item->type), std::string_view(piece.item->name));
    });
    return pieces;
}

std::string AffixText(std::string_view description, int rarity) {
    auto lines = Split(description, "\n");
    // A piece at the highest rarity has no further step to count towards, so its progress line is
    // dropped. The prefix must match the wording of the description, or the line would stay.
    if (rarity >= Pieces::kMaxRarity)
        std::erase_if(lines, [](const auto& line) { return line.starts_with("重铸进度："); });
    return "<b>当前器纹</b>\n" + Join(lines, "\n");
}

}  // namespace

EquipmentRecastWindow& EquipmentRecastWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("装备重铸窗口");
    return root.Add<EquipmentRecastWindow>(BuildRecast(root));
}

void EquipmentRecastWindow::Open() { kit::Open(*this); }

void EquipmentRecastWindow::Bind() {
    view.closeButton->OnClick([this] { SetActive(false); });
    view.recastButton->OnClick([this] { Recast(); });
    // The page follows the selection, so turning a page means selecting the first piece of the
    // neighbouring one.
    view.pager.previous->OnClick([this] { SelectAt((page - 1) * kPageSize); });
    view.pager.next->OnClick([this] { SelectAt((page + 1) * kPageSize); });
    for (int i = 0; i < kPageSize; ++i) view.cells[i].button->OnClick([this, i] { SelectAt(page * kPageSize + i); });
    for (int i = 0; i < Count(view.lockButtons); ++i) {
        // The first button stands for "no lock" and sends -1; button 1 sends affix 0, button 2
        // affix 1.
        view.lockButtons[i]->OnClick([this, affix = i - 1] {
            Report(Game::Apply([&](GameState& state) {
                return Pieces::SetLockedAffix(state, Game::Configs(), selectedInstanceId, affix);
            }));
        });
    }
}

void EquipmentRecastWindow::Refresh() {
    const auto pieces = SortedPieces(Game::State(), Game::Configs());
    const Piece* current = FindBy(pieces, &Piece::instanceId, selectedInstanceId);
    // Nothing has been chosen yet, or the chosen piece is gone: fall back to the first in sort
    // order.
    if (!current) current = At(pieces, 0);
    // Must be stored before ShowDetail runs, which looks up the roll, owner and price by this id.
    selectedInstanceId = current ? current->instanceId : "";
    // `current` points into `pieces`, so the subtraction gives its index. With 8 cells to a page,
    // index 19 would be on page 2.
    page = current ? static_cast<int>(current - pieces.data()) / kPageSize : 0;

    for (int i = 0; i < kPageSize; ++i) {
        if (const Piece* piece = At(pieces, page * kPageSize + i))
            view.cells[i].Show(EquipmentDisplay::Icon(*piece->item), piece->rank, piece->item->name, piece == current);
        else
            view.cells[i].Hide();
    }
    view.emptyText->SetActive(!current);
    view.pager.ShowUnspaced(page, kit::PageCount(Count(pieces), kPageSize));
    for (const auto& lock : view.lockButtons) lock->SetInteractable(current != nullptr);
    if (current)
        ShowDetail(*current->item, current->rank);
    else
        ClearDetail();
}

void EquipmentRecastWindow::ShowDetail(const ItemConfig& item, int rank) const {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const auto roll = Pieces::RollOf(state, item, selectedInstanceId);
    view.showcase->Show(EquipmentDisplay::Icon(item), rank);
    ItemQualityService::ApplyName(view.nameText->SetText(item.name), rank);
    view.ownerText->SetText(fmt::format("归属：{}    品质：{}",
                                        Pieces::EquippedOwner(state, configs, selectedInstanceId),
                                        ItemQualityService::Name(rank)));
    view.attributeText->SetText(fmt::format("基础属性\n攻击 +{}    防御 +{}\n类型：{}    品阶：{}", item.attack,
                                            item.defense, EquipmentDisplay::TypeName(item.type), item.tier));
    view.affixText->SetText(AffixText(Pieces::Description(state, configs, selectedInstanceId), roll.rarity));
    // The inverse of the mapping in Bind: -1 selects button 0, affix 0 selects button 1. The max
    // sends any lower value to "no lock" as well.
    kit::SelectOnly(view.lockButtons, std::max(-1, roll.lockedAffix) + 1);

    const CostList::Price price{Pieces::RecastOreCost(state, selectedInstanceId),
                                Pieces::RecastStoneCost(state, selectedInstanceId)};
    view.costTitle->SetText("本次消耗");
    view.costs.Show(state, price);
    // Both currencies must cover the price; having exactly the price is enough.
    view.recastButton->SetInteractable(state.ore >= price.ore && state.spiritStones >= price.stones);
}

void EquipmentRecastWindow::ClearDetail() const {
    view.showcase->Show(EquipmentDisplay::Icon(nullptr, "weapon"), 0);
    ItemQualityService::ApplyName(view.nameText->SetText("暂无可重铸法器"), 0);
    view.ownerText->SetText("请先在炼器室打造装备");
    view.affixText->SetText(
        "重铸规则\n不锁定时，两条器纹都会改变；锁定一条后，仅重铸另一条。每完成5次重铸，装备稀有度提升1级，最高为绝品"
        "。");
    // These would otherwise still show the last piece, including the message of its last recast.
    for (const auto& text : {view.attributeText, view.costTitle, view.resultText}) text->SetText("");
    view.costs.Show(Game::State(), {});
    // No button has index -1, so none is marked; 0 would mark "no lock".
    kit::SelectOnly(view.lockButtons, -1);
    view.recastButton->SetInteractable(false);
}

void EquipmentRecastWindow::SelectAt(int index) {
    const auto pieces = SortedPieces(Game::State(), Game::Configs());
    // An index past the end leaves the selection as it was.
    if (const Piece* piece = At(pieces, index)) selectedInstanceId = piece->instanceId;
    Refresh();
}

void EquipmentRecastWindow::Recast() {
    const InventoryEntry* entry = Pieces::Instance(Game::State(), selectedInstanceId);
    if (!entry) return Toast("请先选择需要重铸的法器");
    const ItemConfig* item = Game::Configs().Item(entry->id);
    // Copied before the recast, so that tracking does not depend on `entry` after the state has
    // changed.
    const std::string itemId = item ? item->id : entry->id;
    if (!Report(Game::Apply(
            [this](GameState& state) { return EquipmentActions::Recast(state, Game::Configs(), selectedInstanceId); })))
        return;
    TapDBAnalytics::TrackGrowth("forging", "recast", itemId);
    view.showcase->Flash();
}

// Shows the message in the window and as a toast, for a refusal too. The result lets Recast stop
// before it tracks and flashes.
bool EquipmentRecastWindow::Report(const Outcome& outcome) const {
    view.resultText->SetText(outcome.message);
    Toast(outcome.message);
    return outcome.ok;
}
