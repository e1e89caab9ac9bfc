/*
 * Builds the node tree of the rogue trial's screen and returns the handles through which its
 * module fills it. Text that depends on the run starts empty here and is written on refresh. The
 * stage path hangs from the page's card and the choice panel from the root, and the module shows
 * one of the two at a time.
 */
#include "modes/realms/screens/secret_rogue_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

using RealmWidgets::Band;

// Rows are built once, and ShowStage hides those at or past the run's stageCount, so a run of more
// than ten stages would need a larger number here.
constexpr int kStages = 10;

/// The stages climb on either side of the backdrop's islands.
RogueStageView BuildStage(Node& path, int index) {
    // Even indexes stand left and odd ones right, 98 apart in height. Index 9 starts at 882 and,
    // being 80 high, ends at 962, the size given to the Stages band.
    const Vec2 side = index % 2 == 0 ? Anchor::BottomLeft : Anchor::BottomRight;
    Node& node = path.AddChild(fmt::format("Stage{}", index)).PlaceAt(side, {0, 98.f * index}, {456, 80});
    RogueStageView stage{.node = node, .plate = kit::Ornament(node, "Kit/rounded")};
    kit::SelectionFrame(node);
    stage.icon = kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::Left, {10, 0}, {64, 64}));
    stage.label = kit::Label(node.AddChild("Label").Fill({82, 0, 10, 0}), "", 27, kit::kIvory, Align::Left);
    return stage;
}

void BuildStagePanel(Node& panel, SecretRogueView& view) {
    kit::Caption(panel.AddChild("Detail").DockTop(44, {32, 0, 32, 24}), "今日敌阵：十关已生成　奖励：首次通关关卡发放",
                 Align::Center);
    Node& foes = kit::Well(panel.AddChild("Foes").PlaceAt(Anchor::TopLeft, {30, -76}, {540, 196}));
    view.enemies = RealmWidgets::BuildUnitStrip(foes.AddChild("Enemies").DockTop(128, {.top = 14}), 94);
    view.powerText = kit::Label(foes.AddChild("Power").DockBottom(42, {.bottom = 8}), "", 28);
    // Shares the well with the enemies and their power, so the module gives it text just when
    // there is no encounter to show.
    view.enemyHint = kit::Label(foes.AddChild("Hint"), "", 30, kit::kFadedInk);
    Node& prize = kit::Well(panel.AddChild("Prize").PlaceAt(Anchor::TopRight, {-30, -76}, {412, 196}));
    view.reward = kit::RewardRow(prize.AddChild("Rewards").DockTop(90, {.top = 34}), 90, Align::Center);
    view.rewardCaption = kit::Label(prize.AddChild("Caption").DockBottom(42, {.bottom = 8}), "", 28);
    view.buildText = kit::Label(panel.AddChild("Build").Fill({40, 72, 40, 282}), "", 29, kit::kInk, Align::Left);
    view.costText = kit::Label(panel.AddChild("Cost").DockBottom(46, {.bottom = 24}));
}

}  // namespace

SecretRogueView BuildSecretRogue(Node& root) {
    const auto page = kit::Page(root, "", "rogue", "太初幻境");
    Node& frame = *page.card;
    SecretRogueView view{.titleText = page.title, .closeButton = page.close};
    view.statusText = kit::Banner(Band(frame, "Status", 128, 64));
    view.path = Band(frame, "Stages", 240, 962);
    // The position in the list is the zero-based stage that Refresh passes to ShowStage.
    for (int i = 0; i < kStages; ++i) view.stages.push_back(BuildStage(*view.path, i));
    BuildStagePanel(kit::Panel(Band(frame, "Stage", 1236, 524)), view);
    view.resetButton = kit::SecondaryButton(
        frame.AddChild("Reset").PlaceAt(Anchor::Bottom, {-332, 36}, {360, kit::kButtonHeight}), "重置挑战");
    view.challengeButton =
        kit::PrimaryButton(frame.AddChild("Challenge").PlaceAt(Anchor::Bottom, {192, 36}, {640, kit::kButtonHeight}));
    view.choicePanel = RealmWidgets::BuildChoicePanel(Band(root, "临时构筑三选一", 222, 990), "临时构筑·三选一",
                                                      "选择一件，仅在今日这一局生效");
    return view;
}
