/*
 * Builds panels, texts and buttons whose boxes are fractions of their parent, and adjusts the
 * colours of buttons already in a tree. The builders go through AddPlaced, which turns a box into
 * anchors.
 */
#include "ui/kit/loom_runtime_ui_factory.h"

#include "ui/kit/item_display.h"
#include "ui/kit/theme.h"

namespace LoomRuntimeUIFactory {
namespace {

constexpr int kSmallestText = 26;

Node& AddPlaced(Node& parent, std::string_view name, Rect box) {
    return parent.AddChild(name).Place(box.left, box.bottom, box.right, box.top);
}

}  // namespace

const Sprite* Art(std::string_view name) { return LoadSprite(kit::Picture("Art/").append(name)); }

Node& Panel(Node& parent, std::string_view name, const Sprite* sprite, Rect box, Color color) {
    return AddPlaced(parent, name, box).Add<Image>(sprite, color);
}

::Text& Text(Node& parent, std::string_view name, std::string_view value, int size, Align align, Rect box,
             Color color) {
    // Smaller requests are raised: a size of 20 becomes 26, while 30 stays as it is.
    return AddPlaced(parent, name, box)
        .Add<::Text>(value, std::max(kSmallestText, size), color, align)
        .SetLineSpacing(1.08f);
}

::Button& Button(Node& parent, std::string_view name, std::string_view label, const Sprite* sprite, Rect box) {
    Node& node = Panel(parent, name, sprite, box);
    Text(node, "Label", label, kSmallestText, Align::Center, {0, 0, 1, 1}, {0.16f, 0.13f, 0.09f});
    return node.Add<::Button>();
}

Image* EnsureQualityBar(Node& owner) {
    // A child already named "Quality" is kept with its own place and colour, so repeated calls add
    // no second bar.
    if (Node* existing = owner.Find("Quality")) return existing->Get<Image>();
    return &AddPlaced(owner, "Quality", {0.055f, 0.925f, 0.945f, 0.962f})
                .Add<Image>(QualityColor(1))
                .SetTakesPointer(false);
}

}  // namespace LoomRuntimeUIFactory

namespace ButtonArtworkColorUtility {
namespace {

bool IsInvisibleHitArea(const Image& image) {
    // Without a sprite, an image is a plain block of colour. Painting such a hit area white would
    // turn it into a visible white rectangle over the window.
    return !image.GetSprite() && (image.Name() == "HitArea" || image.GetColor().a <= 0.01f);
}

}  // namespace

void Apply(Node& root) {
    for (Button* button : root.AllBelow<Button>()) {
        // The button's target may be unset or something other than an image; then the image on the
        // button's own node is used, if there is one.
        auto* image = dynamic_cast<Image*>(button->Target());
        if (!image) image = button->GetNode().Get<Image>();
        if (image && !IsInvisibleHitArea(*image)) image->SetColor(kWhite);
        // The tints go even when no image was recoloured, so that pressing or disabling the button
        // cannot colour its picture.
        button->SetTints(ControlTints::None());
    }
}

void ApplyTextColor(Node& root, Color color) {
    for (Button* button : root.AllBelow<Button>()) {
        for (Text* text : button->GetNode().AllBelow<Text>()) text->SetColor(color);
    }
}

}  // namespace ButtonArtworkColorUtility
