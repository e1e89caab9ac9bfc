/*
 * Walks the player through the guide table, with guideStep in the saved state as the position.
 * PresentCurrent clears the last display, prepares the state, then fills the card or starts
 * FollowTarget, which looks for the target and hands over to Focus or LeadBack while there is
 * something to point at. A nod, a tap on the target or a state that meets the condition leads to
 * Complete, which moves on and presents the next step a frame later. Steps are compared by
 * address, so the table must stay in place meanwhile.
 */
#include "ui/guide/guide_module.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "core/time/game_clock.h"
#include "growth/screens/cultivation_growth_window.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/guide/guide_action_service.h"
#include "ui/guide/guide_target.h"
#include "ui/guide/holds_guide_back.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/main_navigation_ui.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr int kSortOrder = 7000;
constexpr float kPatienceSeconds = 10;
constexpr float kWarningIntervalSeconds = 5;
/// A window that is opening takes a frame or two; only a target missing for longer is led back to.
constexpr float kWayBackGraceSeconds = 0.5f;

int StepCount() { return Count(Game::Configs().Guides); }

/// Null once the guide is finished.
const GuideConfig* Current() { return At(Game::Configs().Guides, Game::State().guideStep); }

bool IsInfo(const GuideConfig& step) { return step.mode == "info"; }
bool IsPanelStep(const GuideConfig& step) { return step.scope != "global" && !IsBlank(step.module); }
// A soft step can be nodded off whatever its `advance` says, even while it waits for a tap or a
// condition.
bool OffersAcknowledgement(const GuideConfig& step) { return step.advance == "ack" || step.mode == "soft"; }

bool ConditionMet(const GuideConfig& step) {
    // A condition on a step that advances otherwise does not complete it.
    return step.advance == "condition" && GuideActionService::IsComplete(Game::State(), step.condition);
}

void Track(const GuideConfig& step, std::string_view action) {
    TapDBAnalytics::TrackGuide(step.step + 1, StepCount(), action, step.title);
}

void CloseGrowthWindow() {
    if (auto* window = Scene::Current().First<CultivationGrowthWindow>()) window->Close();
}

/// The earlier step whose tap opens the window or the tab that `step` points into, or null. A restart closes them,
/// and this is the way back in.
const GuideConfig* StepLeadingTo(const GuideConfig& step) {
    const auto& steps = Game::Configs().Guides;
    if (IsBlank(step.targetPath)) return nullptr;
    // The index comes from the address, so `step` must be an element of the table itself and not a
    // copy.
    for (auto earlier = steps.begin() + (&step - steps.data()); earlier != steps.begin();) {
        --earlier;
        if (IsInfo(*earlier)) return nullptr;
        // Global steps are passed over, and the nearest panel step before them decides alone: if
        // it is no click step, or belongs to another module than a panel `step`, there is no way
        // back.
        if (!IsPanelStep(*earlier)) continue;
        const bool opens = earlier->advance == "click" && !IsBlank(earlier->targetPath);
        const bool samePanel = !IsPanelStep(step) || earlier->module == step.module;
        return opens && samePanel ? &*earlier : nullptr;
    }
    return nullptr;
}

bool Shown(const Node* node) { return node && node->IsShown(); }

Node* OpenPanel(const GuideConfig& step) {
    MainNavigationUI* navigation = MainNavigationUI::Find();
    return navigation ? navigation->ShowNamed(step.module) : nullptr;
}

}  // namespace

GuideModule& GuideModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("新手引导").SetSortOrder(kSortOrder);
    const GuideCardView card = BuildGuideCard(root);
    return root.Add<GuideModule>(card, GuideFocusOverlay::Build(root));
}

void GuideModule::OnStart() {
    for (Button* next : {&*card.nextButton, &focusOverlay->NextButton()}) next->OnClick([this] { Acknowledge(); });
    for (Button* skip : {&*card.skipButton, &focusOverlay->SkipButton()}) skip->OnClick([this] { Skip(); });
    Listen(Game::Root().StateChanged, [this] { OnStateChanged(); });
    initialized = true;
    PassCompletedSteps();
    Current() ? PresentCurrent() : SetActive(false);
}

void GuideModule::OnEnable() {
    // Before OnStart has run, the buttons have no handlers and met steps are not yet passed, so
    // the first showing is left to it.
    if (initialized) PresentCurrent();
}

void GuideModule::OnStateChanged() {
    if (const GuideConfig* step = Current(); step && ConditionMet(*step)) Complete(*step, "condition_complete");
}

