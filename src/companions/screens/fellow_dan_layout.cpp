/*
 * Builds the node trees of the inner-core window and its three popups, and returns each as a
 * struct of handles to the controls. Slots, cores and pills share one card builder, so a single
 * Show paints them all. No click is attached here: the screen that receives a view binds its
 * buttons and fills in its changing texts. The number of cards built for cores is also the page
 * size that the selector and the recipe popup count with.
 */
#include "companions/screens/fellow_dan_layout.h"

#include <fmt/format.h>

#include "companions/rules/fellow_dan_service.h"
#include "core/tables/game_configs.h"

namespace {

// The recipe popup divides by the card count to find its page, so this must stay above zero.
constexpr int CorePageSize = 8;
constexpr int kPillCards = 12;

DanCard BuildCard(Node& node, int labelSize) {
    kit::DarkCard(node);
    Node& stage = node.AddChild("Stage").Fill({14, 2.7f * labelSize + 10, 14, 12});
    kit::Icon(stage.AddChild("Glow"), "Kit/glow").SetColor(kit::kPaleGold.WithAlpha(0.4f));
    return {.button = kit::Selectable(node),
            .icon = kit::Icon(stage.AddChild("Icon").Place(0.08f, 0.04f, 0.92f, 0.96f)),
            .label = kit::Label(node.AddChild("Label").DockBottom(2.7f * labelSize, {8, 10, 8, 0}), "", labelSize,
                                kit::kMist)};
}

// Callers that dock the grid reserve its exact height, with 16 between rows: eight cards of 260
// need 2 * 260 + 16 = 536, and twelve of 240 need 3 * 240 + 2 * 16 = 752. A new count or height
// needs new room.
std::vector<DanCard> BuildGrid(Node& grid, std::string_view prefix, int count, float cellHeight) {
    grid.Add<GridLayout>(GridOptions{.columns = 4, .cell = {0, cellHeight}, .spacing = {16, 16}});
    std::vector<DanCard> cards;
    for (int i = 0; i < count; ++i) cards.push_back(BuildCard(grid.AddChild(fmt::format("{}{}", prefix, i)), 25));
    return cards;
}

// Fills slots and removeButtons in step, so that one slot index serves both lists.
void BuildSlots(Node& row, FellowDanView& view) {
    row.Add<RowLayout>(StackOptions{.spacing = 22, .equal = true});
    for (int i = 0; i < FellowDanService::kSlotCount; ++i) {
        Node& node = row.AddChild(fmt::format("DanSlot{}", i));
        view.slots.push_back(BuildCard(node, 31));
        // BuildCard has already put the glow and the icon on the stage, so the halo has to be sent
        // behind them. Finding the stage relies on the name that BuildCard gives it.
        Node& halo = node.Find("Stage")->AddChild("Halo").PlaceAt(Anchor::Center, {}, {250, 250}).SendToBack();
        TurningOrnament(halo, "Kit/halo", kit::kGold.WithAlpha(0.7f), -6);
        // Shrinks the icon from 84% to 64% of the stage, which leaves room for the halo around it.
        view.slots.back().icon->GetNode().Place(0.18f, 0.18f, 0.82f, 0.82f);
        view.removeButtons.emplace_back(
            kit::IconButton(node.AddChild("Remove").PlaceAt(Anchor::TopRight, {8, 8}, {68, 68}), "Icons/minus"));
    }
}

// A side of -1 or 1 gives the left or right button of a pair, and 0 a single centred one. Centres
// at -232 and 232 with a width of 436 leave a gap of 464 - 436 = 28.
Node& BottomPair(Node& parent, std::string_view name, float side, float bottom, float height = kit::kButtonHeight) {
    return parent.AddChild(name).PlaceAt(Anchor::Bottom, {side * 232, bottom}, {436, height});
}

}  // namespace

void DanCard::Show(const Sprite* picture, std::string_view name, std::string_view status, bool selected,
                   bool dim) const {
    button->SetActive(true);
    // Tint and selection are set on every call, since a reused card would otherwise keep its last
    // look.
    icon->SetSprite(picture).SetColor(dim ? Color{0.4f, 0.4f, 0.4f, 0.65f} : kWhite);
    label->SetText(fmt::format("{}\n{}", Colored(name, kit::kPaleGold), status));
    kit::SetSelected(*button, selected);
}

const Sprite* CoreSprite(const InnerCoreConfig* core) {
    return ItemIconService::Item(core ? core->icon : "", "IconPill");
}

