#include "sect/screens/sect_mode_module.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "core/root/game_bootstrap.h"
#include "core/time/game_clock.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_service.h"
#include "sect/screens/sect_buildings_page.h"
#include "sect/screens/sect_disciple_life_panel.h"
#include "sect/screens/sect_founding_page.h"
#include "sect/screens/sect_history_popup.h"
#include "sect/screens/sect_member_detail_popup.h"
#include "sect/screens/sect_member_selector.h"
#include "sect/screens/sect_members_page.h"
#include "sect/screens/sect_missions_page.h"
#include "sect/screens/sect_mode_shell.h"
#include "sect/screens/sect_overview_page.h"
#include "sect/screens/sect_release_art.h"
#include "sect/screens/sect_screen.h"
#include "sect/screens/sect_training_popup.h"
#include "sect/screens/world/sect_expedition_popup.h"
#include "sect/screens/world/sect_map_view.h"
#include "sect/screens/world/sect_node_popup.h"
#include "sect/screens/world/sect_world_page.h"
#include "sect/world/sect_battle_service.h"
#include "ui/shell/toast_ui.h"

using SectScreen::Configs;
using SectScreen::Find;
using SectScreen::Sect;

namespace {

constexpr int kWorldPage = 4;
constexpr double kConfirmSeconds = 5;
// Closed on leaving the mode; member details, renaming, the turn report, building details, policies and responses
// are found as they were left. The world page closes its own popups, and the formation popup is closed apart.
constexpr std::string_view kClosedOnLeaving[] = {
    "MemberSelector",      "SectDispositionPopup", "SectHistoryPopup",  "SectPersonalRewardPopup", "SectDiplomacyPopup",
    "SectTournamentPopup", "SectShopPopup",        "SectTrainingPopup", "DiscipleLifePopup"};

std::string ResourceText(const SectState& sect) {
    if (!sect.founded) return "建立宗门后开启独立宗门经济";
    return fmt::format("灵资 {}　灵材 {}\n声望 {}　灵粮 {}　贡献 {}", FormatNumber(sect.funds),
                       FormatNumber(sect.materials), FormatNumber(sect.prestige), FormatNumber(sect.supplies),
                       FormatNumber(sect.contribution));
}

std::string ReserveText(const SectState& sect) {
    const int cap = SectService::ReserveCap(Configs());
    std::string reserve = fmt::format("宗令储备 {}/{}", sect.actionReserve, cap);
    if (sect.freeTurnsRemaining > 0) return fmt::format("{}\n扶持回合 {}", reserve, sect.freeTurnsRemaining);
    if (sect.turnInProgress || sect.actionReserve >= cap) return reserve;
    const int seconds = SectService::ReserveSecondsRemaining(sect, Configs(), GameClock::CurrentUtc());
    return fmt::format("{}\n下1点 {:02}:{:02}", reserve, seconds / 60, seconds % 60);
}

}  // namespace

SectModeModule& SectModeModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("宗门模式").SetActive(false);
    const SectModeView view = BuildSectMode(root);
    SectModeModule& module = root.Add<SectModeModule>(view);
    SectFoundingPage::Build(*view.pages[0]);
    SectOverviewPage::Build(*view.pages[0]->Find("Overview"), root);
    SectBuildingsPage::Build(*view.pages[1], root);
    SectMembersPage::Build(*view.pages[2]);
    SectMissionsPage::Build(*view.pages[3]);
    SectWorldPage::Build(*view.pages[kWorldPage], root);
    SectMemberDetailPopup::Build(root);
    SectTrainingPopup::Build(root);
    SectDiscipleLifePanel::Build(root);
    SectHistoryPopup::Build(root);
    SectMemberSelector::Build(root);
    module.BuildTurnReport();
    SectModeShell::Build(canvas, root, *view.returnButton);
    return module;
}

void SectModeModule::BuildTurnReport() {
    turnReportPopup = GetNode().AddChild("TurnReportPopup");
    const auto window = kit::Window(*turnReportPopup, "回合战报", {920, 1020});
    kit::Icon(window.body->AddChild("Seal").PlaceAt(Anchor::Top, {0, 0}, {150, 150}), "Art/SectRelease/nav_missions");
    Node& well = kit::Well(window.body->AddChild("Well").Fill({.top = 166}));
    turnReportText = kit::ScrollingBody(well.AddChild("TurnReportScroll").Fill(Insets::Symmetric(18, 12)));
    window.close->OnClick([this] { turnReportPopup->SetActive(false); });
}

void SectModeModule::Bind() {
    for (int i = 0; i < Count(view.tabButtons); ++i) view.tabButtons[i]->OnClick([this, i] { ShowPage(i); });
    view.startTurnButton->OnClick([] {
        SectScreen::Mutate(
            [](GameState& state) { return SectService::StartTurn(state.sect, Configs(), GameClock::CurrentUtc()); });
    });
    view.endTurnButton->OnClick([this] { EndTurn(); });
}

