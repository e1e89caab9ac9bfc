/*
 * Edits formations of five seats in one popup with two uses: the sect's expedition formations,
 * switched by tabs, and the garrison of a single node. Opening it for a garrison stores the node
 * id and opening it for an expedition clears it, and the editing methods ask EditsGarrison which
 * service to call. A click on a seat opens the member selector, whose callback puts the chosen
 * member into that seat. Refresh redraws seats and texts from the sect state and closes the popup
 * if the formation is gone.
 */
#include "sect/screens/world/sect_expedition_popup.h"

#include "base/lists.h"
#include "battle/battle_synergy_service.h"
#include "battle/unit_power.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "core/tables/game_configs.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/screens/sect_member_selector.h"
#include "sect/screens/world/sect_node_popup.h"
#include "sect/world/sect_battle_service.h"
#include "sect/world/sect_garrison_service.h"

using namespace SectScreen;

namespace {

constexpr int kSeatCount = 5;
// Seats 0 to 2 are drawn in the front line and seats 3 and 4 behind them.
constexpr int kFrontSeats = 3;
constexpr Vec2 kSeatSize{288, 400};

// Empty for a free seat, which is answered without a lookup.
std::optional<SectMemberView> MemberOf(const SectExpeditionMemberState& seat) {
    if (seat.Free()) return std::nullopt;
    return SectService::Member(Game::State(), Game::Configs(), Configs(), seat.memberKind, seat.memberId);
}

// The first seat has a row of its own that the player can toggle; the others follow their
// position, so 1 and 2 are front and 3 and 4 are back. While the formation reorganizes, the
// pending row is shown and not the one still in force.
std::string RowOf(const SectFormationState& formation, int seat) {
    if (seat == 0) return formation.Reorganizing() ? formation.pendingFirstSlotBattleRow : formation.firstSlotBattleRow;
    return seat < kFrontSeats ? "前排" : "后排";
}

// The state of the whole formation outranks that of the member: a fit member of a retreating
// formation is shown as retreating, and in the warning colour.
std::string SeatText(const SectFormationState& formation, const SectMemberView& member, std::string_view row) {
    const std::string status = formation.Reorganizing() ? "等待整编"
                               : formation.Retreating() ? "败退中"
                                                        : SectService::MemberCombatStatus(&member);
    const bool ready = member.Fit() && !formation.Reorganizing() && !formation.Retreating();
    return fmt::format("<color=#{}>{}</color> · {}\n{}　<color=#D69B16>战力 {}</color>\n<color={}>{}</color>",
                       SectMemberCardView::QualityHex(member.detail), member.name, row, member.type, member.power,
                       ready ? "#BFE8B8" : "#FF9E80", status);
}

std::string ExpeditionSummary(const SectFormationState& formation, int count) {
    const std::string head = fmt::format("{}　{}/5", formation.name, count);
    const std::string node = Configs().NodeName(formation.nodeId, "青岚山门");
    // Reorganizing is tested before retreating, and both return before the power is worked out, so
    // a fighting strength is given just for a formation in its normal state.
    if (formation.Reorganizing()) return head + "　待生效阵容\n整编中，下回合生效 · 驻守 " + node;
    if (formation.Retreating())
        return head + "\n败退中 · 下回合抵达" + Configs().NodeName(formation.retreatTargetNodeId, "安全节点");
    const auto members = SectService::ExpeditionMembers(Game::State(), Game::Configs(), Configs());
    // The head counts filled seats and this line counts fit members, so four seated with one unfit
    // read 4/5 and 3/5.
    return fmt::format("{}　可战战力 {}\n可战 {}/5　驻守 {}", head,
                       SectService::ExpeditionPower(Game::State(), Game::Configs(), Configs()),
                       CountIf(members, &SectMemberView::Fit), node);
}

// Works from the seats passed in and not from the active formation, so the caller decides who
// counts. RefreshGarrisonTexts relies on this to leave out unfit guards.
std::string ExpeditionSynergyDescription(const SectSeats& seats) {
    using namespace FellowProgressionService;
    const auto ids = SectBattleService::FormationIds(seats);
    const auto bonds = ActiveFormationBonds(ids, Game::Configs());
    std::string text = fmt::format("阵势｜{}\n阵缘｜{}",
                                   BattleSynergyService::Evaluate(Game::State(), Game::Configs(), ids).description,
                                   bonds.empty() ? "暂无激活" : fmt::format("{}组生效", bonds.size()));
    for (const auto* bond : bonds) text += fmt::format("\n  {}：{}", bond->name, bond->description);
    return fmt::format("{}\n共鸣｜{}\n{}", text, FormationBondResonanceName(Count(bonds)),
                       FormationBondResonanceDescription(ids, Game::Configs()));
}

}  // namespace