// Sections sit at fixed offsets, so a taller one must push down those below it: the slots run from
// 112 to 482, the caption starts at 500, and the effects run from 570 to 840, just above the
// growth card at 856.
FellowDanView BuildFellowDan(Node& root) {
    FellowDanView view{.window = kit::Window(root, "契灵丹窍", {1020, 1660}, "契灵丹窍")};
    Node& body = *view.window.body;
    view.summaryText = kit::Label(body.AddChild("Summary").DockTop(96), "", 29, kit::kInk);
    BuildSlots(body.AddChild("Slots").DockTop(370, {.top = 112}), view);
    kit::SectionHeader(body.AddChild("Caption").DockTop(64, {.top = 500}), "三丹作用汇总");
    view.effects = BuildTextWell(body.AddChild("Effects").DockTop(270, {.top = 570}), 29);

    Node& growth = kit::Card(body.AddChild("CurrentGrowth").Fill({.bottom = 124, .top = 856}));
    growth.Add<ColumnLayout>(StackOptions{.spacing = 18, .padding = Insets::All(26), .align = Align::Center});
    view.currentText = kit::Label(growth.AddChild("Detail").SetHeight(160), "", 32, kit::kInk, Align::Left);
    view.currentText->SetLineSpacing(1.2f);
    view.progress = kit::ProgressBar(growth.AddChild("Progress").SetHeight(46), kit::kJade);
    view.progress.label->SetBold();
    // RefreshGrowth hides this row through the parent of branch A's tab, so both tabs must stay
    // its direct children.
    Node& branches = growth.AddChild("Branches").SetHeight(84);
    branches.Add<RowLayout>(StackOptions{.spacing = 22, .equal = true});
    view.branchAButton = kit::Tab(branches.AddChild("BranchA"), "");
    view.branchBButton = kit::Tab(branches.AddChild("BranchB"), "");
    Node& breakthrough = growth.AddChild("Breakthrough").SetHeight(124);
    view.breakButton = kit::PrimaryButton(breakthrough);
    view.breakButton->Label()->SetBestFit(kit::kSmallestSize, 32);

    view.unlockEntryButton = kit::SecondaryButton(BottomPair(body, "UnlockEntry", -1, 0), "丹谱（参悟）");
    view.warmEntryButton = kit::PrimaryButton(BottomPair(body, "WarmEntry", 1, 0), "丹药（投入温养）");
    return view;
}

CoreSelectorView BuildCoreSelector(Node& root) {
    CoreSelectorView view{.window = kit::Window(root, "选择内丹（丹谱）", {1020, 900})};
    view.window.title->GetNode().Parent()->SetWidth(700);
    Node& body = *view.window.body;
    view.hintText = kit::Caption(body.AddChild("Hint").DockTop(56), "", Align::Center);
    view.cards = BuildGrid(body.AddChild("Cores").Fill({.bottom = 90, .top = 76}), "Core", CorePageSize, 280);
    view.empty = body.AddChild("Empty");
    kit::EmptyState(*view.empty, "Art/IconScroll", "先到「丹谱」参悟一方内丹");
    view.pager = kit::PagerRow(body.AddChild("Pager").DockBottom(76));
    return view;
}

CoreRecipeView BuildCoreRecipes(Node& root) {
    CoreRecipeView view{.window = kit::Window(root, "丹谱参悟（解锁内丹方案）", {1020, 1500})};
    view.window.title->GetNode().Parent()->SetWidth(780);
    Node& body = *view.window.body;
    // The wheel turns the recipes' pages over the recipes and their pager, not over the detail below them.
    Node& recipes = body.AddChild("Recipes").DockTop(624);
    view.cards = BuildGrid(recipes.AddChild("Cores").DockTop(536), "Core", CorePageSize, 260);
    view.pager = kit::PagerRow(recipes.AddChild("Pager").DockTop(76, {.top = 548}));
    Node& panel = body.AddChild("DetailPanel").Fill({.top = 630});
    view.detailIcon = kit::Icon(panel.AddChild("Icon").PlaceAt(Anchor::TopLeft, {}, {96, 96}));
    view.nameText = kit::Heading(panel.AddChild("Name").DockTop(96, {.left = 112})).SetColor(kit::kGoldInk);
    view.detail = BuildTextWell(panel.AddChild("Detail").Fill({.bottom = 124, .top = 104}), 29);
    view.unlockButton = kit::PrimaryButton(BottomPair(panel, "Unlock", 0, 0));
    return view;
}

CoreWarmingView BuildCoreWarming(Node& root) {
    CoreWarmingView view{.window = kit::Window(root, "丹药投入温养", {1020, 1500})};
    Node& body = *view.window.body;
    view.cards = BuildGrid(body.AddChild("Pills").DockTop(752), "Pill", kPillCards, 240);
    Node& panel = kit::Well(body.AddChild("DetailPanel").DockTop(330, {.top = 774}));
    // The left inset of 190 clears the icon, which ends at 20 + 150 = 170.
    Node& texts = panel.AddChild("Texts").Fill({190, 16, 20, 14});
    view.detailIcon = kit::Icon(panel.AddChild("Icon").PlaceAt(Anchor::Left, {20, 0}, {150, 150}));
    view.nameText = kit::Heading(texts.AddChild("Name").DockTop(60)).SetColor(kit::kGoldInk);
    view.detailText = kit::Label(texts.AddChild("Detail").DockTop(130, {.top = 62}), "", 28, kit::kInk, Align::Left);
    view.queueText = kit::Label(texts.AddChild("Queue").DockBottom(96), "", 29, kit::kJadeInk, Align::Left);

    Node& amounts = body.AddChild("Amounts").DockBottom(88, {.bottom = 134});
    amounts.Add<RowLayout>(StackOptions{.spacing = 16, .equal = true});
    // The order must match kQueueAmounts, because a button's index is used to look up the amount.
    view.amountButtons = {kit::Tab(amounts.AddChild("AmountOne"), "1枚"),
                          kit::Tab(amounts.AddChild("AmountTen"), "10枚"),
                          kit::Tab(amounts.AddChild("AmountAll"), "全部")};
    Node& actions = body.AddChild("Actions").DockBottom(kit::kButtonHeight);
    actions.Add<RowLayout>(StackOptions{.spacing = 28, .align = Align::Center});
    view.cancelButton = kit::SecondaryButton(actions.AddChild("Cancel").SetWidth(420), "退回队列");
    view.confirmButton = kit::PrimaryButton(actions.AddChild("Confirm").SetWidth(420), "投入");
    return view;
}
