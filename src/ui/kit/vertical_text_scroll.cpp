#include "ui/kit/vertical_text_scroll.h"

#include "engine/scene/arranger.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"
#include "engine/widgets/layouts.h"

namespace VerticalTextScroll {
namespace {

constexpr float kBottomPadding = 14;
constexpr float kWheelStep = 55;
/// How far a line's box may reach past the viewport and still count as whole: the air under its letters.
constexpr float kLineTolerance = 2;

/// Ends the viewport, which keeps its top, at the last line that it shows whole while its text is scrolled to the
/// top, so that a reader at rest never sees a line cut across. A text that fits keeps the whole room.
class WholeLines final : public Arranger {
public:
    explicit WholeLines(Text& text) : Arranger(Scope::Self), text(text) {}

    void Arrange(Axis axis) override {
        if (axis != Axis::Y || !text) return;
        Node& viewport = GetNode();
        const float room = viewport.Height() + trim;
        const float kept = KeptHeight(room);
        trim = room - kept;
        if (viewport.Height() != kept) viewport.Resize(Axis::Y, kept);
    }

private:
    float KeptHeight(float room) const {
        const TextBlock& block = text->Block();
        if (block.lines.empty() || block.extent.y <= room) return room;
        const float top = block.lines.front().box.top;
        float kept = 0;
        for (const TextLine& line : block.lines) {
            const float bottom = top - line.box.bottom;
            if (bottom > room + kLineTolerance) break;
            kept = bottom;
        }
        return kept > 0 ? std::min(kept, room) : room;
    }

    std::unique_ptr<Component> Copy() const override { return std::make_unique<WholeLines>(*this); }

    Ref<Text> text;
    float trim = 0;
};

}  // namespace

ScrollView& Ensure(Text& text, std::string_view viewportName) {
    Node& content = text.GetNode();
    text.SetWrap(true).SetOverflow().ClearBestFit();
    if (auto* scroll = content.FirstAbove<ScrollView>(); scroll && &scroll->Content() == &content) return *scroll;

    Node& viewport = content.Parent()->AddChild(viewportName).SetSiblingIndex(content.SiblingIndex());
    viewport.SetAnchors(content.AnchorMin(), content.AnchorMax()).SetPivot({content.Pivot().x, 1});
    viewport.SetOffsets(content.OffsetMin(), content.OffsetMax());
    content.SetParent(viewport).DockTop(0).Ensure<SizeFitter>(Fit::Height, kBottomPadding);
    viewport.Add<WholeLines>(text);
    auto& scroll = viewport.Add<ScrollView>(content);
    scroll.SetWheelStep(kWheelStep);
    return scroll;
}

}  // namespace VerticalTextScroll
