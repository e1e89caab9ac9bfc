#pragma once

#include <string_view>

#include "ui/guide/guide_focus_overlay.h"

struct GuideConfig;

/// Leads a new player through the rows of the guide table, from the saved step on.
class GuideModule final : public Behaviour {
public:
    static GuideModule& Build(Node& canvas);

    GuideModule(GuideCardView card, GuideFocusOverlay& focusOverlay) : card(card), focusOverlay(focusOverlay) {}

    /// Completes the current step, if it is one that may be nodded off.
    void Acknowledge();
    /// Ends the guide for good.
    void Skip();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { ClearPresentation(); }
    void OnStateChanged();

    void PassCompletedSteps();
    void PresentCurrent();
    void ShowInfoCard(const GuideConfig& step);
    Routine FollowTarget(const GuideConfig* step);
    Routine Focus(const GuideConfig* step, Ref<Node> target);
    /// Points at the way into the window or tab that holds the step's target, until the target shows.
    Routine LeadBack(const GuideConfig* step, const GuideConfig& way, Ref<Node> target);
    bool StillPointing(const GuideConfig* step, const Ref<Node>& target) const;
    Node* FindWayBack(const GuideConfig& step, const GuideConfig* way, Ref<Node>& wayPanel);
    Node* ResolveTarget(const GuideConfig& step);
    void ReportMissingTarget(const GuideConfig& step, float missingSeconds);
    void HookTarget(const GuideConfig& step, Node& target);
    void DropFocus();
    void ClearPresentation();
    void Complete(const GuideConfig& step, std::string_view source);

    GuideCardView card;
    Ref<GuideFocusOverlay> focusOverlay;
    /// The panel that the current step opened.
    Ref<Node> panel;
    RoutineHandle resolveRoutine;
    Ref<Button> hookedButton;
    ListenerId hookedAction{};
    bool initialized = false;
    bool completing = false;
};
