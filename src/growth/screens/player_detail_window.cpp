/*
 * Assembles the character sheet and controls its opening, closing and header texts. Build lays out
 * the frame, fills the three pages, then attaches the tabs and the appearance selector to the same
 * root. That shared root is what lets HidePopups find the popups among its children.
 */
#include "growth/screens/player_detail_window.h"

#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/screens/companion_card_view.h"
#include "core/state/game_state.h"
#include "growth/screens/appearance_selector.h"
#include "growth/screens/growth_texts.h"
#include "growth/screens/player_equipment_page.h"
#include "growth/screens/player_overview_page.h"
#include "growth/screens/player_technique_page.h"
#include "ui/kit/windows.h"
#include "ui/shell/panel_tabs_ui.h"

PlayerDetailWindow& PlayerDetailWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("主角详情窗口");
    const PlayerDetailView view = BuildPlayerDetail(root);
    PlayerOverviewPage::Build(*view.pages[0]);
    // These two pages also take the root, so that their popups can cover the whole sheet and not
    // just the page.
    PlayerEquipmentPage::Build(*view.pages[1], root);
    PlayerTechniquePage::Build(*view.pages[2], root);
    PanelTabsUI::Attach(root, view.tabs, view.pages);
    view.switchSkinButton->OnClick([&selector = AppearanceSelector::Build(root)] { kit::Open(selector); });
    return root.Add<PlayerDetailWindow>(view);
}

void PlayerDetailWindow::Bind() {
    view.closeButton->OnClick([this] { Close(); });
}

void PlayerDetailWindow::HidePopups() {
    // The child that contains the close button is the sheet itself and stays active; the other
    // children are switched off.
    for (Node* child : GetNode().Children()) child->SetActive(view.closeButton->GetNode().IsWithin(*child));
}

void PlayerDetailWindow::Open() {
    // Popups and tabs are reset before the window is shown, so a state left from the last visit
    // does not appear.
    HidePopups();
    GetNode().Get<PanelTabsUI>()->Show(0);
    kit::Open(*this);
    Game::ReportPopupOpened("player_detail");
}

void PlayerDetailWindow::Close() {
    HidePopups();
    SetActive(false);
}

void PlayerDetailWindow::Refresh() {
    const GameState& state = Game::State();
    view.portrait->SetSprite(CompanionCardView::LoadPlayerPortrait(state.playerSkin, "Logo"));
    view.nameText->SetText(state.playerName);
    view.realmText->SetText(CultivationProgressDisplay::RealmTitle(state, Game::Configs()));
    view.powerText->SetText(fmt::format("战力 {}", CompanionService::Power(state, Game::Configs(), "player")));
}
