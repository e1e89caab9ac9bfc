#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

/// Fills its node with a sprite times a colour, or with the plain colour when it has no sprite.
class Image final : public Graphic {
public:
    explicit Image(Color fill = kWhite) : Graphic(fill, true) {}
    explicit Image(const Sprite* picture, Color tone = kWhite) : Graphic(tone, true), sprite(picture) {}
    explicit Image(std::string_view resourcePath, Color tone = kWhite);

    Image& SetSprite(const Sprite* value);
    /// `SetSprite(LoadSprite(resourcePath))`, remembering the path if it is missing.
    Image& SetPicture(std::string_view resourcePath);
    const Sprite* GetSprite() const { return sprite; }
    const std::string& MissingPicture() const { return missingPicture; }
    /// On at first: a sprite that has a border keeps it unstretched.
    Image& SetSliced(bool value);
    bool Sliced() const { return sliced; }
    /// Shows the whole sprite as large as fits, in its own proportions and unsliced.
    Image& SetKeepAspect(bool value = true);
    bool KeepsAspect() const { return keepAspect; }
    /// Shows only this share, from the left (X) or from the bottom (Y).
    Image& SetFill(float amount, Axis axis = Axis::X);
    float Fill() const { return fill; }
    /// The part of the node that is painted, in local space.
    Rect PaintedRect() const;

    // As in `Graphic`, but a chain of calls stays an `Image`.
    Image& SetColor(Color value) { return static_cast<Image&>(Graphic::SetColor(value)); }
    Image& SetTakesPointer(bool value) { return static_cast<Image&>(Graphic::SetTakesPointer(value)); }

    void Paint(Painter& painter) const override;

private:
    std::unique_ptr<Component> Copy() const override;
    Rect WholeRect() const;

    const Sprite* sprite = nullptr;
    std::string missingPicture;
    float fill = 1;
    Axis fillAxis = Axis::X;
    bool sliced = true;
    bool keepAspect = false;
};
