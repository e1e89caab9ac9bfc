/*
 * Offers the player a response to each announced event or rival plan and commits the chosen one.
 * Nothing about the targets is stored: the card refresh and the button handler each derive the
 * list anew from the sect state, and a card's index is its only link to its target. The order of
 * that list must therefore stay the same for an unchanged state. Costs and effects come from the
 * conflict response service, first as a preview and then as a commit inside Mutate.
 */
#include "sect/screens/world/sect_response_popup.h"

#include "base/lists.h"
#include "sect/screens/world/sect_map_view.h"
#include "sect/world/sect_conflict_response_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectScreen;

namespace {

using namespace SectIntentType;

// The cards are built once and reused. Targets past the eighth get no card until earlier ones
// leave the list.
constexpr int kCardCount = 8;
// Intents of other types are left out of the target list, even when announced.
constexpr std::string_view kAnswerable[] = {kRaid, kSiege, kBlockade, kProbe, kExpand};

// Anything but "patrol" and "fortify" reads as the disrupting response, so a new response type
// needs its own branch here.
const char* ResponseName(std::string_view type) {
    return type == "patrol" ? "巡查" : type == "fortify" ? "增援驻防" : "扰乱路线";
}

// The reason is shown only for an invalid preview. Full effect is tested before partial, so it
// wins when both flags are set.
std::string Verdict(const SectConflictResponseService::ResponsePreview& preview) {
    if (!preview.valid) return "不可用：" + preview.reason;
    return fmt::format("应对战力 {} · {}", preview.responsePower,
                       preview.fullEffect      ? "预计可完全化解"
                       : preview.partialEffect ? "预计可部分削弱"
                                               : "当前战力不足，提交后可能无效");
}

}  // namespace

SectResponsePopup& SectResponsePopup::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("SectResponsePopup");
    const auto window = kit::Window(root, "预告应对", {1000, 1100});
    SectResponsePopup& self = root.Add<SectResponsePopup>();
    Node& list = kit::ScrollColumn(window.card->AddChild("ResponseScroll").Fill(kit::kWindowInsets)).Content();
    for (int i = 0; i < kCardCount; ++i) {
        Node& card = kit::Card(list.AddChild(fmt::format("ResponseCard{}", i)).SetHeight(250));
        // The initializers follow the field order of Card; reordering the fields means reordering
        // these too.
        self.cards.push_back(
            {card, kit::Icon(card.AddChild("Picture").Place(0.02f, 0.32f, 0.19f, 0.93f)),
             kit::Heading(card.AddChild("Target").Place(0.21f, 0.68f, 0.97f, 0.93f)),
             kit::Label(card.AddChild("Detail").Place(0.21f, 0.32f, 0.76f, 0.67f), "", 28, kit::kJadeInk, Align::Left),
             kit::Label(card.AddChild("Cost").Place(0.04f, 0.07f, 0.97f, 0.3f), "", 28, kit::kInk, Align::Left),
             kit::SecondaryButton(card.AddChild("Respond").Place(0.77f, 0.33f, 0.97f, 0.66f), "应对")});
        // The handler keeps the index and not a reference to the card, because the vector may move
        // its elements while it grows.
        self.cards.back().respond->OnClick([&self, i] { self.CommitWorldResponse(i); });
    }
    window.close->OnClick([&self] { self.SetActive(false); });
    return self;
}

// One announced event and one announced expansion give "patrol" at index 0 and "disrupt" at index
// 1. The other answerable intents are met with "fortify".
std::vector<SectResponsePopup::Target> SectResponsePopup::ResponseTargets() {
    std::vector<Target> targets;
    for (const SectNodeEventState& event : Sect().nodeEvents)
        if (event.Announced()) targets.push_back({"event", event.eventId, "patrol", event.nodeId});
    for (const SectFactionIntentState& intent : Sect().factionIntents) {
        if (intent.Announced() && Has(kAnswerable, intent.type))
            targets.push_back(
                {"intent", intent.intentId, intent.type == kExpand ? "disrupt" : "fortify", intent.targetNodeId});
    }
    return targets;
}

void SectResponsePopup::Open() { kit::Open(GetNode()); }

// With no targets the loop hides all the cards, then the first is shown again with the placeholder
// text before the popup closes itself.
void SectResponsePopup::Refresh() {
    const auto targets = ResponseTargets();
    for (int i = 0; i < kCardCount; ++i) {
        cards[i].node->SetActive(i < Count(targets));
        if (i < Count(targets)) RefreshCard(cards[i], targets[i]);
    }
    if (!targets.empty()) return;
    ShowNothingPending(cards[0]);
    SetActive(false);
}

void SectResponsePopup::ShowNothingPending(const Card& card) {
    card.node->SetActive(true);
    card.picture->SetPicture(kit::Picture("Kit/clear"));
    card.target->SetText("当前没有待处理预告");
    card.detail->SetText(
        "预告应对用于处理天下节点即将发生的袭扰、扩张或突发事件。出现预告后，可在这里消耗宗令与资源提前应对。");
    card.cost->SetText("暂无需要处理的事项");
    card.respond->SetInteractable(false);
}

// A target whose node has no row still gets a card: the picture is cleared, and the target's id is
// handed to NodeName as the fallback.
void SectResponsePopup::RefreshCard(const Card& card, const Target& target) {
    const SectState& sect = Sect();
    const auto preview = SectConflictResponseService::PreviewResponse(Game::State(), Game::Configs(), Configs(),
                                                                      target.kind, target.id, target.responseType);
    const SectNodeConfig* row = Configs().Node(target.nodeId);
    card.picture->SetPicture(kit::Picture(row ? SectMapView::NodePicture(*row) : "Kit/clear"));
    card.target->SetText(Configs().NodeName(target.nodeId, target.id) + " · " + ResponseName(target.responseType));
    card.detail->SetText(Verdict(preview));
    std::string cost = CostText("宗令", sect.actionPoints, preview.actionCost) + "　" +
                       CostText("灵粮", sect.supplies, preview.supplyCost);
    // Funds are mentioned only when the response costs some, while the button below checks them in
    // any case.
    if (preview.fundsCost > 0) cost += "　" + CostText("灵资", sect.funds, preview.fundsCost);
    card.cost->SetText(cost);
    card.respond->SetInteractable(preview.valid && sect.actionPoints >= preview.actionCost &&
                                  sect.supplies >= preview.supplyCost && sect.funds >= preview.fundsCost);
}

// The list is derived again at the click, and an index that no longer has a target is ignored.
// Target holds copies of the ids, so they stay readable while the commit changes the state.
void SectResponsePopup::CommitWorldResponse(int index) {
    const auto targets = ResponseTargets();
    const Target* target = At(targets, index);
    if (!target) return;
    const bool committed = Mutate([&](GameState& state) {
        return SectConflictResponseService::CommitResponse(state, Game::Configs(), Configs(), target->kind, target->id,
                                                           target->responseType);
    });
    // A refused commit leaves the popup open.
    if (committed) SetActive(false);
}
