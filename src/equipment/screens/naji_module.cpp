/*
 * Runs the storage ring: it lists what the player owns, shows the selected entry, and lets it be
 * used, taken off, locked or dismantled. A click changes fields or the game state and then calls
 * Refresh, which rebuilds the entries and redraws the tabs, cells, selection and batch row from
 * them. Dismantling is armed by a first tap, which sets a deadline, and done by a second tap
 * before it passes. OnUpdate watches the deadlines and redraws when one lapses.
 */
#include "equipment/screens/naji_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_actions.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/item_quality_service.h"
#include "growth/rules/pill_service.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Pieces = EquipmentBuildService;

// The toasts in Recycle and BatchRecycle spell out "5秒", so they must change along with this
// value.
constexpr float kConfirmSeconds = 5;
constexpr int kBestQuality = 5;

struct BatchType {
    std::string_view type;
    std::string_view name;
};
// The type goes to the batch functions as their filter and the name goes on the button.
// batchTypeIndex points into this table and starts at 0, so the first row is the initial choice.
constexpr BatchType kBatchTypes[] = {{"", "全部装备"}, {"weapon", "灵兵"}, {"armor", "护具"}, {"artifact", "法宝"}};

// A missing deadline is neither armed nor expired. A tap at 100 sets the deadline to 105: at 105
// it is still armed, and just after that it is expired.
bool Armed(std::optional<float> deadline) { return deadline && FrameClock::Now() <= *deadline; }
bool Expired(std::optional<float> deadline) { return deadline && !Armed(deadline); }

}  // namespace

NajiModule& NajiModule::Build(Node& panel) { return panel.Add<NajiModule>(BuildNaji(panel)); }

void NajiModule::Bind() {
    // Wraps an action so that a redraw always follows it. The actions below therefore change
    // fields or the game state and leave the drawing to Refresh.
    const auto onClick = [this](Button& button, auto action) {
        button.OnClick([this, action] {
            action();
            Refresh();
        });
    };
    // The button's index becomes the category, so the order of the tabs must match the values of
    // NajiEntry::Kind, with 0 for everything. Select("") drops the selection, which might not be
    // in the new tab.
    for (int i = 0; i < Count(view.categoryButtons); ++i) {
        onClick(*view.categoryButtons[i], [this, i] {
            category = i;
            page = 0;
            Select("");
        });
    }
    // The page may leave its range here for a moment. The Refresh that follows clamps it in
    // ShowCells before it is used.
    onClick(*view.pager.previous, [this] { --page; });
    onClick(*view.pager.next, [this] { ++page; });
    onClick(*view.useButton, [this] { Use(); });
    onClick(*view.lockButton, [this] { ToggleEquipmentLock(); });
    onClick(*view.batchRecycleButton, [this] { BatchRecycle(); });
    onClick(*view.batchTypeButton, [this] {
        batchTypeIndex = (batchTypeIndex + 1) % Count(kBatchTypes);
        // A confirmation was given for the old filter, so changing the type or the quality takes
        // it back.
        batchConfirmDeadline.reset();
    });
    onClick(*view.batchQualityButton, [this] {
        // Steps through 1 to 5 and wraps round: 4 % 5 + 1 = 5, then 5 % 5 + 1 = 1.
        batchQuality = batchQuality % kBestQuality + 1;
        batchConfirmDeadline.reset();
    });
}

void NajiModule::OnUpdate() {
    // The button labels look at the deadlines only during a redraw, so a lapsed one needs a
    // Refresh to take back the "确认分解" wording. Resetting it first keeps this from redrawing on
    // every later frame.
    if (!Expired(recycleConfirmDeadline) && !Expired(batchConfirmDeadline)) return;
    recycleConfirmDeadline.reset();
    batchConfirmDeadline.reset();
    Refresh();
}

