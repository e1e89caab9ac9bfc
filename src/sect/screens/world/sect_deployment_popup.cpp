/*
 * Prepares an action at the selected map node: it describes the enemy, takes a tactic and a supply
 * tier, then marches, scouts or fights, whichever DeedAt gives for the node. The tactic and tier
 * are kept as indexes in the popup, not in the game state. A battle begins in two steps, first a
 * session in the state and then the battle screen, and the session is cancelled if the screen does
 * not start. When the battle ends, its result is settled under the session id.
 */
#include "sect/screens/world/sect_deployment_popup.h"

#include "base/lists.h"
#include "battle_screen/battle_module.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/screens/world/sect_node_popup.h"
#include "sect/screens/world/sect_world_texts.h"
#include "sect/world/sect_battle_service.h"
#include "sect/world/sect_campaign_pacing.h"

using namespace SectScreen;
using SectWorldTexts::SignedPercent;

namespace {

using enum SectNodeDeed;

// An index here, and in the supply list below, is what the popup stores as the choice. Build makes
// four and three tabs to match and loops over these lists, so a new id also needs a new tab there.
constexpr std::string_view kTactics[] = {"steady", "raid", "break", "assault"};
constexpr std::string_view kSupplyTiers[] = {"none", "standard", "ample"};

// Faction and clearing battles have fixed headings whether or not the node was scouted; the other
// deeds show the recon summary if there is one.
std::string ReconInfo(const SectNodeConfig& row, SectNodeDeed deed) {
    const SectReconState* recon = SectBattleService::CurrentRecon(Sect(), row.id);
    std::string text = deed == FactionBattle    ? "敌阵情报 · 敌宗守军"
                       : deed == ClearingBattle ? "驻地清剿 · 清剿残敌，获取奖励"
                       : recon                  ? "敌阵情报 · 本回合稳定　" + recon->summary
                                                : "敌阵情报 · 尚未侦察";
    const int boost = SectRealmEnemyBoost::Percent(Game::State(), Configs(), row.regionIndex);
    // Pressure counts in faction battles alone. With a boost of 10 and a pressure of 5 the text
    // shows 15% and both parts; with both at zero the line is left out.
    const int pressure = deed == FactionBattle ? SectConquestPressure::Percent(Sect(), Configs()) : 0;
    if (boost > 0 || pressure > 0)
        text += fmt::format("\n敌阵属性 +{}%（境界 {}% · 敌宗戒备 {}%）", boost + pressure, boost, pressure);
    return text;
}

// cool means that the cooldown is over, and it matters here for clearing battles alone.
std::string EnemyText(std::string_view nodeId, SectNodeDeed deed, bool cool) {
    if (deed == FactionBattle) return "挑战时按敌宗实力生成稳定五人守军。";
    if (deed == ClearingBattle) {
        return cool ? "清剿残敌，获取奖励。\n由驻守编队出战，消耗宗令与灵粮，不重复领取首次占领奖励。"
                    : "该驻地仍在清剿冷却中，请稍后再来。";
    }
    const SectReconState* recon = SectBattleService::CurrentRecon(Sect(), nodeId);
    if (!recon) return "完成侦察后，将在此显示五名敌人的站位、职责、五行与技能。";
    // The details are completed on a copy, since drawing the text is not a change to the held
    // recon.
    SectReconState detailed = *recon;
    SectBattleService::EnsureReconDetails(detailed, Game::Configs(), Configs());
    return SectWorldTexts::FormatEnemyFormation(detailed.enemyDetails);
}

// Called when the battle screen reports a result. It needs just the session id and the result, so
// it does not depend on the popup still being open.
void CompleteSectBattle(const std::string& sessionId, bool win) {
    const Outcome settled = Game::Apply(
        [&](GameState& state) { return SectBattleService::Resolve(state.sect, Configs(), sessionId, win); });
    if (settled) ShowMessage(settled.message);
}

}  // namespace

