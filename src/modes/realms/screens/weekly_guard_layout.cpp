/*
 * Builds the node tree of the weekly guard's screen and returns its handles to the module. The
 * notice, enemies and stage ladder sit under one field node, so they can be hidden together when a
 * choice of builds takes their place. The status, progress, stage panel and buttons hang from the
 * card outside that field and are not hidden with it.
 */
#include "modes/realms/screens/weekly_guard_layout.h"

#include "base/text.h"
#include "core/state/weekly_guard_run_state.h"
#include "ui/kit/kit.h"

namespace {

using RealmWidgets::Band;

// The whole row is the button, not just its label. The module enables it for the current stage
// alone.
GuardStageView BuildStage(Node& node) {
    GuardStageView stage{.plate = kit::Ornament(node, "Kit/rounded")};
    stage.icon = kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::Left, {12, 0}, {56, 56}));
    stage.label = kit::Label(node.AddChild("Label").Fill({80, 0, 10, 0}), "", 29, kit::kIvory, Align::Left);
    stage.button = kit::Selectable(node);
    return stage;
}

void BuildField(Node& field, WeeklyGuardView& view) {
    view.field = field;
    view.result = RealmWidgets::BuildNotice(Band(field, "Result", 262, 96));
    view.enemies = RealmWidgets::BuildUnitStrip(Band(field, "Enemies", 668, 236), 176);
    Node& ladder = kit::DarkCard(Band(field, "Ladder", 922, 318));
    view.stageScroll = kit::ScrollGrid(ladder.AddChild("StageScroll").Fill(Insets::All(18)), 2, 72);
    // Stages count from one here, unlike the list that holds them: stage 1 is view.stages[0], and
    // the module subtracts one on each lookup.
    for (int stage = 1; stage <= WeeklyGuardRunState::kStageCount; ++stage) {
        view.stages.push_back(BuildStage(view.stageScroll->Content().AddChild(fmt::format("Stage{}", stage))));
    }
}

void BuildStagePanel(Node& panel, WeeklyGuardView& view) {
    view.detailText =
        kit::Label(panel.AddChild("Detail").DockTop(126, {40, 0, 40, 24}), "", 31, kit::kInk, Align::Left);
    Node& well = kit::Well(panel.AddChild("Preview").DockTop(156, {30, 0, 30, 156}));
    view.enemyText = kit::Label(well.AddChild("Enemy").Fill(Insets::Symmetric(20, 10)), "", 29, kit::kInk, Align::Left);
    view.reward = kit::RewardRow(panel.AddChild("Rewards").DockBottom(100, {30, 78, 30, 0}), 100, Align::Center);
    // One line split in halves, with power aligned left in the first and cost aligned right in the
    // second, so that neither runs under the other at ordinary lengths.
    Node& figures = panel.AddChild("Figures").DockBottom(46, {50, 24, 50, 0});
    view.powerText = kit::Label(figures.AddChild("Power").Place(0, 0, 0.5f, 1), "", 30, kit::kInk, Align::Left);
    view.costText = kit::Label(figures.AddChild("Cost").Place(0.5f, 0, 1, 1), "", 30, kit::kInk, Align::Right);
}

}  // namespace

WeeklyGuardView BuildWeeklyGuard(Node& root) {
    const auto page = kit::Page(root, "镇脉守关", "weekly_guard", "镇脉守关");
    Node& frame = *page.card;
    WeeklyGuardView view{.closeButton = page.close};
    view.statusText = kit::Banner(Band(frame, "Status", 128, 64));
    view.progress = kit::ProgressBar(Band(frame, "Progress", 204, 40), kit::kBrightGold);
    BuildField(frame.AddChild("Field"), view);
    BuildStagePanel(kit::Panel(Band(frame, "Stage", 1256, 506)), view);
    view.resetButton = kit::SecondaryButton(
        frame.AddChild("Reset").PlaceAt(Anchor::Bottom, {-332, 36}, {360, kit::kButtonHeight}), "重置挑战");
    // Built without a label, because the module sets one on each refresh from the run's state.
    view.challengeButton =
        kit::PrimaryButton(frame.AddChild("Challenge").PlaceAt(Anchor::Bottom, {192, 36}, {640, kit::kButtonHeight}));
    view.choicePanel = RealmWidgets::BuildChoicePanel(Band(root, "构筑三选一", 256, 986), "镇脉推演·三选一",
                                                      "选择一项周常构筑，后续守关持续生效");
    return view;
}
