/*
 * Lays out the world page and keeps its summaries in step with the sect state. Build creates the
 * map, the bars and the popups, and the handlers look the popups up with Find when they are
 * clicked. Refresh only rewrites texts and button states, so it relies on Build having set the
 * widget references. The node and deployment popups belong to this page, while the other three are
 * given the sect root as parent.
 */
#include "sect/screens/world/sect_world_page.h"

#include "base/lists.h"
#include "sect/rules/sect_formations.h"
#include "sect/screens/world/sect_deployment_popup.h"
#include "sect/screens/world/sect_disposition_popup.h"
#include "sect/screens/world/sect_expedition_popup.h"
#include "sect/screens/world/sect_map_view.h"
#include "sect/screens/world/sect_node_popup.h"
#include "sect/screens/world/sect_response_popup.h"
#include "sect/screens/world/sect_world_texts.h"

using namespace SectScreen;

namespace {

// The map's insets come from these heights: 92 above and 100 + 116 = 216 below. Changing one moves
// the map's edge along with the bar.
constexpr float kBarHeight = 92;
constexpr float kRailHeight = 100;
constexpr float kInfoHeight = 116;

// Describes the active formation in two lines, plus a third when a member is not fit.
std::string FormationSummary() {
    const SectFormationState& formation = SectService::ActiveFormation(Sect());
    const auto members = SectService::ExpeditionMembers(Game::State(), Game::Configs(), Configs());
    const int ready = CountIf(members, &SectMemberView::Fit);
    // Retreating outranks reorganizing, and both hide the count. Otherwise five members of whom
    // three are fit read "可战 3/5".
    const std::string status = formation.Retreating()     ? "败退中"
                               : formation.Reorganizing() ? "整编中，下回合生效"
                                                          : fmt::format("可战 {}/{}", ready, members.size());
    std::string text = fmt::format("{} · {}/5 · 战力 {}\n驻守 {} · {}", formation.name, members.size(),
                                   SectService::ExpeditionPower(Game::State(), Game::Configs(), Configs()),
                                   Configs().NodeName(formation.nodeId, "青岚山门"), status);
    // This does not depend on the status above, so a retreating formation also gets its reasons
    // listed.
    if (ready < Count(members)) {
        text += "\n" + SectService::FormationUnavailableSummary(Game::State(), Game::Configs(), Configs(),
                                                                Sect().activeFormationIndex);
    }
    return text;
}

}  // namespace

SectWorldPage& SectWorldPage::Build(Node& page, Node& sectRoot) {
    SectWorldPage& self = page.Add<SectWorldPage>();
    kit::Backdrop(page, "sect_map");
    // The node popup is built after the map, so the callback must find it at the tap and not
    // capture it here.
    SectMapView::Build(page.AddChild("MapViewport").Fill({.bottom = kRailHeight + kInfoHeight, .top = kBarHeight}),
                       [](const std::string& nodeId) { Find<SectNodePopup>().SelectNode(nodeId); });
    self.BuildStrategicBar(page);
    self.BuildFormationRail(page);
    SectNodePopup::Build(page);
    SectDeploymentPopup::Build(page);
    SectDispositionPopup::Build(sectRoot);
    SectResponsePopup::Build(sectRoot);
    SectExpeditionPopup::Build(sectRoot);
    return self;
}

void SectWorldPage::BuildStrategicBar(Node& page) {
    Node& bar = kit::DarkCard(page.AddChild("StrategicBar").DockTop(kBarHeight));
    supplySummaryText =
        kit::Label(bar.AddChild("SupplySummary").Place(0.03f, 0.1f, 0.5f, 0.9f), "", 30, kit::kIvory, Align::Left);
    forecastEntryButton =
        kit::DangerButton(page.AddChild("ForecastEntry").PlaceAt(Anchor::TopRight, {-16, -8}, {330, 76}));
    forecastEntryButton->OnClick([] { Find<SectResponsePopup>().Open(); });
    // The forecast button takes 330 from an offset of 16, which ends at 346; the offset of 354
    // leaves a gap of 8 between the two.
    pendingDispositionButton = kit::PrimaryButton(
        page.AddChild("PendingDisposition").PlaceAt(Anchor::TopRight, {-354, -8}, {180, 76}), "待处置");
    pendingDispositionButton->OnClick([] { Find<SectDispositionPopup>().Refresh(); });
}

void SectWorldPage::BuildFormationRail(Node& page) {
    Node& info = kit::Card(page.AddChild("FormationInfoPanel").DockBottom(kInfoHeight));
    worldFormationSummaryText =
        kit::Label(info.AddChild("WorldFormationSummary").Fill(Insets::Symmetric(28, 8)), "", 30);
    // The rail is docked above the info panel, hence the bottom inset of that panel's height.
    Node& rail = kit::DarkCard(page.AddChild("FormationRail").DockBottom(kRailHeight, {.bottom = kInfoHeight}));
    worldFormationButtons = kit::TabRow(rail, {"一队", "二队", "三队", "四队", "五队"},
                                        {.left = 12, .right = 230, .top = 4}, "WorldFormation");
    // The index is captured by value, as the loop variable is gone by the time of a click. It is
    // also the formation index that Refresh highlights.
    for (int i = 0; i < Count(worldFormationButtons); ++i)
        worldFormationButtons[i]->OnClick([i] { SectExpeditionPopup::SelectFormation(i); });
    kit::SecondaryButton(rail.AddChild("ExpeditionTeamButton").PlaceAt(Anchor::Right, {-16, 0}, {200, 84}), "编队")
        .OnClick([] { Find<SectExpeditionPopup>().OpenExpedition(); });
}

// The names must match the nodes under this page, since the result of Find is used without a
// check.
void SectWorldPage::OnDisable() {
    for (const char* popup : {"NodePopup", "NodeDeploymentPopup"}) GetNode().Find(popup)->SetActive(false);
}

void SectWorldPage::Refresh() {
    const SectState& sect = Sect();
    // A camp without a node state gives null, which reads as not connected.
    const SectWorldNodeState* camp = sect.Node(SectService::ActiveFormation(sect).nodeId);
    supplySummaryText->SetText(fmt::format("补给线：{}　前线 {}处", camp && camp->supplyConnected ? "已连通" : "未连通",
                                           SectWorldTexts::FrontierRouteCount(sect, Configs())));
    worldFormationSummaryText->SetText(FormationSummary());
    kit::SelectOnly(worldFormationButtons, sect.activeFormationIndex);
    // The same list fills the response popup's cards, so both follow one rule. The number can
    // exceed the cards, which stop at eight. At zero the button is hidden.
    const int forecasts = Count(SectResponsePopup::ResponseTargets());
    forecastEntryButton->SetLabel(fmt::format("天下动向 · {}", forecasts));
    forecastEntryButton->SetActive(forecasts > 0);
    pendingDispositionButton->SetActive(sect.sectBattleSession.postBattlePending);
}
