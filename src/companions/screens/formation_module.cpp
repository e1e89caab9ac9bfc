/*
 * Draws the formation page and turns taps on it into windows or changes of the game state. Refresh
 * redraws the page from Game::State(), slot by slot through RefreshSlot and then the cards below
 * through RefreshRoster; of what is shown, the module itself keeps just the chosen roster
 * category. Taps on slots go to the free functions here, which open a window or hand a
 * FormationService rule to Game::Act. Slots are read through Occupant, so drawing and tapping
 * agree on what counts as vacant.
 */
#include "companions/screens/formation_module.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/formation_service.h"
#include "companions/screens/companion_detail_window.h"
#include "companions/screens/formation_selector.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/screens/player_detail_window.h"
#include "modes/realms/rules/expedition_party.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

std::string PlayerLabel() { return CompanionCardView::DisplayPlayerName(Game::State().playerName, 4); }

/// "player" or a known fellow's id; empty for a vacant slot.
std::string Occupant(int slot) {
    // A slot past the end of the saved formation, or one holding an id that the tables don't know,
    // counts as vacant. RefreshSlot relies on this: an occupant without a config can then only be
    // the player.
    const std::string* id = At(Game::State().formation, slot);
    return id && (*id == "player" || Game::Configs().Fellow(*id)) ? *id : "";
}

std::string_view RowTag(int slot) {
    return FormationService::IsFrontRow(Game::State(), slot) ? "<color=#854f0b>前排</color>"
                                                             : "<color=#185fa5>后排</color>";
}

std::string SecretRealmSuffix(std::string_view id) {
    const SecretRealmRunState& run = Game::State().secretRealmRun;
    // Outside a run the label gets nothing. During one, a unit without a vital record is marked as
    // not taking part, a fallen one as badly hurt, and a living one at 60 percent gets " · 秘境60%".
    if (!run.active) return {};
    const auto* vital = SecretRealmService::UnitVital(run, id);
    if (!vital) return " · 秘境未参战";
    return !SecretRealmService::IsAlive(*vital) ? " · 秘境重伤" : fmt::format(" · 秘境{}%", vital->hpPercent);
}

void OpenDetail(const std::string& id) {
    if (id == "player") {
        auto* window = Scene::Current().First<PlayerDetailWindow>();
        if (MissingWidget::PresentOrToast(window, "主角详情窗口未绑定，请生成主角详情模块")) window->Open();
    } else {
        auto* window = Scene::Current().First<CompanionDetailWindow>();
        if (MissingWidget::PresentOrToast(window, "契灵详情窗口未绑定，请重建灵契模块")) window->Open(id);
    }
}

void ClickSlot(int slot) {
    // An occupied slot opens its details even while the formation is locked; the lock matters only
    // for a vacant one.
    if (const std::string id = Occupant(slot); !id.empty()) {
        OpenDetail(id);
    } else if (FormationService::IsLocked(Game::State())) {
        Toast("秘境探索期间阵容已经锁定，撤离或战败后才能重新编队");
    } else {
        Scene::Current().First<FormationSelector>()->Open(slot);
    }
}

void RemoveAt(int slot) {
    // Read before the rule runs, since a successful removal empties the slot and the analytics
    // call still needs the id.
    const std::string id = Occupant(slot);
    if (Game::Act([&](GameState& state) { return FormationService::RemoveAt(state, Game::Configs(), slot); })) {
        TapDBAnalytics::TrackGrowth("formation", "remove", id);
    }
}

void ToggleFirstSlotRow() {
    Game::Act(
        [](GameState& state) { return FormationService::ToggleFirstSlotRow(state, Game::Configs(), PlayerLabel()); });
}

}  // namespace

FormationModule& FormationModule::Build(Node& panel) {
    Node& page = panel.AddChild("FormationPage");
    return page.Add<FormationModule>(BuildFormation(panel, page));
}

