/*
 * Builds the page of equipped techniques and fills it from the game state. Build wires the buttons
 * to two popups that it adds to `window`; Refresh redraws the slot cards and the summary. The page
 * itself only reads the state.
 */
#include "growth/screens/player_technique_page.h"

#include "base/lists.h"
#include "core/tables/growth_configs.h"
#include "growth/rules/technique_loadout_service.h"
#include "growth/screens/technique_growth_popup.h"
#include "growth/screens/technique_panel_texts.h"
#include "growth/screens/technique_selector.h"
#include "ui/kit/item_display.h"

PlayerTechniquePage& PlayerTechniquePage::Build(Node& page, Node& window) {
    const PlayerTechniqueView view = BuildPlayerTechniques(page);
    auto& selector = TechniqueSelector::Build(window);
    for (int slot = 0; slot < Count(view.slots); ++slot) {
        // One selector serves the slots. `slot` is copied because the loop variable is gone by the
        // time of a click.
        view.slots[slot].button->OnClick([&selector, slot] { selector.Open(slot); });
    }
    // The popup is built here, once, and not at the click.
    view.growthButton->OnClick([&popup = TechniqueGrowthPopup::Build(window)] { popup.Open(); });
    return page.Add<PlayerTechniquePage>(view);
}

void PlayerTechniquePage::Refresh() {
    const GameState& state = Game::State();
    for (int slot = 0; slot < Count(view.slots); ++slot) {
        const SkillConfig* skill = TechniqueLoadoutService::Equipped(state, Game::Configs(), slot);
        view.slots[slot].Show(ItemIconService::Skill(skill ? skill->id : ""), 0, skill != nullptr,
                              TechniquePanelTexts::SlotCard(state, skill, slot));
    }
    view.summaryText->SetText(TechniquePanelTexts::LoadoutSummary(state, Game::Configs()) +
                              "\n点击“功法提升”可查看全部已领悟功法。");
}
