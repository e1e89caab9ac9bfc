#include "battle_screen/battle_result_layout.h"

#include "ui/kit/kit.h"

namespace {

constexpr Vec2 kCardSize{960, 1340};
constexpr float kSide = 56;
constexpr int kLootSlots = 6;
constexpr float kLootSize = 124;
/// The rewards give way to a long tip, down to this.
constexpr float kSmallestWell = 210;
constexpr float kLargestWell = 420;
constexpr float kBodyHeight = 616;
constexpr float kTipMargin = 28;
/// A result that brought nothing keeps only a heading and its remark: the well shrinks to them, and the card with it.
constexpr float kBriefWell = 170;
constexpr float kEmptyMark = 230;
constexpr float kEmptyMarkMargin = 30;
constexpr Vec2 kCardCentre{0, -80};
constexpr float kBodyTop = 544;

Node& Strip(Node& card, std::string_view name, float top, float height) {
    return card.AddChild(name).DockTop(height, {.left = kSide, .right = kSide, .top = top});
}

void AddStats(Node& grid, BattleResultView& view) {
    grid.Add<GridLayout>(GridOptions{.columns = 4, .cell = {0, 112}, .spacing = {10, 10}});
    for (size_t i = 0; i < view.stats.size(); ++i) {
        Node& cell = kit::Card(grid.AddChild(fmt::format("Stat{}", i)));
        view.stats[i] = {kit::Label(cell.AddChild("Label").DockTop(44, {8, 0, 8, 10}), "", 30, kit::kFadedInk),
                         kit::Label(cell.AddChild("Value").DockBottom(50, {14, 10, 14, 0}), "", 34).SetBold()};
    }
}

void AddRewards(Node& well, BattleResultView& view) {
    kit::Well(well);
    // Behind a result that brought nothing, so that the well does not stand empty.
    view.emptyMark = kit::Icon(well.AddChild("EmptyMark").PlaceAt(Anchor::Center, {0, 0}, {kEmptyMark, kEmptyMark}),
                               "Icons/chest_open");
    view.emptyMark->SetAlpha(0.18f);
    view.rewardScroll = kit::ScrollColumn(well.AddChild("Scroll").Fill(Insets::All(8)), 14, Insets::All(18));
    Node& content = view.rewardScroll->Content();
    view.lootRow = content.AddChild("Loot").SetHeight(kLootSize);
    view.lootRow->Add<RowLayout>(10.f);
    for (int i = 0; i < kLootSlots; ++i) {
        Node& slot = view.lootRow->AddChild(fmt::format("Loot{}", i)).SetSize({kLootSize, kLootSize});
        view.loot.push_back(kit::ItemSlot(slot));
    }
    view.reward = kit::Body(content.AddChild("Reward")).SetLineSpacing(1.15f);
}

}  // namespace

float BattleResultView::ShowTip(std::string_view text, bool brief) const {
    const float wanted = tip->SetText(text).PreferredHeight(kCardSize.x - 2 * kSide) + kTipMargin;
    const float wellHeight = brief ? kBriefWell : std::clamp(kBodyHeight - wanted, kSmallestWell, kLargestWell);
    const float tipHeight = brief ? std::min(wanted, kBodyHeight - kBriefWell) : kBodyHeight - wellHeight;
    // The top stays where it is, under the seal and its rays; the bottom rises by what the body gives up.
    const float saved = kBodyHeight - wellHeight - tipHeight;
    card->PlaceAt(Anchor::Center, kCardCentre + Vec2{0, saved / 2}, kCardSize - Vec2{0, saved});
    body->SetHeight(wellHeight + tipHeight);
    well->DockTop(wellHeight);
    tip->GetNode().DockBottom(tipHeight);
    const float mark = std::min(kEmptyMark, wellHeight - kEmptyMarkMargin);
    emptyMark->GetNode().SetSize({mark, mark});
    return wellHeight;
}

BattleResultView BuildBattleResult(Node& root) {
    root.SetActive(false).Add<Image>(kit::kShade);
    BattleResultView view;
    Node& rays = root.AddChild("Rays").PlaceAt(Anchor::Center, {0, 610}, {1000, 1000});
    view.rays = kit::Ornament(rays, "Kit/rays", kit::kBrightGold);

    Node& card = root.AddChild("Card").PlaceAt(Anchor::Center, kCardCentre, kCardSize);
    card.Add<Image>(kit::Picture("Kit/window"));
    view.card = card;
    view.outcomeSeal = kit::Icon(card.AddChild("OutcomeSeal").PlaceAt(Anchor::Top, {0, 220}, {340, 340}));
    view.title = kit::Title(Strip(card, "Title", 118, 70));
    view.subtitle = kit::Label(Strip(card, "Subtitle", 188, 92), "", 40, kit::kFadedInk);
    AddStats(Strip(card, "StatGrid", 290, 234), view);
    Node& body = Strip(card, "Body", kBodyTop, kBodyHeight);
    view.body = body;
    view.well = body.AddChild("Rewards");
    AddRewards(*view.well, view);
    view.tip = kit::Label(body.AddChild("Tip"), "", 30, kit::kJadeInk, Align::Left).SetLineSpacing(1.15f);
    // The card's one way out, whatever it reads: it runs what the caller asked for and spends nothing.
    view.confirm = kit::TappedByEscape(
        kit::PrimaryButton(card.AddChild("Confirm").PlaceAt(Anchor::Bottom, {0, 62}, {460, kit::kButtonHeight})));
    return view;
}