void FormationModule::Bind() {
    for (int i = 0; i < Count(view.slots); ++i) {
        view.slots[i].button->OnClick([i] { ClickSlot(i); });
        view.slots[i].remove->OnClick([i] { RemoveAt(i); });
    }
    for (int i = 0; i < Count(view.rosterTabs); ++i) view.rosterTabs[i]->OnClick([this, i] { SetRosterCategory(i); });
    view.rowButton->OnClick(ToggleFirstSlotRow);
}

// The slot buttons are children of the panel and not of this page, so disabling the page would
// leave them up. OnShow and OnDisable call this to keep the two in step; an empty button reference
// is skipped.
void FormationModule::ShowSlots(bool shown) {
    for (const auto& slot : view.slots) {
        if (slot.button) slot.button->SetActive(shown);
    }
}

void FormationModule::Refresh() {
    const GameState& state = Game::State();
    const bool locked = FormationService::IsLocked(state);
    view.powerText->SetText(fmt::format("阵容战力  {}", CompanionService::FormationPower(state, Game::Configs())));
    view.synergyText->SetText(CompanionService::Synergy(state, Game::Configs()));
    view.ruleText->SetText(
        locked ? "秘境探索进行中：入境阵容已经锁定，只能查看详情，无法上阵或卸下单位。"
               : "点击空阵位打开上阵选择；主角可不上阵并可放入任意阵位；第一阵位右上按钮可切换当前单位前后排。");
    for (int slot = 0; slot < Count(view.slots); ++slot) RefreshSlot(slot);
    // The row switch acts on the first slot alone, so it goes away when that slot is vacant; a
    // lock merely stops it from responding.
    view.rowButton->SetActive(!Occupant(0).empty());
    view.rowButton->SetInteractable(!locked);
    RefreshRoster();
}

void FormationModule::RefreshSlot(int slot) {
    const FormationSlotView& shown = view.slots[slot];
    const std::string id = Occupant(slot);
    shown.vacancy->SetActive(id.empty());
    shown.picture.ground->SetActive(!id.empty());
    shown.remove->SetActive(!id.empty() && !FormationService::IsLocked(Game::State()));
    if (id.empty()) {
        // Slots count from 0 in code and from 1 on screen: slot 0 reads "第 1 阵位".
        shown.label->SetText(fmt::format("第 {} 阵位\n点击上阵", slot + 1));
        return;
    }
    std::string name = PlayerLabel();
    if (const FellowConfig* config = Game::Configs().Fellow(id)) {
        name = Colored(config->name, CompanionCardView::QualityInk(config->quality));
        shown.picture.Show(CompanionCardView::LoadPortrait(*config), CompanionCardView::QualityColor(config->quality));
    } else {
        shown.picture.Show(CompanionCardView::LoadPlayerPortrait(), kit::kBrightGold);
    }
    shown.label->SetText(fmt::format("{}\n{}{}", name, RowTag(slot), SecretRealmSuffix(id)));
}

void FormationModule::RefreshRoster() {
    const GameState& state = Game::State();
    const auto fellows =
        FormationService::RosterCards(state, Game::Configs(), FormationService::kCategories[rosterCategory]);
    kit::SelectOnly(view.rosterTabs, rosterCategory);
    view.emptyRoster->SetActive(fellows.empty());
    view.roster.Resize(Count(fellows));
    for (int i = 0; i < Count(fellows); ++i) {
        const FellowConfig& config = *fellows[i];
        // FindFellow must have a record for each listed config, so RosterCards may return only
        // fellows present in the state.
        view.roster.cards[i]->Bind(config, *state.FindFellow(config.id), FormationService::IsDeployed(state, config.id),
                                   OpenDetail);
    }
}

void FormationModule::SetRosterCategory(int index) {
    rosterCategory = index;
    RefreshRoster();
    // Only a change of tab asks for the top of the list; a plain Refresh does not.
    view.roster.scroll->ScrollToTop();
}
