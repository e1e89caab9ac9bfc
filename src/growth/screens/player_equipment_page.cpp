/*
 * Shows the worn equipment and the growth of its slots. Bind and Refresh walk kEquipmentSlots and
 * use the same index into the view's cards and growth buttons. Item texts and labels are rebuilt
 * from the game state on each Refresh, so nothing about the equipment is cached here.
 */
#include "growth/screens/player_equipment_page.h"

#include "base/text.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_bonuses.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/equipment_slots.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_comparison_ui.h"
#include "equipment/screens/equipment_display.h"
#include "equipment/screens/equipment_selector.h"
#include "equipment/screens/equipment_slot_growth_window.h"

namespace {

namespace Gear = EquipmentBuildService;

// The first two lines are always present; affixes and set effect are added only when the item has
// them, so no blank lines appear. An artifact shows its effect and load where other items show
// attack and defence.
std::string WornText(const EquipmentSlot& slot, const ItemConfig& item, int rank, std::string_view instanceId) {
    std::vector<std::string> lines{
        fmt::format("{} · {} · {}", slot.name, ItemQualityService::RichName(item.name, rank),
                    ItemQualityService::Name(rank)),
        slot.type == "artifact"
            ? fmt::format("{} · 负载{}", ArtifactBuildService::EffectText(item.effect, item.effectValue), item.load)
            : fmt::format("攻击 +{} 防御 +{}", item.attack, item.defense)};
    if (auto affixes = Gear::AffixSummary(Game::State(), Game::Configs(), instanceId); !affixes.empty()) {
        lines.push_back(std::move(affixes));
    }
    if (!item.setId.empty()) {
        lines.push_back(fmt::format("{}（{}）", Gear::SetName(item.setId), Gear::SetEffectDescription(item.setId)));
    }
    return Join(lines, "\n");
}

void ShowSlot(const LoadoutCard& card, const EquipmentSlot& slot) {
    // The slot holds a pointer to the GameState member with its instance id, so one function
    // serves all the slots.
    const std::string& instanceId = Game::State().*slot.playerInstance;
    const ItemConfig* item = Gear::Item(Game::State(), Game::Configs(), instanceId);
    // The item is null for an empty slot. Rank then stays 0 and WornText, which needs an item, is
    // not called.
    const int rank = item ? ItemQualityService::Rank(Game::State(), *item, instanceId) : 0;
    card.Show(
        EquipmentDisplay::Icon(item, slot.type), rank, item != nullptr,
        item ? WornText(slot, *item, rank, instanceId) : fmt::format("{}槽位\n未穿戴\n点击从纳戒选择", slot.name));
}

std::string GrowthLabel(const GameState& state, const EquipmentSlot& slot) {
    using namespace EquipmentSlotGrowthService;
    const int level = Level(state, "player", slot.type);
    if (slot.type != "artifact") return fmt::format("{}精炼\n{}/100", slot.name, level);
    // An artifact slot moves on to the tempering label only when level and breakthrough are both
    // at their maximum. At full level with a breakthrough still to come, it keeps the first label.
    if (level < kMaxArtifactLevel || state.slotGrowth.artifactSlotBreakthrough < kMaxArtifactBreakthrough) {
        return fmt::format("法宝位养炼\n{}/{}", level, kMaxArtifactLevel);
    }
    return fmt::format("法宝位淬灵\n{}/{}", state.slotGrowth.artifactSlotTemperLevel, kMaxTemperLevel);
}

}  // namespace

PlayerEquipmentPage& PlayerEquipmentPage::Build(Node& page, Node& window) {
    return page.Add<PlayerEquipmentPage>(BuildPlayerEquipment(page), EquipmentSelector::Build(window));
}

PlayerEquipmentPage::PlayerEquipmentPage(PlayerEquipmentView view, EquipmentSelector& selector)
    : view(std::move(view)), selector(selector) {}

void PlayerEquipmentPage::Bind() {
    // The layout builds its cards as weapon, armour and artifact, so kEquipmentSlots must keep
    // that order and have no more entries than the layout has cards.
    for (int i = 0; i < Count(kEquipmentSlots); ++i) {
        const std::string_view type = kEquipmentSlots[i].type;
        // The type is captured by value because the loop variable is gone by the time of a tap.
        view.slots[i].button->OnClick([this, type] { selector->Open("player", type); });
        view.growthButtons[i]->OnClick([type] { EquipmentSlotGrowthWindow::Open("player", type); });
    }
}

void PlayerEquipmentPage::Refresh() {
    for (int i = 0; i < Count(kEquipmentSlots); ++i) {
        ShowSlot(view.slots[i], kEquipmentSlots[i]);
        view.growthButtons[i]->SetLabel(GrowthLabel(Game::State(), kEquipmentSlots[i]));
    }
    view.summaryText->SetText(EquipmentComparisonUI::EquippedSummary(Game::State(), Game::Configs(), "player"));
}