void GuideModule::Acknowledge() {
    const GuideConfig* step = Current();
    if (step && (IsInfo(*step) || OffersAcknowledgement(*step))) Complete(*step, IsInfo(*step) ? "ack" : "soft_ack");
}

void GuideModule::Skip() {
    // Tracked before guideStep changes, so that the report names the step at which the player gave
    // up.
    TapDBAnalytics::TrackGuide(Game::State().guideStep + 1, StepCount(), "skip", Current() ? Current()->title : "");
    ClearPresentation();
    // One past the last row is the finished state: Current() is null from then on.
    Game::Change([](GameState& state) { state.guideStep = StepCount(); });
    SetActive(false);
}

void GuideModule::PassCompletedSteps() {
    // Stops at the first step not yet met or past the end. With steps 3 and 4 already met, 3
    // becomes 5 and neither is shown.
    while (Current() && ConditionMet(*Current())) {
        Track(*Current(), "already_complete");
        ++Game::Root().State().guideStep;
    }
}

void GuideModule::PresentCurrent() {
    const GuideConfig* step = Current();
    if (!step) return;
    ClearPresentation();
    BringToFront();
    GameBootstrap& game = Game::Root();
    // PrepareStep edits the state directly, so the save and the notice to listeners are due here.
    if (GuideActionService::PrepareStep(game.State(), game.Configs(), *step, GameClock::CurrentUtc())) {
        game.SaveInBackground();
        game.Notify();
    }
    Track(*step, "view");
    const bool info = IsInfo(*step);
    // Under an info card the shade stops taps on the game. For other steps it lets them through,
    // and the overlay's mask decides.
    card.rootShade->SetColor(kBlack.WithAlpha(info ? 0.82f : 0)).SetTakesPointer(info);
    card.infoCard->SetActive(info);
    if (info) {
        ShowInfoCard(*step);
    } else {
        resolveRoutine = Start(FollowTarget(step));
    }
}

void GuideModule::ShowInfoCard(const GuideConfig& step) {
    card.stepText->SetText(fmt::format("{}/{}", Game::State().guideStep + 1, StepCount()));
    card.titleText->SetText(step.title);
    card.bodyText->SetText(step.body + "\n\n" + step.target);
    card.nextButton->SetLabel(step.step == 0 ? "开始指引" : "完成指引");
    // On the last card there is nothing left to skip: finishing ends the guide as skipping would.
    card.skipButton->SetActive(Game::State().guideStep + 1 < StepCount());
}

Routine GuideModule::FollowTarget(const GuideConfig* step) {
    // Forgets the last step's panel, in which this step's target would otherwise be sought.
    panel = nullptr;
    if (step->scope != "global" && !IsBlank(step->module)) {
        if (step->module != "修炼") CloseGrowthWindow();
        panel = OpenPanel(*step);
        co_await NextFrame();
    }
    const GuideConfig* wayBack = StepLeadingTo(*step);
    Ref<Node> wayBackPanel;
    float missingSeconds = 0;
    // Each pass yields at least one frame. Up to 0.5 seconds without a target nothing is shown,
    // then the way back is tried, and past 10 seconds only the skip button is left. While
    // something blocks the guide, the overlay stays hidden.
    while (Current() == step) {
        Node* target = ResolveTarget(*step);
        if (!Shown(target)) target = nullptr;
        missingSeconds = target ? 0 : missingSeconds + FrameClock::Delta();
        const bool blocked = HoldsGuideBack::Blocks(target);
        if (target && !blocked) {
            co_await Focus(step, target);
            continue;
        }
        Node* way =
            blocked || missingSeconds < kWayBackGraceSeconds ? nullptr : FindWayBack(*step, wayBack, wayBackPanel);
        if (way) {
            co_await LeadBack(step, *wayBack, way);
            // The tap may just have opened the way, so the target gets its full grace again.
            missingSeconds = 0;
            continue;
        }
        const bool lost = missingSeconds > kPatienceSeconds;
        if (lost) ReportMissingTarget(*step, missingSeconds);
        lost && !blocked ? focusOverlay->ShowSkipOnly() : focusOverlay->Hide();
        co_await NextFrame();
    }
}

