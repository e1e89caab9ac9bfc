/*
 * Runs the forge page, where the player picks a category and a blueprint, sees its price and
 * result, and forges it. Build sizes and creates the page, and Bind connects the buttons. The
 * shared state is the pair `category` and `selected`: Choose sets both and calls Refresh, which
 * redraws the page from the game state, and Forge reads them again to find the blueprint.
 */
#include "equipment/screens/equipment_module.h"

#include "base/text.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slots.h"
#include "equipment/rules/forge_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_display.h"
#include "equipment/screens/equipment_recast_window.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/guide/guide_action_service.h"
#include "ui/kit/kit.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr Color kUnlearnt{0.45f, 0.45f, 0.45f, 1};

// The category is an index into kEquipmentSlots: 0 for weapons, 1 for armour, 2 for artifacts. The
// category buttons have to follow that order.
std::vector<const ItemConfig*> Blueprints(int category) {
    return Select(Game::Configs().Items, [&](const auto& item) { return item.type == kEquipmentSlots[category].type; });
}

bool CanForge(const ItemConfig* item) { return ForgeService::CanForgeEquipment(Game::State(), *item).ok; }

// Only the first half of what CanForge asks. The two together tell a locked blueprint from one
// that is merely too expensive.
bool IsLearnt(const ItemConfig& item) { return ForgeService::ForgeMastery(Game::State()) >= item.tier; }

// The rank comes from the tier alone, because no piece exists yet and so there is no rolled
// rarity.
std::string ProductText(const ItemConfig& item) {
    const std::string stats =
        item.type == "artifact"
            ? fmt::format("{}\n御器负载 {}", ArtifactBuildService::EffectText(item.effect, item.effectValue), item.load)
            : EquipmentDisplay::BaseStats(item);
    return fmt::format("{}\n类型 {}　品阶 {}　品质 {}", stats, EquipmentDisplay::TypeName(item.type), item.tier,
                       ItemQualityService::Name(ItemQualityService::Rank(item)));
}

void OpenRecastWindow() {
    auto* window = Scene::Current().First<EquipmentRecastWindow>();
    if (MissingWidget::PresentOrToast(window, "重铸窗口尚未生成，请执行安全补全工具")) window->Open();
}

}  // namespace

EquipmentModule& EquipmentModule::Build(Node& page) {
    int mostBlueprints = 0;
    // The categories share one set of cells, so it must fit the largest. With 8, 6 and 5
    // blueprints, 8 cells are built, and two of them stay hidden for the second category.
    for (int i = 0; i < Count(kEquipmentSlots); ++i) mostBlueprints = std::max(mostBlueprints, Count(Blueprints(i)));
    return page.Add<EquipmentModule>(BuildForgeRoom(page, mostBlueprints));
}

void EquipmentModule::Bind() {
    // Changing the category goes back to its first blueprint, since the old position may not exist
    // in the new list. `i` is captured by value because the handler outlives the loop.
    for (int i = 0; i < Count(view.categoryButtons); ++i) view.categoryButtons[i]->OnClick([this, i] { Choose(i, 0); });
    // Here `category` is read from the module at the time of the click, so the same handlers serve
    // whichever category is open.
    for (int i = 0; i < Count(view.blueprints); ++i)
        view.blueprints[i].button->OnClick([this, i] { Choose(category, i); });
    view.forgeButton->OnClick([this] { Forge(); });
    view.recastButton->OnClick(OpenRecastWindow);
    Game::Change([](GameState& state) { EquipmentBuildService::EnsureRolls(state, Game::Configs()); }, false);
}

// Stores the indices unchecked; Refresh and Forge test `selected` against the current list before
// they use it.
void EquipmentModule::Choose(int categoryIndex, int blueprintIndex) {
    category = categoryIndex;
    selected = blueprintIndex;
    Refresh();
}