void NajiModule::Refresh() {
    auto entries = NajiEntries::List(Game::State(), Game::Configs());
    // The capacity line must be written before the filter below, because it counts the entries of
    // the whole ring and not those of the open tab.
    view.capacityText->SetText(fmt::format("纳戒格位  {}/60   ·   独立装备 {}   丹药 {}", entries.size(),
                                           CountIf(entries, &NajiEntry::item),
                                           PillService::Total(Game::State(), Game::Configs())));
    kit::SelectOnly(view.categoryButtons, category);
    if (category > 0)
        std::erase_if(entries, [this](const auto& entry) { return static_cast<int>(entry.kind) != category; });
    ShowCells(entries);
    // The selection is looked up among the filtered entries. If the piece is gone, the pill is
    // used up or nothing is selected, the search fails and ShowNoSelection switches off the
    // buttons that act on selectedId.
    if (const NajiEntry* selection = FindBy(entries, &NajiEntry::selectionId, selectedId))
        ShowSelection(*selection);
    else
        ShowNoSelection();
    ShowBatch();
}

void NajiModule::ShowCells(const std::vector<NajiEntry>& entries) {
    const int pages = kit::PageCount(Count(entries), NajiView::PageSize);
    // The list can shrink under an open page. With 25 entries the third page, page 2, holds one;
    // when that piece is dismantled, 24 entries fill two pages and the page falls back to 1.
    page = Clamp(page, 0, pages - 1);
    view.pager.ShowUnspaced(page, pages);
    view.empty->SetActive(entries.empty());
    for (int i = 0; i < NajiView::PageSize; ++i) {
        const ItemCell& cell = view.slots[i];
        const NajiEntry* entry = At(entries, page * NajiView::PageSize + i);
        if (!entry) {
            cell.Hide();
            continue;
        }
        const auto look = NajiEntries::LookOf(Game::State(), *entry);
        cell.Show(ItemIconService::Item(look.icon, look.fallbackIcon), look.qualityRank, look.name,
                  entry->selectionId == selectedId, fmt::format("×{}", entry->amount));
        // The handler is set on each redraw because a cell shows another entry after paging or
        // filtering. It keeps its own copy of the id, since the entries are a local of Refresh and
        // are gone by the time of the click.
        cell.button->SetOnClick([this, id = entry->selectionId] {
            Select(id);
            Refresh();
        });
    }
}

// The entry must be the one selectedId names, because the worn and locked states are read through
// selectedId and the rest through the entry.
void NajiModule::ShowSelection(const NajiEntry& entry) const {
    const GameState& state = Game::State();
    const auto look = NajiEntries::LookOf(state, entry);
    const bool worn = Pieces::IsEquipped(state, selectedId);
    const bool locked = Pieces::IsRecycleLocked(state, selectedId);
    view.showcase->Show(ItemIconService::Item(look.icon, look.fallbackIcon), look.qualityRank);
    view.selectedNameText->SetText(
        worn ? fmt::format("{} · {}已装备", look.name, Pieces::EquippedOwner(state, Game::Configs(), selectedId))
             : look.name);
    ItemQualityService::ApplyName(*view.selectedNameText, look.qualityRank);
    view.detail.text->SetText(NajiEntries::Detail(state, Game::Configs(), entry));
    view.lockButton->SetActive(entry.item != nullptr);
    view.lockButton->SetLabel(locked ? "解锁装备" : "锁定装备");

    if (entry.item) {
        const char* dismantle = Armed(recycleConfirmDeadline) ? "确认分解" : "分解装备";
        // Being worn comes before being locked: a worn piece can be taken off even when it is
        // locked. A locked piece that is not worn disables the button, and an unlocked one offers
        // dismantling.
        ShowUse(worn ? "卸下" : locked ? "已锁定" : dismantle, worn || !locked);
    } else if (entry.pill) {
        const Outcome usable = PillService::CanUse(state, *entry.pill);
        const std::string_view take = usable ? "服用丹药" : NajiEntries::ShortReason(usable.message);
        ShowUse(entry.pill->category == "beast" ? "前往灵兽详情喂养" : take, usable.ok);
    } else {
        ShowUse("材料说明", false);
    }
}

void NajiModule::ShowNoSelection() const {
    view.showcase->Show(ItemIconService::Item("", "IconScroll"), 0);
    ItemQualityService::ApplyName(view.selectedNameText->SetText("请选择物品"), 0);
    view.detail.Show("点击纳戒中的物品格查看真实用途。装备每件独占一格，丹药与材料可以叠加。");
    view.lockButton->SetActive(false);
    ShowUse("不可使用", false);
}

void NajiModule::ShowUse(std::string_view label, bool allowed) const {
    view.useButton->SetLabel(label);
    view.useButton->SetInteractable(allowed);
}