Routine GuideModule::Focus(const GuideConfig* step, Ref<Node> target) {
    focusOverlay->Show(*target, step->title, step->body + "\n\n目标：" + step->target, step->mode == "strong",
                       OffersAcknowledgement(*step));
    HookTarget(*step, *target);
    // Waits before checking, so that the loop in FollowTarget cannot go round without giving up
    // the frame.
    do {
        co_await NextFrame();
    } while (StillPointing(step, target));
    DropFocus();
}

Routine GuideModule::LeadBack(const GuideConfig* step, const GuideConfig& way, Ref<Node> target) {
    // Soft and unhooked: the tap only opens the way, and the step's own target is then framed as usual.
    focusOverlay->Show(*target, step->title, step->body + "\n\n目标：" + way.target, false, false);
    // Ends as soon as the step's own target shows, even if the way in is still on screen.
    do {
        co_await NextFrame();
    } while (StillPointing(step, target) && !Shown(ResolveTarget(*step)));
    focusOverlay->Hide();
}

bool GuideModule::StillPointing(const GuideConfig* step, const Ref<Node>& target) const {
    return Current() == step && Shown(target) && !HoldsGuideBack::Blocks(target);
}

Node* GuideModule::FindWayBack(const GuideConfig& step, const GuideConfig* way, Ref<Node>& wayPanel) {
    if (!way) return nullptr;
    if (IsPanelStep(step)) {
        // A way back for a panel step lies in the same module, so the panel already opened for the
        // step serves.
        wayPanel = panel;
    } else if (!wayPanel) {
        // Once only, so that a player who walks off elsewhere is not pulled back every frame.
        wayPanel = OpenPanel(*way);
    }
    Node* target = Shown(wayPanel) ? FindGuideTarget(*wayPanel, way->targetPath) : nullptr;
    return Shown(target) && !HoldsGuideBack::Blocks(target) ? target : nullptr;
}

Node* GuideModule::ResolveTarget(const GuideConfig& step) {
    if (IsBlank(step.targetPath)) return nullptr;
    if (step.scope == "global") return FindGuideTarget(*GetNode().Parent(), step.targetPath);
    // A hidden panel is opened again at the next lookup, so a panel step brings back a player who
    // leaves it.
    if (!panel || !panel->IsShown()) panel = OpenPanel(step);
    return panel ? FindGuideTarget(*panel, step.targetPath) : nullptr;
}

void GuideModule::ReportMissingTarget(const GuideConfig& step, float missingSeconds) {
    // The remainder drops below one frame's length about once every five seconds: with frames of
    // 0.02, a wait of 10.01 warns and 10.03 does not.
    if (std::fmod(missingSeconds, kWarningIntervalSeconds) < FrameClock::Delta()) {
        Log::Warning("[新手引导] 正在等待目标节点：" + step.targetPath);
    }
}

void GuideModule::HookTarget(const GuideConfig& step, Node& target) {
    // Such a step waits for the state to change; a tap alone proves nothing, as the action may be
    // refused.
    if (step.advance == "condition") return;
    hookedButton = target.FirstBelow<Button>();
    if (!hookedButton) return;
    // A frame later, so that the button's own action has taken effect.
    hookedAction =
        hookedButton->OnClick(*this, [this, &step] { After(0, [this, &step] { Complete(step, "target_click"); }); });
}

void GuideModule::DropFocus() {
    // Without this, a button that outlives the step would keep the old handler and gather another
    // each time it is framed.
    if (hookedButton) hookedButton->RemoveListener(hookedAction);
    hookedButton = nullptr;
    focusOverlay->Hide();
}

void GuideModule::ClearPresentation() {
    // Stopped first, since a running routine would show the overlay again. Stopping it inside
    // Focus also skips that routine's own DropFocus, hence the call below.
    resolveRoutine.Stop();
    DropFocus();
}

void GuideModule::Complete(const GuideConfig& step, std::string_view source) {
    // A delayed tap may arrive after the condition has completed the same step, and the address
    // check drops it. The flag turns away calls made while the step is being changed below.
    if (completing || Current() != &step) return;
    completing = true;
    ClearPresentation();
    Track(step, fmt::format("complete_{}", source));
    Game::Change([](GameState& state) { ++state.guideStep; }, false);
    PassCompletedSteps();
    // Comes after the passing of met steps, so one save covers them all.
    Game::Root().SaveInBackground();
    completing = false;

    if (Current()) {
        After(0, [this] { PresentCurrent(); });
        return;
    }
    TapDBAnalytics::TrackGuide(StepCount(), StepCount(), "all_complete", "");
    Toast("问道指引完成，往后仙途由你自行抉择");
    SetActive(false);
}
