/*
 * Builds the window for raising an equipment slot and returns references to the parts that change.
 * BuildSlotGrowth stacks a header with a progress bar, a scrolling preview of the effect, the cost
 * card, and two rows of buttons. The window takes its height from this column, so a longer cost
 * list makes it taller. No handlers are attached here.
 */
#include "equipment/screens/slot_growth_layout.h"

#include "ui/kit/kit.h"

namespace {

void BuildHeader(Node& header, SlotGrowthView& view) {
    view.showcase =
        Showcase::Build(kit::DarkCard(header.AddChild("展台").DockLeft(260)).AddChild("图标").Fill(Insets::All(14)));
    Node& lines = header.AddChild("Lines").Fill({.left = 288});
    view.itemText = kit::Heading(lines.AddChild("当前装备").DockTop(70, {.top = 14}));
    // The text fills what is left between its neighbours: the name ends at 14 + 70 = 84 from the
    // top, and the bar reaches 22 + 40 = 62 from the bottom.
    view.progressText =
        kit::Label(lines.AddChild("养成进度").Fill({0, 74, 0, 86}), "", 34, kit::kFadedInk, Align::Left);
    view.progress = kit::ProgressBar(lines.AddChild("进度条").DockBottom(40, {.bottom = 22}), kit::kBrightGold);
}

void BuildCost(Node& card, SlotGrowthView& view) {
    kit::Card(card).Add<ColumnLayout>(6, Insets::Symmetric(28, 20));
    view.costTitle = kit::SectionHeader(card.AddChild("Title").SetHeight(64), "");
    // The cost lines get no fixed height, unlike the rows around them, so the card can grow with
    // their number.
    view.costs = BuildCostList(card.AddChild("Lines"));
    view.costNote = kit::Label(card.AddChild("Note").SetHeight(88), "", 30, kit::kInk, Align::Left);
    view.resourceText = kit::Label(card.AddChild("资源").SetHeight(34), "括号内为：持有数量 / 本次需要", 24,
                                   kit::kFadedInk, Align::Right);
}

/// Makes a window as tall as what its body shows.
void FitToBody(const kit::Frame& window) {
    // The window's other children, such as its title and close button, must be left out of the
    // layout. Otherwise the column added below would stack them with the body and count them in
    // the height.
    for (Node* child : window.card->Children()) child->SetIgnoresLayout(child != &*window.body);
    window.card->Add<ColumnLayout>(0, kit::kWindowInsets);
    window.card->Add<SizeFitter>();
}

Node& AddButtonRow(Node& column, std::string_view name, float height) {
    Node& row = column.AddChild(name).SetHeight(height);
    // Centring keeps a button in the middle of the row when its neighbour is hidden.
    return row.Add<RowLayout>(StackOptions{.spacing = 32, .align = Align::Center});
}

}  // namespace

SlotGrowthView BuildSlotGrowth(Node& root) {
    // Two buttons and the row's spacing need 400 + 32 + 400 = 832, which must fit inside the
    // window's width of 980 less its insets.
    constexpr float kButtonWidth = 400;
    const auto window = kit::Window(root, "器位养成", {980, 1320}, "器位养成");
    window.card->SetName("养成面板");
    window.close->GetNode().SetName("关闭");
    FitToBody(window);
    Node& body = window.body->Add<ColumnLayout>(kit::kGap);

    SlotGrowthView view{.titleText = window.title, .closeButton = window.close};
    BuildHeader(body.AddChild("Header").SetHeight(260), view);
    Node& well = kit::Well(body.AddChild("效果").SetHeight(310));
    view.effect = kit::ScrollingBody(well.AddChild("效果预览").Fill(Insets::Symmetric(28, 20)));
    // This row is given no height, as its content decides it; the fixed rows and this one together
    // set the height of the window.
    BuildCost(body.AddChild("消耗"), view);

    // The view holds the row as well as its two buttons, so the pair can be shown or hidden as
    // one.
    view.branches = AddButtonRow(body, "觉醒", 88);
    view.branchAButton = kit::SecondaryButton(view.branches->AddChild("觉醒甲").SetWidth(kButtonWidth));
    view.branchBButton = kit::SecondaryButton(view.branches->AddChild("觉醒乙").SetWidth(kButtonWidth));
    Node& actions = AddButtonRow(body, "Actions", kit::kButtonHeight);
    view.raiseButton = kit::PrimaryButton(actions.AddChild("养成").SetWidth(kButtonWidth));
    view.breakthroughButton = kit::PrimaryButton(actions.AddChild("突破").SetWidth(kButtonWidth));
    return view;
}
