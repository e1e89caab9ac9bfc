/*
 * Fills the equipment page for one fellow and opens the windows that change it. `Build` creates
 * the widgets and the selector, and the constructor connects the buttons once. Each `Show` then
 * stores the fellow's id and redraws the rows, the summary and the tab's red dot from the game
 * state. The click handlers read that stored id, so `Show` has to run before a click can name a
 * fellow.
 */
#include "companions/screens/fellow_equipment_page.h"

#include <fmt/format.h>

#include "companions/screens/fellow_widgets.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/equipment_slots.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_comparison_ui.h"
#include "equipment/screens/equipment_display.h"
#include "equipment/screens/equipment_selector.h"
#include "equipment/screens/equipment_slot_growth_window.h"
#include "ui/red_dots/red_dot_badge.h"

namespace {

std::string WornLabel(const EquipmentSlot& slot, const ItemConfig& item, int rank) {
    const std::string effect =
        slot.type == "artifact"
            ? fmt::format("{} · 负载 {}", ArtifactBuildService::EffectText(item.effect, item.effectValue), item.load)
            : fmt::format("攻击 +{}　防御 +{}", item.attack, item.defense);
    return fmt::format("{} · {} · {}\n{}", slot.name, ItemQualityService::RichName(item.name, rank),
                       ItemQualityService::Name(rank), effect);
}

std::string GrowthLabel(const EquipmentSlot& slot, const FellowState& fellow) {
    using namespace EquipmentSlotGrowthService;
    // Weapon and armour show a level against a cap that depends on the fellow, while the artifact
    // slot has fixed maxima and a second stage.
    if (slot.type != "artifact") {
        return fmt::format("{}精炼\n{}/{}", slot.name,
                           ClampLevel(Game::Configs(), fellow.id, Level(Game::State(), fellow.id, slot.type)),
                           EquipmentLevelCap(Game::Configs(), fellow.id));
    }
    // Both level and breakthrough must be full before the label moves on to tempering. With the
    // level at its maximum and a breakthrough still to come, it keeps showing the first stage.
    if (fellow.slotGrowth.artifactSlotLevel < kMaxArtifactLevel ||
        fellow.slotGrowth.artifactSlotBreakthrough < kMaxArtifactBreakthrough) {
        return fmt::format("法宝养炼\n{}/{}", fellow.slotGrowth.artifactSlotLevel, kMaxArtifactLevel);
    }
    return fmt::format("法宝淬灵\n{}/{}", fellow.slotGrowth.artifactSlotTemperLevel, kMaxTemperLevel);
}

/// Pieces that others wear count too.
bool HasEquippableItem(const FellowState& fellow) {
    return AnyOf(EquipmentBuildService::Instances(Game::State(), Game::Configs()), [&](const InventoryEntry& piece) {
        const ItemConfig* item = Game::Configs().Item(piece.id);
        const EquipmentSlot* slot = item ? FindEquipmentSlot(item->type) : nullptr;
        // `fellowInstance` points to the member of `FellowState` that holds the worn piece's id,
        // and an empty id means a free slot. A piece without a config, or of a type that has no
        // slot, doesn't count.
        return slot && (fellow.*slot->fellowInstance).empty();
    });
}

}  // namespace

FellowEquipmentPage& FellowEquipmentPage::Build(Node& page, Node& tab, Node& window) {
    return page.Add<FellowEquipmentPage>(BuildFellowEquipment(page), tab, EquipmentSelector::Build(window));
}

FellowEquipmentPage::FellowEquipmentPage(FellowEquipmentView pageView, Node& pageTab, EquipmentSelector& pieceSelector)
    : view(std::move(pageView)), tab(pageTab), selector(pieceSelector) {
    // Row i takes its type from `kEquipmentSlots[i]`, so that table needs at least as many entries
    // as the view has rows, in the same order.
    for (int i = 0; i < Count(view.slots); ++i) {
        const std::string_view type = kEquipmentSlots[i].type;
        // The type is captured by value, but `fellowId` is read through `this` at the click, so
        // one handler serves whichever fellow was shown last.
        view.slots[i].button->OnClick([this, type] { selector->Open(fellowId, type); });
        view.slots[i].growthButton->OnClick([this, type] { EquipmentSlotGrowthWindow::Open(fellowId, type); });
    }
}

void FellowEquipmentPage::Show(const ShownFellow& fellow) {
    const GameState& state = Game::State();
    fellowId = fellow.config.id;
    for (int i = 0; i < Count(view.slots); ++i) {
        const EquipmentSlot& slot = kEquipmentSlots[i];
        const WornSlotView& shown = view.slots[i];
        const std::string& instanceId = fellow.saved.*slot.fellowInstance;
        // A null item stands for an empty slot from here on: rank 0, a faded icon and a label that
        // invites a choice.
        const ItemConfig* item = EquipmentBuildService::Item(state, Game::Configs(), instanceId);
        const int rank = item ? ItemQualityService::Rank(state, *item, instanceId) : 0;
        shown.item.Show(EquipmentDisplay::Icon(item, slot.type), rank);
        shown.item.icon->SetAlpha(item ? 1 : 0.35f);
        shown.label->SetText(item ? WornLabel(slot, *item, rank) : fmt::format("{}\n未穿戴 · 点击选择", slot.name));
        shown.growthButton->SetLabel(GrowthLabel(slot, fellow.saved));
    }
    ShowKeepingPlace(view.summary, EquipmentComparisonUI::EquippedSummary(state, Game::Configs(), fellowId));
    // The dot tells of a free slot that some piece could fill, not of a better piece for a slot in
    // use.
    RedDotBadge::Attach(*tab).SetVisible(HasEquippableItem(fellow.saved));
}

void FellowEquipmentPage::CloseSelector() { selector->Close(); }
