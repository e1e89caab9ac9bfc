#pragma once

#include <string_view>

#include "ui/guide/guide_layout.h"

/// Points at one widget: a mask with a hole, a breathing frame, a pointer and a tip. It follows a target that moves.
class GuideFocusOverlay final : public Behaviour {
public:
    /// Adds it, hidden, over `owner`.
    static GuideFocusOverlay& Build(Node& owner);

    explicit GuideFocusOverlay(GuideFocusView view) : view(view) {}

    /// A `strong` mask stops every tap but those on the target and on the overlay's own buttons.
    void Show(Node& target, std::string_view title, std::string_view body, bool strong, bool acknowledgement);
    /// Only the skip button, for a step whose target cannot be found.
    void ShowSkipOnly();
    void Hide();

    Button& NextButton() const { return *view.nextButton; }
    Button& SkipButton() const { return *view.skipButton; }

private:
    void OnLateUpdate() override;
    void ShowFocusParts(bool shown);
    Rect Hole() const;
    void PlaceMask(const Rect& hole);
    void PlaceHints(const Rect& hole);
    /// Whether a line of the tip's text, in a tip of half height `half`, comes near `area`, given from the tip's lower
    /// left corner.
    bool RunsUnder(const Rect& area, float half) const;

    GuideFocusView view;
    Ref<Node> targetRect;
    bool strongMode = false;
};

/// Makes its node swell gently, to draw the eye.
class GuideTargetPulse final : public Behaviour {
    void OnCreate() override { initialScale = GetNode().Scale(); }
    void OnUpdate() override;
    void OnDestroy() override { GetNode().SetScale(initialScale); }

    Vec2 initialScale;
};