void EquipmentModule::Refresh() {
    view.masteryText->SetText(fmt::format("炼器造诣 {}", ForgeService::ForgeMastery(Game::State())));
    kit::SelectOnly(view.categoryButtons, category);
    for (int i = 0; i < Count(view.categoryButtons); ++i)
        RedDotBadge::Attach(*view.categoryButtons[i]).SetVisible(AnyOf(Blueprints(i), CanForge));
    // Recasting needs a piece to work on, so the button is off while the player owns none.
    view.recastButton->SetInteractable(!EquipmentBuildService::Instances(Game::State(), Game::Configs()).empty());

    const auto blueprints = Blueprints(category);
    ShowBlueprints(blueprints);
    // In an empty category no cell is shown and the detail side keeps what it displayed before.
    if (InRange(blueprints, selected)) ShowDetail(*blueprints[selected]);
}

void EquipmentModule::ShowBlueprints(const std::vector<const ItemConfig*>& blueprints) const {
    for (int i = 0; i < Count(view.blueprints); ++i) {
        const ItemCell& cell = view.blueprints[i];
        if (!InRange(blueprints, i)) {
            cell.Hide();
            continue;
        }
        const ItemConfig& item = *blueprints[i];
        const bool learnt = IsLearnt(item);
        // A locked blueprint is shown with rank 0, so its quality stays hidden in the grid until
        // it is learnt.
        cell.Show(EquipmentDisplay::Icon(item), learnt ? ItemQualityService::Rank(item) : 0, item.name, i == selected);
        view.padlocks[i]->SetActive(!learnt);
        cell.slot.icon->SetColor(learnt ? kWhite : kUnlearnt);
        RedDotBadge::Attach(*cell.button).SetVisible(CanForge(&item));
    }
}

void EquipmentModule::ShowDetail(const ItemConfig& item) const {
    const GameState& state = Game::State();
    const int rank = ItemQualityService::Rank(item);
    view.showcase->Show(EquipmentDisplay::Icon(item), rank);
    ItemQualityService::ApplyName(view.nameText->SetText(item.name), rank);
    // The badge says what the forge button will do: a learnt blueprint that the stores cannot pay for is not forgeable.
    const bool learnt = IsLearnt(item);
    const bool forgeable = CanForge(&item);
    // Being learnt is tested first, because CanForge is false for a locked blueprint too and would
    // report missing materials.
    view.statusText->SetText(!learnt ? "图纸未解锁" : forgeable ? "可打造" : "材料不足");
    view.statusTag->SetColor(!learnt ? kit::kCinnabar : forgeable ? kit::kJade : kit::kGold);
    view.descriptionText->SetText(EquipmentDisplay::Lore(item, "一件尚待祭炼的法器。"));
    view.compareText->SetText(ProductText(item));
    view.costs.Show(
        state, {ForgeService::ForgeCost(item), ForgeService::ForgeStoneCost(item), ForgeService::ForgeRareCost(item)});
    view.inventoryText->SetText(
        fmt::format("库存：持有 {} 件", EquipmentBuildService::Owned(state, Game::Configs(), item.id)));
    view.forgeButton->SetInteractable(forgeable);
}

// Looks the blueprint up again from the current selection. ForgeService::Forge repeats the check
// of mastery and price, so the outcome does not depend on the button's state being up to date.
void EquipmentModule::Forge() {
    const auto blueprints = Blueprints(category);
    if (!InRange(blueprints, selected)) return;
    const ItemConfig& item = *blueprints[selected];
    const Outcome forged =
        Game::Apply([&](GameState& state) { return ForgeService::Forge(state, Game::Configs(), item); });
    Toast(forged.message);
    // The toast above covers both results. What follows is for success only: the guide and the
    // analytics must not count a refused attempt.
    if (!forged) return;
    GuideActionService::Report("item_crafted");
    TapDBAnalytics::TrackGrowth("forging", "forge", item.id);
    // The text's parent is switched on along with it, so that the result appears after the first
    // success.
    view.resultText->SetText(forged.message).GetNode().Parent()->SetActive(true);
    view.showcase->Flash();
}