SectExpeditionPopup& SectExpeditionPopup::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("ExpeditionPopup");
    const auto window = kit::Window(root, "", {1000, 1500});
    Node& card = *window.card;
    SectExpeditionPopup& self = root.Add<SectExpeditionPopup>();
    self.title = window.title;
    self.formationTabs =
        kit::TabRow(card, {"一队", "二队", "三队", "四队", "五队"}, {.left = 52, .right = 52, .top = 92}, "Formation");
    for (int i = 0; i < Count(self.formationTabs); ++i) self.formationTabs[i]->OnClick([i] { SelectFormation(i); });
    self.summaryText = kit::Label(card.AddChild("Summary").DockTop(100, {.left = 52, .right = 52, .top = 190}));
    for (int i = 0; i < kSeatCount; ++i) self.BuildSeat(card, i);
    // The button is a child of the first seat's card, so the seats must be built before this
    // lookup, whose result is used at once.
    self.firstSlotRowButton =
        kit::SmallButton(card.Find("Slot0")->AddChild("FirstSlotRow").PlaceAt(Anchor::TopLeft, {6, -6}, {116, 64}));
    self.firstSlotRowButton->OnClick([&self] { self.ToggleExpeditionFirstSlotRow(); });
    // The well spans 56 to 366 from the bottom and the scroll area 70 to 352, which leaves a
    // margin of 14 above and below the text.
    kit::Well(card.AddChild("Synergies").DockBottom(310, {.left = 52, .bottom = 56, .right = 52}));
    Node& synergyFrame = card.AddChild("SynergyScroll").DockBottom(282, {.left = 66, .bottom = 70, .right = 66});
    ScrollView& synergyScroll = kit::ScrollColumn(synergyFrame.AddChild("Viewport"), 0);
    self.synergy = {.text = kit::Body(synergyScroll.Content().AddChild("Synergy")), .scroll = synergyScroll};
    self.synergy.text->SetFontSize(28);
    window.close->OnClick([&self] { self.CloseExpedition(); });
    return self;
}

void SectExpeditionPopup::BuildSeat(Node& card, int index) {
    const bool front = index < kFrontSeats;
    // Columns are centred on the window: the front seats get -1, 0 and 1, the back seats -0.5 and
    // 0.5. The back line lies one seat height and one gap lower.
    const float column = static_cast<float>(index) - (front ? 1.0f : 3.5f);
    const Vec2 offset{column * (kSeatSize.x + kit::kGap), -298 - (front ? 0 : kSeatSize.y + kit::kGap)};
    Node& slot = kit::DarkCard(card.AddChild(fmt::format("Slot{}", index)).PlaceAt(Anchor::Top, offset, kSeatSize));
    Seat seat;
    seat.button = slot.Add<Button>([this, index] { OpenFormationMemberSelector(index); });
    seat.portrait = kit::Icon(slot.AddChild("Portrait").Place(0.045f, 0.34f, 0.955f, 0.955f));
    // Portrait and vacancy mark share the same area of the card; RefreshSeat shows one or the
    // other.
    seat.vacancy = slot.AddChild("Vacancy").Place(0.2f, 0.42f, 0.8f, 0.88f).SetAlpha(0.35f);
    kit::Icon(*seat.vacancy, "Art/SectRelease/nav_members");
    seat.label = kit::Label(slot.AddChild("Label").Place(0.04f, 0.03f, 0.96f, 0.33f), "", 28, kWhite);
    seat.remove = kit::IconButton(slot.AddChild("Remove").PlaceAt(Anchor::TopRight, {-4, -4}, {68, 68}), "Icons/close");
    seat.remove->OnClick([this, index] { RemoveExpeditionMember(index); });
    // Seats are appended in index order, and RefreshSeat relies on that when it reads seats by
    // index.
    seats.push_back(seat);
}

