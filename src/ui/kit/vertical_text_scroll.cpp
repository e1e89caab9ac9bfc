#include "ui/kit/vertical_text_scroll.h"

#include "engine/scene/node.h"
#include "engine/widgets/layouts.h"

namespace VerticalTextScroll {
namespace {

constexpr float kBottomPadding = 14;
constexpr float kWheelStep = 55;

}  // namespace

ScrollView& Ensure(Text& text, std::string_view viewportName) {
    Node& content = text.GetNode();
    text.SetWrap(true).SetOverflow().ClearBestFit();
    if (auto* scroll = content.FirstAbove<ScrollView>(); scroll && &scroll->Content() == &content) return *scroll;

    Node& viewport = content.Parent()->AddChild(viewportName).SetSiblingIndex(content.SiblingIndex());
    viewport.SetAnchors(content.AnchorMin(), content.AnchorMax()).SetPivot(content.Pivot());
    viewport.SetOffsets(content.OffsetMin(), content.OffsetMax());
    content.SetParent(viewport).DockTop(0).Ensure<SizeFitter>(Fit::Height, kBottomPadding);
    auto& scroll = viewport.Add<ScrollView>(content);
    scroll.SetWheelStep(kWheelStep);
    return scroll;
}

}  // namespace VerticalTextScroll
