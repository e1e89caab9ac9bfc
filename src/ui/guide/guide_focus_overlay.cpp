#include "ui/guide/guide_focus_overlay.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/text/text_block.h"

namespace {

constexpr float kTipWidth = 760;
constexpr Insets kTipPadding{53, 30, 53, 32};
/// The tip keeps a row along its foot for its buttons: "知道了" in the middle when the step asks for it, and the skip
/// pill at the right, inside the tip, where it covers nothing that the tip does not already cover.
constexpr float kButtonRow = 86;
/// The middle of "知道了", which the layout puts 28 above the tip's foot.
constexpr float kButtonRowMiddle = 28 + 76 / 2.f;
constexpr Vec2 kSkipSize{220, 68};
constexpr float kSkipInset = 24;
/// The least room kept between the skip pill and a line of the tip's text.
constexpr float kSkipClearance = 12;

void Cover(Node& node, const Rect& area) {
    node.PlaceAt(Anchor::Center, area.Center(), {std::max(0.f, area.Width()), std::max(0.f, area.Height())});
}

}  // namespace

GuideFocusOverlay& GuideFocusOverlay::Build(Node& owner) {
    Node& layer = owner.AddChild("FocusLayer").SetActive(false);
    return layer.Add<GuideFocusOverlay>(BuildGuideFocus(layer));
}

void GuideFocusOverlay::Show(Node& target, std::string_view title, std::string_view body, bool strong,
                             bool acknowledgement) {
    targetRect = target;
    strongMode = strong;
    view.tipText->SetText(fmt::format("<b>{}</b>\n{}", title, body));
    view.nextButton->SetActive(acknowledgement);
    for (const auto& blocker : view.blockers) {
        blocker->SetColor(kBlack.WithAlpha(strong ? 0.42f : 0.14f)).SetTakesPointer(strong).SetActive(true);
    }
    GetNode().BringToFront().SetActive(true);
    OnLateUpdate();
}

void GuideFocusOverlay::ShowSkipOnly() {
    targetRect = nullptr;
    ShowFocusParts(false);
    for (const auto& blocker : view.blockers) blocker->SetActive(false);
    view.skipButton->GetNode().PlaceAt(Anchor::TopLeft, {200, -186}, kSkipSize);
    SetActive(true);
}

void GuideFocusOverlay::Hide() {
    targetRect = nullptr;
    SetActive(false);
}

void GuideFocusOverlay::OnLateUpdate() {
    const bool framed = targetRect && targetRect->IsShown();
    ShowFocusParts(framed);
    if (!framed) return;
    const Rect hole = Hole();
    PlaceMask(hole);
    PlaceHints(hole);
}

void GuideFocusOverlay::ShowFocusParts(bool shown) {
    for (Node* part : {view.focusFrame, view.pointer, view.tipPanel}) part->SetActive(shown);
}

Rect GuideFocusOverlay::Hole() const {
    const Rect screen = GetNode().LocalRect();
    const Rect wanted = targetRect->RectIn(GetNode()).Grown(strongMode ? 20 : 24);
    return {Clamp(wanted.left, screen.left, screen.right), Clamp(wanted.bottom, screen.bottom, screen.top),
            Clamp(wanted.right, screen.left, screen.right), Clamp(wanted.top, screen.bottom, screen.top)};
}

void GuideFocusOverlay::PlaceMask(const Rect& hole) {
    const Rect screen = GetNode().LocalRect();
    Cover(*view.blockers[0], {screen.left, hole.top, screen.right, screen.top});
    Cover(*view.blockers[1], {screen.left, screen.bottom, screen.right, hole.bottom});
    Cover(*view.blockers[2], {screen.left, hole.bottom, hole.left, hole.top});
    Cover(*view.blockers[3], {hole.right, hole.bottom, screen.right, hole.top});
    view.focusFrame->PlaceAt(Anchor::Center, hole.Center(),
                             {std::max(30.f, hole.Width()), std::max(30.f, hole.Height())});
    view.focusFrame->SetScale(1 + 0.018f * std::sin(5 * FrameClock::Now()));
}

void GuideFocusOverlay::PlaceHints(const Rect& hole) {
    const Rect screen = GetNode().LocalRect();
    // The hints line up away from the hole, toward the larger part of the screen.
    const bool below = hole.Center().y > screen.Center().y;
    const float away = below ? -1 : 1;
    const float edge = below ? hole.bottom : hole.top;
    const auto onScreen = [&](float y, float margin) { return Clamp(y, screen.bottom + margin, screen.top - margin); };

    view.pointerText->SetText(below ? "点击此处  ↑" : "点击此处  ↓");
    view.pointer->SetPosition({Clamp(hole.Center().x, screen.left + 140, screen.right - 140),
                               onScreen(edge + away * 52, 62) + 8 * std::sin(4.5f * FrameClock::Now())});

    const bool acknowledges = view.nextButton->IsActive();
    const float width = std::min(kTipWidth, screen.Width() - 64);
    // The pill's place in the row, from the tip's lower left corner.
    const Rect skip{width - kSkipInset - kSkipSize.x, kButtonRowMiddle - kSkipSize.y / 2, width - kSkipInset,
                    kButtonRowMiddle + kSkipSize.y / 2};
    float tipY = 0, half = 0;
    const auto placeTip = [&](bool withRow) {
        Insets padding = kTipPadding;
        if (withRow) padding.bottom += kButtonRow;
        const float textHeight = view.tipText->PreferredHeight(width - padding.Sum(Axis::X));
        half = std::max(acknowledges ? 320.f : 260.f, textHeight + padding.Sum(Axis::Y) + 2) / 2;
        tipY = onScreen(edge + away * (half + 104), half + 20);
        view.tipPanel->PlaceAt(Anchor::Center, {0, tipY}, {width, 2 * half});
        view.tipText->GetNode().Fill(padding);
    };
    // "知道了" always has its row. The skip pill alone sits beside the text's last lines where they leave it room,
    // so that the tip keeps its own height and covers no more of the screen than it must.
    placeTip(acknowledges);
    if (!acknowledges && RunsUnder(skip, half)) placeTip(true);
    view.skipButton->GetNode().PlaceAt(Anchor::Center, {skip.Center().x - width / 2, tipY - half + skip.Center().y},
                                       kSkipSize);
}

bool GuideFocusOverlay::RunsUnder(const Rect& area, float half) const {
    const float textLeft = kTipPadding.left;
    const float textTop = 2 * half - kTipPadding.top;
    return AnyOf(view.tipText->Block().lines, [&](const TextLine& line) {
        const Rect set{textLeft + line.box.left, textTop + line.box.bottom, textLeft + line.box.right,
                       textTop + line.box.top};
        return set.Overlaps(area.Grown(kSkipClearance));
    });
}

void GuideTargetPulse::OnUpdate() {
    GetNode().SetScale(initialScale * (1 + 0.035f * (0.5f + 0.5f * std::sin(5 * FrameClock::Now()))));
}
