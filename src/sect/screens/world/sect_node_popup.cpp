/*
 * Shows the card of the selected node and starts the action it offers. SelectNode stores the
 * choice in the game state and the card keeps no id of its own, so Refresh and the buttons look
 * the selection up each time. The supply tier belongs to the deployment popup, which Refresh asks
 * for it and which carries out or prepares the action.
 */
#include "sect/screens/world/sect_node_popup.h"

#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_world_map.h"
#include "sect/screens/world/sect_deployment_popup.h"
#include "sect/screens/world/sect_expedition_popup.h"
#include "sect/screens/world/sect_map_view.h"
#include "sect/screens/world/sect_node_action.h"
#include "sect/screens/world/sect_world_texts.h"
#include "sect/world/sect_supply_line_service.h"

using namespace SectScreen;

namespace {

std::string SupplyStatus(const SectWorldNodeState& node, int targetPower) {
    const int formationPower = SectService::ExpeditionPower(Game::State(), Game::Configs(), Configs());
    // A blockade is reported ahead of the connection, so a blockaded node never reads as connected
    // or cut off.
    const char* supply = SectWorldTexts::Blockaded(Sect(), node) ? "封锁中"
                         : node.supplyConnected                  ? "补给连通"
                                                                 : "补给中断";
    std::string text =
        fmt::format("威胁 {}　{}　守备 {}", SectWorldTexts::ThreatWord(targetPower, formationPower), supply,
                    SectSupplyLineService::NodeDefensePower(Game::State(), Game::Configs(), Configs(), node.id));
    // The percentages of yield and defence kept are added only for the player's own nodes.
    if (node.PlayerOwned())
        text += fmt::format("\n补给保留：产出 {}% · 守备 {}%", node.supplyYieldPercent, node.supplyDefensePercent);
    return text;
}

}  // namespace

SectNodePopup& SectNodePopup::Build(Node& page) {
    Node& root = page.AddChild("NodePopup").SetActive(false);
    SectNodePopup& self = root.Add<SectNodePopup>();
    Node& card = kit::Panel(root.AddChild("NodePopupCard").DockBottom(500));
    card.AddChild("Blocker").Add<Image>(kClear);
    self.title = kit::Heading(card.AddChild("NodePopupTitle").Place(0.05f, 0.8f, 0.66f, 0.94f));
    self.picture = kit::Icon(card.AddChild("Picture").Place(0.04f, 0.31f, 0.24f, 0.78f));
    self.nodeDetailText = kit::Body(card.AddChild("NodeDetail").Place(0.26f, 0.46f, 0.95f, 0.79f), "", Align::Left);
    self.supplyStatusText =
        kit::Label(card.AddChild("SupplyStatus").Place(0.26f, 0.29f, 0.95f, 0.46f), "", 28, kit::kJadeInk, Align::Left);
    self.nodeActionCostText =
        kit::Label(card.AddChild("NodeActionCost").Place(0.05f, 0.06f, 0.62f, 0.28f), "", 30, kit::kInk, Align::Left);
    // Built without a label, which Refresh supplies together with whether the button can be
    // pressed.
    self.nodeActionButton = kit::PrimaryButton(card.AddChild("NodeAction").Place(0.64f, 0.07f, 0.95f, 0.27f));
    self.garrisonEntryButton =
        kit::SecondaryButton(card.AddChild("GarrisonEntry").Place(0.68f, 0.79f, 0.86f, 0.95f), "驻守");
    // The handlers hold a reference to the popup, which works because the buttons sit beneath the
    // popup's own node.
    kit::CloseButton(card.AddChild("CloseNodePopup").PlaceAt(Anchor::TopRight, {-28, -24}, {84, 84})).OnClick([&self] {
        self.Close();
    });
    // Kept hidden: the action button leads to the deployment whenever a battle is possible.
    Button& deploy = card.AddChild("OpenDeployment").SetActive(false).Add<Button>();
    deploy.OnClick([] { Find<SectDeploymentPopup>().Open(); });
    self.nodeActionButton->OnClick([&self] { self.PrepareChallengeOrMove(); });
    // The selection is read at the moment of the click, so the one button serves whichever node is
    // shown.
    self.garrisonEntryButton->OnClick([] { Find<SectExpeditionPopup>().OpenGarrisonFormation(Sect().selectedNodeId); });
    return self;
}

void SectNodePopup::SelectNode(const std::string& nodeId) {
    Outcome selected;
    // Closing first also hides a deployment left open for the node selected before.
    Close();
    // The outcome is written from inside the change and read straight after it. If the selection
    // fails, the card stays hidden and the message is passed on all the same.
    Game::Change([&](GameState& state) { selected = SectService::SelectNode(state.sect, Configs(), nodeId); }, false);
    SetActive(selected.ok);
    ShowMessage(selected.message);
}

void SectNodePopup::Close() {
    SetActive(false);
    Find<SectDeploymentPopup>().SetActive(false);
}

// Works the deed out again at the click instead of remembering the one from Refresh, so it follows
// the current state.
void SectNodePopup::PrepareChallengeOrMove() {
    const SectNodeConfig* row = Configs().Node(Sect().selectedNodeId);
    const SectWorldNodeState* node = Sect().Node(Sect().selectedNodeId);
    // If the selection has no row or no state, the deed falls back to Move, and the deployment
    // popup handles the request.
    const SectNodeDeed deed = row && node ? DeedAt(Sect(), *row, *node) : SectNodeDeed::Move;
    SectDeploymentPopup& deployment = Find<SectDeploymentPopup>();
    // Marches and scouting go ahead at once. The three kinds of battle open the deployment first,
    // since their costs depend on the supply tier chosen there.
    if (deed == SectNodeDeed::Move || deed == SectNodeDeed::Scout)
        deployment.ChallengeOrMove();
    else
        deployment.Open();
}

void SectNodePopup::Refresh() {
    const SectState& sect = Sect();
    const SectNodeConfig* row = Configs().Node(sect.selectedNodeId);
    const SectWorldNodeState* node = sect.Node(sect.selectedNodeId);
    // A selection that can't be found closes the card before anything dereferences it.
    if (!row || !node) return Close();
    // Rating with the deployment popup's current tier keeps the costs on the card in line with the
    // ones shown there.
    const auto action = SectNodeAction::Rate(Game::State(), Game::Configs(), Configs(), *row, *node,
                                             Find<SectDeploymentPopup>().SupplyTier());
    title->SetText(SectWorldTexts::NodeTitle(Configs(), *row));
    picture->SetPicture(kit::Picture(SectMapView::NodePicture(*row)));
    nodeDetailText->SetText(SectWorldTexts::NodeDetail(sect, Configs(), *row, *node));
    supplyStatusText->SetText(SupplyStatus(*node, action.targetPower));
    // An obstacle takes the place of the costs. A refusal without one still shows them, for
    // example when resources are short.
    nodeActionCostText->SetText(action.obstacle.empty() ? SectDeploymentPopup::Costs(action) : action.obstacle);
    nodeActionButton->SetLabel(action.label);
    nodeActionButton->SetInteractable(action.enabled);
    // Offered only on the player's own nodes, as OpenGarrisonFormation does nothing elsewhere.
    garrisonEntryButton->SetActive(node->PlayerOwned());
}
