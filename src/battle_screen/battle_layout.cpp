/*
 * Builds the node tree of the battle screen in code and returns references to the parts that
 * change during a battle. BuildBattleScreen creates the root's components and hands one
 * BattleScreenView through the helpers, which fill in their own fields as they add nodes. The tree
 * is built inactive, and whoever holds the view fills in the texts, binds the cards and opens the
 * screen.
 */
#include "battle_screen/battle_layout.h"

#include "battle_screen/battle_audio_service.h"
#include "battle_screen/battle_log.h"
#include "battle_screen/battle_result_window.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "ui/guide/holds_guide_back.h"
#include "ui/kit/kit.h"
#include "ui/kit/vertical_text_scroll.h"

namespace {

constexpr int kSortOrder = 5000;
constexpr float kTopHeight = 200;
constexpr float kLogHeight = 390;

void AddTop(Node& top, BattleScreenView& view) {
    // Title and round are inset by 220 on both sides, which leaves the edges to these 180 wide
    // buttons.
    constexpr Vec2 kButton{180, 88};
    kit::Ornament(top, "Kit/top_bar");
    view.title = kit::Label(top.AddChild("Title").DockTop(84, {220, 0, 220, 22}), "", 46, kit::kPaleGold).SetBold();
    view.round = kit::Label(top.AddChild("Round").DockTop(56, {220, 0, 220, 104}), "", 34, kit::kMist);
    // Has no label yet; BattleModule::SetSpeed writes it before each playback.
    view.speed = kit::SecondaryButton(top.AddChild("Speed").PlaceAt(Anchor::Left, {kit::kMargin, 6}, kButton));
    view.skip = kit::PrimaryButton(top.AddChild("Skip").PlaceAt(Anchor::Right, {-kit::kMargin, 6}, kButton), "跳过");
}

void AddBanner(Node& field, BattleScreenView& view) {
    // Stays hidden until something activates it through the view.
    Node& banner = field.AddChild("UltimateBanner").PlaceAt(Anchor::Center, {}, {980, 190}).SetActive(false);
    // Negative insets let the glow reach beyond the banner's own rectangle.
    kit::Ornament(banner.AddChild("Glow").Fill(Insets::Symmetric(-200, -170)), "Kit/glow", kit::kBrightGold);
    kit::Ornament(banner.AddChild("Band"), "Kit/toast");
    kit::Divider(banner.AddChild("Above").DockTop(36, {.top = -14}));
    kit::Divider(banner.AddChild("Below").DockBottom(36, {.bottom = -14}));
    view.ultimateBanner = banner;
    view.ultimateText = kit::SceneryLabel(banner.AddChild("Label").Fill(Insets::Symmetric(70, 20)), "", 78)
                            .SetBold()
                            .SetColor(kit::kPaleGold);
}

void AddBattlefield(Node& field, const GameConfigs& configs, BattleScreenView& view) {
    view.battlefield = field;
    Node& circle = field.AddChild("Circle").PlaceAt(Anchor::Center, {}, {940, 940});
    kit::Ornament(circle, "Kit/halo", kit::kPaleGold.WithAlpha(0.16f));
    // Add nothing but cards directly under this node: the loop below looks up "Floating" in every
    // child and uses the result at once.
    Node& formation = field.AddChild("Formation5v5");
    for (size_t i = 0; i < kCardsPerSide; ++i) {
        view.allies[i] = BattleUnitView::Build(formation.AddChild(fmt::format("Ally{}", i)));
        view.enemies[i] = BattleUnitView::Build(formation.AddChild(fmt::format("Enemy{}", i)));
    }
    // Numbers are read over the effects that come with them.
    for (Node* card : formation.Children()) card->Find("Floating")->SetSortOrder(kSortOrder + 1);
    view.vfx = BattleVfxSystem::Build(field, configs);
    AddBanner(field, view);
}

BattleLog& AddLog(Node& bar) {
    Node& lines = kit::DarkCard(bar).AddChild("Action").Fill(Insets::Symmetric(34, 24));
    Text& text = kit::Label(lines, "", 29, kit::kIvory, Align::TopLeft).SetLineSpacing(1.1f);
    // The log component sits on the bar, while its text and scroll area lie in the card inside it.
    return bar.Add<BattleLog>(text, VerticalTextScroll::Ensure(text, "战报滚动区"));
}

}  // namespace

BattleScreenView BuildBattleScreen(Node& root, const GameConfigs& configs) {
    root.SetActive(false).SetSortOrder(kSortOrder).Add<HoldsGuideBack>();
    kit::Backdrop(root, "battlefield");
    BattleScreenView view;
    view.audio = root.Add<BattleAudioService>();
    // The field leaves 200 free for the top bar and 390 + 20 = 410 for the log with its margin.
    AddBattlefield(root.AddChild("Battlefield").Fill({.bottom = kLogHeight + 20, .top = kTopHeight}), configs, view);
    AddTop(root.AddChild("BattleTop").DockTop(kTopHeight), view);
    view.log = AddLog(root.AddChild("ActionBar").DockBottom(kLogHeight, {20, 20, 20, 0}));
    view.resultWindow = BattleResultWindow::Build(root);
    return view;
}