void NajiModule::ShowBatch() const {
    const auto& [type, name] = kBatchTypes[batchTypeIndex];
    // The count is worked out anew on each redraw with the same filter that BatchRecycle uses, so
    // the label follows the state and the button is off when nothing matches.
    const int count = Pieces::BatchRecycleYield(Game::State(), Game::Configs(), type, batchQuality).pieces;
    view.batchTypeButton->SetLabel(fmt::format("类型：{}", name));
    view.batchQualityButton->SetLabel(fmt::format("品质：{}及以下", ItemQualityService::Name(batchQuality)));
    view.batchRecycleButton->SetLabel(
        fmt::format("{} {} 件", Armed(batchConfirmDeadline) ? "确认分解" : "批量分解", count));
    view.batchRecycleButton->SetInteractable(count > 0);
}

// Tapping the selected cell again returns early, which keeps the reader's place in the text and an
// armed confirmation. A real change disarms it, so a second tap cannot dismantle a piece other
// than the one first tapped.
void NajiModule::Select(const std::string& id) {
    if (id == selectedId) return;
    selectedId = id;
    recycleConfirmDeadline.reset();
    view.detail.scroll->ScrollToTop();
}

void NajiModule::Use() {
    const GameConfigs& configs = Game::Configs();
    // The copy is needed: Recycle takes the id by reference and clears selectedId through Select
    // before it dismantles. Given selectedId itself, it would pass on an empty id.
    const std::string id = selectedId;
    // The id alone decides the action: a pill is taken, a worn piece goes back to the ring, and
    // anything else is treated as a piece to dismantle. Materials do not get that far because
    // ShowSelection disables the button for them.
    if (const PillConfig* pill = configs.Pill(id)) {
        if (Game::Act([&](GameState& state) { return PillService::Use(state, *pill); })) view.showcase->Flash();
    } else if (Pieces::IsEquipped(Game::State(), id)) {
        Game::Act([&](GameState& state) { return EquipmentActions::ReturnToRing(state, configs, id); });
    } else {
        Recycle(id);
    }
}

void NajiModule::Recycle(const std::string& instanceId) {
    if (!Armed(recycleConfirmDeadline)) {
        recycleConfirmDeadline = FrameClock::Now() + kConfirmSeconds;
        const auto yield = Pieces::RecycleYield(Game::State(), Game::Configs(), instanceId);
        return Toast(fmt::format("请在5秒内再次点击确认分解，可获得玄铁 {}、灵石 {}", yield.ore, yield.stones));
    }
    // Clearing the selection also drops the deadline, so the next piece needs two taps of its own.
    Select("");
    Game::Act([&](GameState& state) { return Pieces::Recycle(state, Game::Configs(), instanceId); });
}

void NajiModule::ToggleEquipmentLock() {
    // A confirmation given before the lock changed must not carry over to after it.
    recycleConfirmDeadline.reset();
    Game::Act([this](GameState& state) {
        return Pieces::SetRecycleLocked(state, Game::Configs(), selectedId,
                                        !Pieces::IsRecycleLocked(state, selectedId));
    });
}

void NajiModule::BatchRecycle() {
    const std::string_view type = kBatchTypes[batchTypeIndex].type;
    if (!Armed(batchConfirmDeadline)) {
        batchConfirmDeadline = FrameClock::Now() + kConfirmSeconds;
        const auto yield = Pieces::BatchRecycleYield(Game::State(), Game::Configs(), type, batchQuality);
        return Toast(fmt::format("将分解 {} 件未锁定且未穿戴装备，返还玄铁 {}、灵石 {}。请在5秒内再次确认",
                                 yield.pieces, yield.ore, yield.stones));
    }
    // Select clears the deadline of the single piece and not this one, so the batch has to be
    // disarmed here.
    batchConfirmDeadline.reset();
    Select("");
    Game::Act([&](GameState& state) {
        const auto paid = Pieces::BatchRecycle(state, Game::Configs(), type, batchQuality);
        if (paid.pieces == 0) return Failure("当前条件下没有可分解装备");
        // The message reports what the call really dismantled, not the preview from the first tap.
        return Success(fmt::format("批量分解 {} 件装备，获得玄铁 {}、灵石 {}", paid.pieces, paid.ore, paid.stones));
    });
}