void SectModeModule::OnShow() {
    // The mode cannot be entered during a battle, so a session that is still open was interrupted.
    if (SectBattleService::HasActiveSession(Sect())) {
        const Outcome cancelled =
            Game::Apply([](GameState& state) { return SectBattleService::CancelInterrupted(state.sect, ""); });
        if (!cancelled.message.empty()) ShowMessage(cancelled.message);
    }
    // Tried on a copy: a world in order changes nothing, and every shown screen would be redrawn for it just before
    // the pages draw themselves. One out of step with the tables is brought in line, redrawn and then saved.
    if (SectState trial = Sect(); SectService::SynchronizeWorld(trial, Configs())) {
        Game::Change([](GameState& state) { SectService::SynchronizeWorld(state.sect, Configs()); }, false);
        Game::Root().SaveInBackground();
    }
}

void SectModeModule::OnDisable() {
    // Also on the way out of a scene that is being destroyed, so only what is still below is touched.
    if (auto* map = GetNode().FirstBelow<SectMapView>()) map->ForgetCentring();
    if (auto* expedition = GetNode().FirstBelow<SectExpeditionPopup>()) expedition->CloseExpedition();
    for (std::string_view popup : kClosedOnLeaving) {
        if (Node* node = GetNode().Find(popup)) node->SetActive(false);
    }
}

void SectModeModule::OnUpdate() {
    if (!Sect().founded) return;
    refreshTimer += Scene::Current().FrameDelta();
    if (refreshTimer < 1) return;
    refreshTimer = 0;
    RefreshTurnHeader();
    if (Sect().turnInProgress) return;

    // Tried on a copy, so that a second which earns nothing neither saves nor redraws the pages.
    const Ticks now = GameClock::CurrentUtc();
    SectState trial = Sect();
    if (SectService::RefreshReserve(trial, Configs(), now) || Sect().lastReserveUtcTicks <= 0)
        Game::Change([&](GameState& state) { SectService::RefreshReserve(state.sect, Configs(), now); });
}

void SectModeModule::Refresh() {
    // Rows and popups made since the last redraw get the same tints.
    SectReleaseArt::ApplyDisabledButtons(GetNode());
    const SectState& sect = Sect();
    view.titleText->SetText(sect.founded ? kit::Verbatim(sect.name) : "宗门模式");
    for (int i = 1; i < Count(view.tabButtons); ++i) view.tabButtons[i]->SetInteractable(sect.founded);
    view.resourceText->SetText(ResourceText(sect));
    RefreshTurnHeader();
    // Before the founding there is nothing to report, and the band would stand empty over the backdrop.
    view.ShowMessageBand(sect.founded || !view.messageText->GetText().empty());
    if (!sect.founded) return;
    const std::string prompt = SectGuideService::Prompt(Game::State());
    if (!prompt.empty()) view.ShowMessage(prompt);
}

void SectModeModule::RefreshTurnHeader() {
    const SectState& sect = Sect();
    view.startTurnButton->SetActive(sect.founded && !sect.turnInProgress);
    view.endTurnButton->SetActive(sect.founded && sect.turnInProgress);
    view.ShowFounded(sect.founded);
    view.reserveText->SetText(sect.founded ? ReserveText(sect) : "");
    view.turnText->SetText(sect.founded ? fmt::format("第{}回合\n宗令 {}/{}", sect.turnNumber, sect.actionPoints,
                                                      SectService::ActionPointsPerTurn(Configs()))
                                        : "宗门尚未建立");
}

void SectModeModule::ShowPage(int index) {
    Find<SectNodePopup>().Close();
    index = std::clamp(index, 0, Count(view.pages) - 1);
    for (int i = 0; i < Count(view.pages); ++i) view.pages[i]->SetActive(i == index);
    kit::SelectOnly(view.tabButtons, index);
    if (index == kWorldPage && !SectGuideService::Has(Game::State(), SectGuideService::kWorldOpened))
        Game::Change([](GameState& state) { SectGuideService::Mark(state, SectGuideService::kWorldOpened); });
    Refresh();
}

void SectModeModule::ShowMessage(std::string_view message) {
    // The rules' messages hold no markup of their own, but may quote the sect's name.
    const std::string text = kit::Verbatim(message);
    view.ShowMessage(text);
    if (!text.empty()) view.ShowMessageBand(true);
    if (!text.empty()) Toast(text.substr(0, text.find('\n')));
}

bool SectModeModule::MayEndTurn() {
    const Scene& scene = Scene::Current();
    if (std::exchange(lastEndTurnFrame, scene.FrameCount()) == scene.FrameCount()) return false;
    const auto warning = SectGuideService::EndTurnGuard(Sect(), Configs());
    const bool confirmed = warning.requiresConfirmation && scene.Time() <= endTurnConfirmUntil;
    endTurnConfirmUntil = 0;
    if (warning.text.empty() || confirmed) return true;
    if (warning.requiresConfirmation) endTurnConfirmUntil = scene.Time() + kConfirmSeconds;
    ShowMessage(warning.text);
    return false;
}

void SectModeModule::EndTurn() {
    if (!MayEndTurn()) return;
    const Outcome report = Game::Apply([](GameState& state) {
        Outcome ended = SectService::EndTurn(state, Game::Configs(), Configs(), GameClock::CurrentUtc());
        if (ended) SectGuideService::Mark(state, SectGuideService::kEndTurn);
        return ended;
    });
    ShowMessage(report.message);
    kit::Open(*turnReportPopup);
    turnReportText.Show(fmt::format("第{}回合战报\n\n{}", Sect().turnNumber - 1, report.message));
}
