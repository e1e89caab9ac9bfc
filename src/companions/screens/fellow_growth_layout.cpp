/*
 * Builds the level, star, skill and bond pages and returns the widgets that later change. The
 * buttons come from one table, `kActions`, which says for each step where it stands and how it
 * looks; the previews and footers are then placed around them. The partner row starts empty and is
 * filled through `AddPartnerFace`, one call for each face.
 */
#include "companions/screens/fellow_growth_layout.h"

#include "core/tables/fellow_configs.h"

namespace {

using FellowGrowth::Step;

constexpr Vec2 kActionSize{410, 172};
// The star and skill previews end this far above the bottom, which leaves the action and the
// footer beside it a strip of their own.
constexpr float kFooterHeight = kActionSize.y + kit::kGap;

struct ActionPlan {
    Step step;
    GrowthTab tab;
    std::string_view name;
    std::string_view label;
    bool primary;
    Vec2 anchor;
    float rise;
};

// The entries must follow the order of `Step`, because the finished actions are looked up by the
// step's number. On the level page the blocks are 172 high: the first spans 0 to 172 from the top,
// the second 204 to 376, and the third starts at 456 to leave room for the preview line above it.
constexpr ActionPlan kActions[] = {
    {Step::Level, kLevelTab, "LevelUp", "提升等级", true, Anchor::TopRight, 0},
    {Step::Breakthrough, kLevelTab, "Breakthrough", "突破上限", false, Anchor::TopRight, -204},
    {Step::Star, kStarTab, "StarUp", "命魂升星", true, Anchor::BottomRight, 0},
    {Step::Transmutation, kLevelTab, "Transmute", "命魂归真", false, Anchor::TopRight, -456},
    {Step::Skill, kSkillTab, "SkillUp", "提升绝技", true, Anchor::BottomRight, 0}};

GrowthActionView BuildAction(Node& page, const ActionPlan& plan) {
    Node& node = page.AddChild(std::string(plan.name) + "Action").PlaceAt(plan.anchor, {0, plan.rise}, kActionSize);
    Node& button = node.AddChild(plan.name).DockBottom(kit::kButtonHeight);
    return {.step = plan.step,
            .tab = plan.tab,
            .node = node,
            .costIcon = kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::TopLeft, {4, 0}, {64, 64})),
            .costText = kit::Label(node.AddChild("Cost").DockTop(64, {.left = 72}), "", 30, kit::kInk, Align::Left),
            .button = plan.primary ? kit::PrimaryButton(button, plan.label) : kit::SecondaryButton(button, plan.label)};
}

// The right margin is the width of an action plus a page margin, so footer text never runs under
// the button at the bottom right.
Node& FooterLeft(Node& page, std::string_view name, float height, float bottom = 0) {
    return page.AddChild(name).DockBottom(height, {8, bottom, kActionSize.x + kit::kMargin, 0});
}

}  // namespace

// `pages` is indexed by `GrowthTab`, so it needs an entry for each tab up to the bonds, the last.
// The equipment page is left alone.
FellowGrowthView BuildFellowGrowth(const std::vector<Ref<Node>>& pages) {
    Node& level = *pages[kLevelTab];
    Node& star = *pages[kStarTab];
    Node& skill = *pages[kSkillTab];
    Node& bond = *pages[kBondTab];
    FellowGrowthView view;
    for (const auto& plan : kActions) view.actions.push_back(BuildAction(*pages[plan.tab], plan));

    view.levelPreview = BuildTextWell(level.AddChild("Preview").Fill({.right = kActionSize.x + kit::kMargin}), 36);
    view.levelPreview.text->SetLineSpacing(1.5f);
    // The actions must already be built here. The preview line is a child of the transmutation
    // node, placed 48 above its top edge, so it is hidden together with the node while the step is
    // locked.
    Node& transmutation = *view.actions[static_cast<int>(Step::Transmutation)].node;
    view.transmutationPreviewText =
        kit::Label(transmutation.AddChild("Preview").DockTop(48, {.top = -48}), "", 29, kit::kGoldInk, Align::Left);

    view.starPreview = BuildTextWell(star.AddChild("Preview").Fill({.bottom = kFooterHeight}), 30);
    // The stars begin at 110, just above the source caption, which is 104 high.
    view.stars = kit::StarRow(FooterLeft(star, "Stars", 60, 110), 8);
    view.starSourceText = kit::Caption(FooterLeft(star, "Source", 104));

    view.skillPreview = BuildTextWell(skill.AddChild("Preview").Fill({.bottom = kFooterHeight}));
    kit::Icon(FooterLeft(skill, "Emblem", kActionSize.y), "Art/IconScroll").SetAlpha(0.8f);

    view.partners = bond.AddChild("Partners").DockTop(156);
    view.partners->Add<RowLayout>(StackOptions{.spacing = 12, .align = Align::Center});
    // The preview starts 12 below the partner row, which is 156 high, and stops above the hint.
    view.bondPreview = BuildTextWell(bond.AddChild("Preview").Fill({.bottom = 56, .top = 168}), 30);
    kit::Caption(bond.AddChild("Hint").DockBottom(50, {.right = 260}), "阵缘可以叠加；围绕主攻、守御或续航选择搭档。");
    kit::Tag(bond.AddChild("Cost").PlaceAt(Anchor::BottomRight, {0, 2}, {250, 44}), "上阵组合自动生效");
    return view;
}

void AddPartnerFace(Node& partners, const FellowConfig& config, bool deployed) {
    Node& face = partners.AddChild(config.id).SetWidth(122);
    const FramedPortrait picture = BuildFramedPortrait(face, 0.26f);
    // Deployment shows twice, in the colour of the frame and in the tint of the portrait.
    picture.Show(CompanionCardView::LoadPortrait(config), deployed ? kit::kBrightGold : kit::kFadedInk);
    picture.portrait->SetColor(deployed ? kWhite : Color{0.6f, 0.6f, 0.6f});
    kit::SceneryLabel(face.AddChild("Name").DockBottom(36, {.bottom = 12}), config.name, 25);
}
