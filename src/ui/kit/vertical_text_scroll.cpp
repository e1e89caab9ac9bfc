#include "ui/kit/vertical_text_scroll.h"

#include <cmath>

#include "engine/scene/arranger.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"
#include "engine/widgets/layouts.h"

namespace VerticalTextScroll {
namespace {

constexpr float kWheelStep = 55;
/// How far a line's box may reach past the viewport and still count as whole: the air under its letters.
constexpr float kLineTolerance = 2;
/// What a height loses on its way through the anchors.
constexpr float kSameHeight = 0.01f;

/// Ends the viewport, which keeps its top, at the last line that it shows whole while its text is scrolled to the
/// top, so that a reader at rest never sees a line cut across. A text that fits keeps the whole room. It arranges the
/// viewport as a parent does, so that a new text arranges it again.
class WholeLines final : public Arranger {
public:
    explicit WholeLines(Text& text) : Arranger(Scope::Children), text(text) {}

    void Arrange(Axis axis) override {
        if (axis != Axis::Y || !text) return;
        Node& viewport = GetNode();
        // A layout above sets the whole room again each time; anchors keep what was cut off.
        if (std::abs(viewport.Height() - kept) > kSameHeight) {
            const Node* parent = viewport.Parent();
            const Arranger* layout = parent ? parent->Get<Arranger>() : nullptr;
            const bool placedByLayout = layout && layout->Enabled() && layout->GetScope() == Scope::Children;
            room = viewport.Height() + (placedByLayout ? 0 : room - kept);
        }
        // The text takes its height first, so that its lines are set once, for this and for its paint.
        if (auto* fitter = text->GetNode().Get<SizeFitter>()) fitter->Arrange(Axis::Y);
        kept = KeptHeight();
        if (std::abs(viewport.Height() - kept) > kSameHeight) viewport.Resize(Axis::Y, kept);
    }

private:
    float KeptHeight() const {
        const TextBlock& block = text->Block();
        if (block.lines.empty() || block.extent.y <= room) return room;
        const float top = block.lines.front().box.top;
        float whole = 0;
        for (const TextLine& line : block.lines) {
            const float bottom = top - line.box.bottom;
            if (bottom > room + kLineTolerance) break;
            whole = bottom;
        }
        return whole > 0 ? std::min(whole, room) : room;
    }

    std::unique_ptr<Component> Copy() const override { return std::make_unique<WholeLines>(*this); }
    void Relink(const CloneMap& copies) override { copies.Relink(text); }

    Ref<Text> text;
    /// The height that the viewport was given, and the height that it keeps.
    float room = 0;
    float kept = 0;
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