SectDeploymentPopup& SectDeploymentPopup::Build(Node& page) {
    Node& root = page.AddChild("NodeDeploymentPopup");
    const auto window = kit::Window(root, "出战准备", {1000, 1190});
    // The window is the world page's, but its shade covers the whole screen, bars and all, as the sect's other windows
    // do; its card stays in the middle of the page.
    root.Fill(Insets::All(-kScreenSize.y));
    SectDeploymentPopup& self = root.Add<SectDeploymentPopup>();
    Node& controls = window.card->AddChild("SectBattleControls").Fill(kit::kWindowInsets);
    self.reconInfoText = kit::Label(controls.AddChild("ReconInfo").DockTop(110), "", 28, kit::kGoldInk, Align::Left);
    // The well is a backdrop 390 high from 116, and the scroll area sits 14 inside it at top and
    // bottom: 130 to 492 within 116 to 506.
    kit::Well(controls.AddChild("Enemies").DockTop(390, {.top = 116}));
    self.enemyFormation =
        kit::ScrollingBody(controls.AddChild("EnemyScroll").DockTop(362, {.left = 14, .right = 14, .top = 130}));
    self.enemyFormation.text->GetNode().SetName("EnemyFormation");
    self.enemyFormation.text->SetFontSize(30);
    // Labels start empty because RefreshChoices fills them from the configs.
    self.tacticButtons = kit::TabRow(controls.AddChild("Tactics").DockTop(kit::kTabHeight, {.top = 520}),
                                     {"", "", "", ""}, {}, "Tactic");
    self.tacticInfoText = kit::Label(controls.AddChild("TacticInfo").DockTop(84, {.top = 616}), "", 28);
    self.supplyButtons =
        kit::TabRow(controls.AddChild("Supplies").DockTop(kit::kTabHeight, {.top = 708}), {"", "", ""}, {}, "Supply");
    self.supplyInfoText = kit::Label(controls.AddChild("SupplyInfo").DockTop(120, {.top = 804}), "", 28);
    self.battleCostText = kit::Label(controls.AddChild("BattleCost").DockBottom(kit::kButtonHeight, {.right = 320}), "",
                                     30, kit::kInk, Align::Left);
    self.nodeConfirmButton = kit::PrimaryButton(
        controls.AddChild("ConfirmBattle").PlaceAt(Anchor::BottomRight, {}, {310, kit::kButtonHeight}));

    for (int i = 0; i < Count(kTactics); ++i)
        self.tacticButtons[i]->OnClick([&self, i] { self.Choose(self.tactic, i, SectGuideService::kTactic); });
    for (int i = 0; i < Count(kSupplyTiers); ++i)
        self.supplyButtons[i]->OnClick([&self, i] { self.Choose(self.supply, i, SectGuideService::kSupply); });
    self.nodeConfirmButton->OnClick([&self] { self.ChallengeOrMove(); });
    window.close->OnClick([&self] { self.SetActive(false); });
    return self;
}

std::string SectDeploymentPopup::Costs(const SectNodeAction& action) {
    return CostText("灵粮", Sect().supplies, action.supplyCost) + "　" +
           CostText("宗令", Sect().actionPoints, action.actionCost);
}

void SectDeploymentPopup::Open() { kit::Open(GetNode()); }

std::string_view SectDeploymentPopup::SupplyTier() const { return kSupplyTiers[supply]; }

// choice refers to the popup's own tactic or supply field, so one method serves both rows of tabs.
// The guide step is marked the first time only. After that a choice causes no state change, which
// is why both popups are redrawn by hand here.
void SectDeploymentPopup::Choose(int& choice, int index, std::string_view guideAction) {
    choice = index;
    if (!SectGuideService::Has(Game::State(), guideAction))
        Game::Change([&](GameState& state) { SectGuideService::Mark(state, guideAction); });
    Refresh();
    Find<SectNodePopup>().Refresh();
}

void SectDeploymentPopup::ChallengeOrMove() {
    // The id is copied because the actions below alter the state it comes from.
    const std::string nodeId = Sect().selectedNodeId;
    const SectNodeConfig* row = Configs().Node(nodeId);
    const SectWorldNodeState* node = Sect().Node(nodeId);
    if (!row || !node) return ShowMessage("当前节点不可挑战。");
    const auto march = [&](GameState& state) {
        return SectService::MoveOrClaim(state, Game::Configs(), Configs(), nodeId);
    };
    const auto scout = [&](GameState& state) {
        return SectBattleService::Scout(state.sect, Game::Configs(), Configs(), nodeId);
    };
    // The deed is worked out again at the click, so it follows the present state and not what was
    // last drawn. A successful march closes the node popup, while a successful scouting opens this
    // window to show what was found.
    switch (DeedAt(Sect(), *row, *node)) {
        case Move:
            if (Mutate(march)) Find<SectNodePopup>().Close();
            return;
        case Scout:
            if (Mutate(scout, SectGuideService::kScout)) Open();
            return;
        case NeutralBattle:
        case ClearingBattle: return BeginBattle(nodeId, false);
        case FactionBattle: {
            // A faction battle is previewed with the chosen supply tier first, so a refusal shows
            // its reason before a session is begun.
            const auto preview = SectBattleService::ConflictPreview(Sect(), Configs(), nodeId, SupplyTier());
            return preview.canBegin ? BeginBattle(nodeId, true) : ShowMessage(preview.reason);
        }
    }
}

