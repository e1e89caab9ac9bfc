/*
 * Dresses nodes with the kit's pictures: surfaces to stand on, ornaments, headings, scenery and
 * the selection frame. Most builders come down to Ornament, which lets the pointer through, plus a
 * Label in an inset child that keeps the text off the picture's edges. Scenery adds
 * CoverWithPicture, which refits the picture whenever its sprite changes, so callers can swap the
 * sprite of the returned image freely.
 */
#include "ui/kit/surfaces.h"

#include "engine/scene/behaviour.h"
#include "engine/widgets/layouts.h"
#include "ui/kit/texts.h"

namespace kit {
namespace {

Node& Surface(Node& node, std::string_view picture) { return node.Add<Image>(Picture(picture)); }

/// Follows the proportions of whichever picture the node's image shows. It waits until the node is shown, since
/// asking a picture for its size reads its file.
class CoverWithPicture final : public Behaviour {
    // Fits the picture as soon as the node is shown, without waiting for the next late update.
    void OnEnable() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        if (!image) image = GetNode().Get<Image>();
        // Both start out null, so an image that has no sprite yet gets no fitter. After that, work
        // is done only when the sprite differs from the last one fitted.
        if (image->GetSprite() == fitted) return;
        fitted = image->GetSprite();
        if (fitted) GetNode().Ensure<AspectFitter>(AspectFitter::Mode::Cover).SetRatio(fitted->Aspect());
    }

    Ref<Image> image;
    const Sprite* fitted = nullptr;
};

}  // namespace

Node& Panel(Node& node) { return Surface(node, "Art/Panel"); }
Node& Card(Node& node) { return Surface(node, "Kit/card"); }
Node& Well(Node& node) { return Surface(node, "Kit/well"); }
Node& ListRow(Node& node) { return Surface(node, "Kit/row"); }
Node& DarkCard(Node& node) { return Surface(node, "Kit/card_dark"); }

Image& Ornament(Node& node, std::string_view picture, Color tint) {
    return node.Add<Image>(Picture(picture), tint).SetTakesPointer(false);
}

Image& Icon(Node& node, std::string_view picture) { return Ornament(node, picture).SetKeepAspect(); }

Image& Scenery(Node& node, std::string_view picture, Vec2 focus) {
    // The picture sits in a child because it grows past the node to cover it, and the node clips
    // what sticks out. The pivot is the point it grows around, which keeps `focus` in view.
    Image& image = Ornament(node.SetClipsChildren(true).AddChild("Picture").SetPivot(focus), picture);
    image.GetNode().Add<CoverWithPicture>();
    return image;
}

Image& Backdrop(Node& parent, std::string_view name) {
    // Taken out of the layout, so that it does not claim a place among the parent's stacked
    // children.
    Node& node = parent.AddChild("Backdrop").SetIgnoresLayout(true).SendToBack();
    // Scenery lets the pointer through, so this has to be switched back on afterwards for the
    // backdrop to stop taps.
    return Scenery(node, std::string("Backdrops/").append(name)).SetTakesPointer(true);
}

void Divider(Node& node) { Icon(node.SetMinSize({0, 36}), "Kit/divider"); }

Text& SectionHeader(Node& node, std::string_view title) {
    Ornament(node.SetMinSize({0, 64}), "Kit/header_band");
    return Label(node.AddChild("Label").Fill({.left = 60, .right = 20}), title, 34, kInk, Align::Left).SetBold();
}

Text& Plaque(Node& node, std::string_view title) {
    Ornament(node, "Kit/title_plaque");
    return Label(node.AddChild("Title").Fill(Insets::Symmetric(104, 18)), title, 44, kPaleGold).SetBold();
}

Text& Banner(Node& node, std::string_view value) {
    Ornament(node, "Kit/toast");
    return Label(node.AddChild("Label").Fill(Insets::Symmetric(60, 4)), value, kBodySize, kIvory);
}

Text& Tag(Node& node, std::string_view value, Color color) {
    // The pill's picture is tinted with `color`, while the word on it stays ivory.
    Ornament(node, "Kit/tag", color);
    return Label(node.AddChild("Label").Fill(Insets::Symmetric(10, 0)), value, 26, kIvory);
}

Node& SelectionFrame(Node& owner) {
    // The negative insets carry the frame 10 beyond each edge of the owner. It ignores the layout,
    // so selecting a card does not shift its content, and it stays hidden until SetSelected shows
    // it.
    Node& frame = owner.AddChild("Selected").SetIgnoresLayout(true).Fill(Insets::All(-10)).SetActive(false);
    return Ornament(frame, "Kit/selected");
}

void SetSelected(Node& owner, bool selected) {
    if (Node* mark = owner.Find("Selected")) mark->SetActive(selected);
}

Text& EmptyState(Node& node, std::string_view picture, std::string_view message) {
    Icon(node.AddChild("Icon").PlaceAt(Anchor::Center, {0, 50}, {170, 170}), picture).SetAlpha(0.55f);
    // Both vertical anchors are at mid-height, so the offsets alone set the box: 90 high, starting
    // 50 below the centre. Align::Top keeps a short message at the top of that box, near the
    // picture.
    Node& line = node.AddChild("Message").Place(0.06f, 0.5f, 0.94f, 0.5f).SetOffsets({0, -140}, {0, -50});
    return Label(line, message, kBodySize, kFadedInk, Align::Top);
}

}  // namespace kit
