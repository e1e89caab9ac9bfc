/*
 * Paints a node's rectangle with a sprite or, without one, with plain colour. The setters only
 * store how it looks, mostly through `ChangeLook`, so setting the same value again repaints
 * nothing. `Paint` works out the geometry each time: `WholeRect` places the sprite and
 * `PaintedRect` cuts that to the fill share.
 */
#include "engine/widgets/image.h"

#include "base/numbers.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

Image::Image(std::string_view resourcePath, Color tone) : Image(LoadSprite(resourcePath), tone) {
    if (!sprite) missingPicture = resourcePath;
}

Image& Image::SetSprite(const Sprite* value) {
    missingPicture.clear();
    ChangeLook(sprite, value);
    return *this;
}

Image& Image::SetPicture(std::string_view resourcePath) {
    SetSprite(LoadSprite(resourcePath));
    // Has to follow `SetSprite`, which clears the path.
    if (!sprite) missingPicture = resourcePath;
    return *this;
}

Image& Image::SetSliced(bool value) {
    ChangeLook(sliced, value);
    return *this;
}

Image& Image::SetKeepAspect(bool value) {
    ChangeLook(keepAspect, value);
    return *this;
}

Image& Image::SetFill(float amount, Axis axis) {
    ChangeLook(fill, Clamp01(amount));
    ChangeLook(fillAxis, axis);
    return *this;
}

Rect Image::WholeRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!keepAspect || !sprite) return rect;
    const Vec2 texels = sprite->Size();
    // The smaller scale wins, so neither side overflows: 200 by 100 texels in a 100 by 100 node
    // scale by 0.5 to 100 by 50.
    const Vec2 fitted = texels * std::min(rect.Width() / texels.x, rect.Height() / texels.y);
    return Rect::At(rect.Center() - fitted / 2, fitted);
}

Rect Image::PaintedRect() const {
    Rect rect = WholeRect();
    if (fill < 1 && fillAxis == Axis::X) rect.right = Lerp(rect.left, rect.right, fill);
    if (fill < 1 && fillAxis == Axis::Y) rect.top = Lerp(rect.bottom, rect.top, fill);
    return rect;
}

void Image::Paint(Painter& painter) const {
    const Color tone = ShownColor();
    if (tone.a <= 0 || !painter.Sees(GetNode().LocalRect())) return;
    const Rect painted = PaintedRect();
    if (painted.Empty()) return;
    sprite ? painter.Draw(*sprite, WholeRect(), painted, sliced && !keepAspect, tone) : painter.Fill(painted, tone);
}

std::unique_ptr<Component> Image::Copy() const { return std::make_unique<Image>(*this); }