void SectExpeditionPopup::SelectFormation(int index) {
    Find<SectNodePopup>().Close();
    Game::Change([index](GameState& state) { SectService::SelectFormation(state.sect, index); }, false);
}

void SectExpeditionPopup::OpenExpedition() {
    // Cleared before the window opens, so that a node left from garrison editing cannot steer the
    // expedition view.
    garrisonFormationNodeId.clear();
    kit::Open(GetNode());
}

void SectExpeditionPopup::OpenGarrisonFormation(const std::string& nodeId) {
    // A node without a garrison formation opens nothing and leaves the current mode alone.
    if (!SectGarrisonService::Formation(Sect(), nodeId)) return;
    garrisonFormationNodeId = nodeId;
    kit::Open(GetNode());
}

// The member selector is hidden as well, because its callback would still fill a seat of a
// formation that is no longer on screen. Either the parent or the selector may be absent.
void SectExpeditionPopup::CloseExpedition() {
    const Node* sectRoot = GetNode().Parent();
    if (auto* selector = sectRoot ? sectRoot->FirstBelow<SectMemberSelector>() : nullptr) selector->SetActive(false);
    SetActive(false);
    garrisonFormationNodeId.clear();
}

// Expedition seats are not locked here. A garrison can be changed only during a turn and with no
// battle decision pending.
bool SectExpeditionPopup::Editable() const {
    return !EditsGarrison() || (Sect().turnInProgress && !SectBattleService::HasPendingDecision(Sect()));
}

void SectExpeditionPopup::OpenFormationMemberSelector(int index) {
    const auto enlist = [index](const std::string& kind, const std::string& id) {
        Mutate(
            [&](GameState& state) {
                return SectService::SetExpeditionMember(state, Game::Configs(), Configs(), index, kind, id);
            },
            SectGuideService::kFormation);
    };
    // The node id is copied into the callback, since closing the popup clears the field while the
    // callback may still be held by the selector.
    const auto post = [index, nodeId = garrisonFormationNodeId](const std::string& kind, const std::string& id) {
        Mutate([&](GameState& state) {
            return SectGarrisonService::Assign(state, Game::Configs(), Configs(), nodeId, index, kind, id);
        });
    };
    SectMemberSelector& selector = Find<SectMemberSelector>();
    if (EditsGarrison())
        selector.Open(
            {.title = "选择驻守门人", .chosen = post, .hint = "点击门人即可完成选择", .selectsMember = false});
    else
        selector.Open({.title = "选择编队成员", .chosen = enlist, .offersLeader = true});
}

void SectExpeditionPopup::RemoveExpeditionMember(int index) {
    Mutate([&](GameState& state) {
        return EditsGarrison() ? SectGarrisonService::Remove(state.sect, garrisonFormationNodeId, index)
                               : SectService::ClearExpeditionMember(state.sect, Configs(), index);
    });
}

void SectExpeditionPopup::ToggleExpeditionFirstSlotRow() {
    Mutate([&](GameState& state) {
        return EditsGarrison() ? SectGarrisonService::ToggleFirstSlotRow(state.sect, garrisonFormationNodeId)
                               : SectService::ToggleFirstSlotRow(state.sect, Configs());
    });
}