void SectDeploymentPopup::BeginBattle(const std::string& nodeId, bool factionBattle) {
    const auto begin = factionBattle ? SectBattleService::BeginFactionConflict : SectBattleService::Begin;
    // Declared outside the lambda so that the outcome, encounter and session id survive the state
    // change and can be used below.
    SectBattleService::BegunBattle begun;
    Game::Change([&](GameState& state) {
        begun = begin(state, Game::Configs(), Configs(), nodeId, kTactics[tactic], SupplyTier());
    });
    if (!begun.outcome) return ShowMessage(begun.outcome.message);

    BattleModule* battle = BattleModule::Find();
    // The id is copied into the callback because begun is local and the battle ends after this
    // method has returned.
    const auto complete = [id = begun.sessionId](bool win, const EncounterConfig&) { CompleteSectBattle(id, win); };
    // Only the result is moved out of begun; the outcome and session id are still read afterwards.
    // A null module skips the start and leads to the cancellation.
    if (battle && battle->StartBattle(begun.encounter, std::move(begun.result), complete)) {
        Game::Change([](GameState& state) { SectGuideService::Mark(state, SectGuideService::kChallenge); });
        Find<SectNodePopup>().Close();
        return ShowMessage(begun.outcome.message);
    }
    // The session is already in the state by now, so it has to be withdrawn when no battle screen
    // took it over. If that fails too, a fixed text for the kind of battle is shown.
    const Outcome cancelled = Game::Apply(
        [&](GameState& state) { return SectBattleService::CancelInterrupted(state.sect, begun.sessionId); });
    ShowMessage(cancelled ? cancelled.message : factionBattle ? "敌宗冲突启动失败。" : "宗门战斗启动失败。");
}

void SectDeploymentPopup::Refresh() {
    const SectState& sect = Sect();
    const SectNodeConfig* row = Configs().Node(sect.selectedNodeId);
    const SectWorldNodeState* node = sect.Node(sect.selectedNodeId);
    // Without a valid selected node there is nothing to prepare, so the popup hides itself.
    if (!row || !node) return SetActive(false);
    const SectNodeDeed deed = DeedAt(sect, *row, *node);
    // The turn named by the cooldown already counts as free: with a value of 8, turn 7 is too
    // early and turn 8 is not.
    const bool cool = sect.turnNumber >= node->battleCooldownUntilTurn;
    // The deeds left over are the three battle cases handled in ChallengeOrMove.
    const bool battle = deed != Move && deed != Scout;
    reconInfoText->SetText(ReconInfo(*row, deed));
    enemyFormation.text->SetText(EnemyText(row->id, deed, cool) + "\n" +
                                 SectBattleService::TacticCounterPreview(Configs(), sect, row->id, kTactics[tactic]));
    nodeConfirmButton->SetLabel(battle ? "确认出战" : "先侦察");
    RefreshChoices(battle && cool);
    battleCostText->SetText(battle && cool ? Costs(SectNodeAction::Rate(Game::State(), Game::Configs(), Configs(), *row,
                                                                        *node, SupplyTier()))
                                           : "完成侦察后显示挑战总消耗");
}

void SectDeploymentPopup::RefreshChoices(bool enabled) {
    // A tactic or tier without a config row shows its id as the label.
    const auto show = [enabled](Button& button, const auto* row, std::string_view id) {
        button.SetLabel(row ? row->name : id);
        button.SetInteractable(enabled);
    };
    for (int i = 0; i < Count(kTactics); ++i) show(*tacticButtons[i], Configs().Tactic(kTactics[i]), kTactics[i]);
    for (int i = 0; i < Count(kSupplyTiers); ++i)
        show(*supplyButtons[i], Configs().Supply(kSupplyTiers[i]), kSupplyTiers[i]);
    kit::SelectOnly(tacticButtons, tactic);
    kit::SelectOnly(supplyButtons, supply);

    const SectTacticConfig* plan = Configs().Tactic(kTactics[tactic]);
    tacticInfoText->SetText(
        plan ? fmt::format("战术：{}\n攻 {} 防 {} 速 {}", plan->name, SignedPercent(plan->allyAttackPercent),
                           SignedPercent(plan->allyDefensePercent), SignedPercent(plan->allySpeedPercent))
             : "当前战术：未选择");
    const SectSupplyConfig* tier = Configs().Supply(SupplyTier());
    // The plus flag writes the sign of gains as well: 5 becomes +5, -10 stays -10 and 0 becomes
    // +0.
    supplyInfoText->SetText(tier ? fmt::format("补给：{} · 额外灵粮 {}\n生命 {:+}% 速度 {:+}%\n减伤 {:+}%", tier->name,
                                               tier->extraCost, tier->maxHpPercent, tier->speedBonus,
                                               tier->damageTakenPercent)
                                 : "当前补给：未选择");
}