void SectExpeditionPopup::Refresh() {
    const auto formation = EditsGarrison() ? SectGarrisonService::Formation(Sect(), garrisonFormationNodeId)
                                           : SectService::ActiveFormation(Sect());
    // Closes the popup when the formation shown no longer exists, for example when the node has
    // lost its garrison.
    if (!formation) return SetActive(false);
    // RefreshSeat reads its seats through the same call, so the count, the row button and the
    // cards agree.
    const SectSeats& edited = SectService::EditedSeats(*formation);
    title->SetText(EditsGarrison() ? "驻点守备" : "编队");
    for (const auto& tab : formationTabs) tab->SetActive(!EditsGarrison());
    kit::SelectOnly(formationTabs, Sect().activeFormationIndex);
    int count = 0;
    // RefreshSeat draws the seat and also reports whether it is filled, so this loop must run over
    // all five.
    for (int i = 0; i < kSeatCount; ++i) count += RefreshSeat(*formation, i) ? 1 : 0;
    // An empty list is ruled out before its front is read. With nobody in the first seat there is
    // no row to toggle.
    firstSlotRowButton->SetActive(!edited.empty() && !edited.front().Free());
    firstSlotRowButton->SetInteractable(Editable());
    firstSlotRowButton->SetLabel(RowOf(*formation, 0));
    // The garrison has its own texts, so the expedition summary and synergies below are skipped.
    if (EditsGarrison()) return RefreshGarrisonTexts(edited, count);
    summaryText->SetText(ExpeditionSummary(*formation, count));
    synergy.text->SetText(ExpeditionSynergyDescription(edited));
}

bool SectExpeditionPopup::RefreshSeat(const SectFormationState& formation, int index) {
    // A formation may hold fewer than five entries; a missing one is drawn like a free seat.
    const auto* held = At(SectService::EditedSeats(formation), index);
    const auto member = held ? MemberOf(*held) : std::nullopt;
    const std::string row = RowOf(formation, index);
    const Seat& seat = seats[index];
    seat.label->SetText(member ? SeatText(formation, *member, row) : row + " · 空位\n点击卡牌选择");
    if (member) seat.portrait->SetSprite(SectMemberCardView::Portrait(*member));
    seat.portrait->SetActive(member.has_value());
    seat.vacancy->SetActive(!member);
    seat.remove->SetActive(member.has_value());
    seat.remove->SetInteractable(Editable());
    // A filled garrison seat cannot be clicked, so its guard has to be removed before another is
    // chosen. In an expedition a filled seat can be clicked to pick a replacement.
    seat.button->SetInteractable(Editable() && !(EditsGarrison() && member));
    return member.has_value();
}

// Takes the seats by value because unfit guards are blanked for the synergy text. They are blanked
// and not erased, so the others keep their seat numbers. With five guards and one unfit, count is
// 5 and able is 4.
void SectExpeditionPopup::RefreshGarrisonTexts(SectSeats guards, int count) {
    int able = 0;
    for (SectExpeditionMemberState& guard : guards) {
        const auto member = MemberOf(guard);
        if (member && member->Fit())
            ++able;
        else
            guard = {};
    }
    const std::string& nodeId = garrisonFormationNodeId;
    // The power is reckoned from the node's own garrison through BuildAllies, not from the list
    // thinned out above.
    const int power = AutoBattleEngine::TotalPower(
        SectGarrisonService::BuildAllies(Game::State(), Game::Configs(), Configs(), nodeId));
    summaryText->SetText(fmt::format(
        "{} · 驻点守备 {}/5\n可战 {}/5 · 战力 {} · 产出 +{}%", Configs().NodeName(nodeId, "青岚山门"), count, able,
        power, SectGarrisonService::YieldBonusPercent(Game::State(), Game::Configs(), Configs(), nodeId)));
    std::string text = ExpeditionSynergyDescription(guards) +
                       "\n敌袭自动应战；养伤不参战、不增产。\n撤回后休整1回合；更换成员需先撤回。";
    // Editing is barred for one of two reasons, so if a turn is in progress the cause must be a
    // pending battle decision; otherwise the turn has not been opened.
    if (!Editable()) text += Sect().turnInProgress ? "\n请先完成战斗及战后处置。" : "\n开启宗门回合后可调整驻守。";
    synergy.text->SetText(text);
}
