#pragma once

#include "engine/render/color.h"
#include "engine/scene/component.h"

/// A component that draws, in one overall colour.
class Graphic : public Component {
public:
    Graphic& SetColor(Color value);
    Color GetColor() const { return color; }
    /// The alpha of the colour alone; `Node::SetAlpha` fades a whole tree.
    Graphic& SetAlpha(float value) { return SetColor(color.WithAlpha(value)); }
    /// Whether it catches the pointer, even where it is transparent. Images and meshes do at first, texts do not.
    Graphic& SetTakesPointer(bool value);
    bool TakesPointer() const override { return takesPointer; }
    /// A second factor on the colour, which belongs to the button that shows its state with it.
    void SetTint(Color value);
    Color ShownColor() const { return color * tint; }

protected:
    Graphic(Color initialColor, bool catchesPointer) : color(initialColor), takesPointer(catchesPointer) {}

    /// Stores `value` and asks for a repaint; false if it was there already.
    template <class T>
    bool ChangeLook(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Repaint();
        return true;
    }
    void Repaint() const;

private:
    Color color;
    Color tint = kWhite;
    bool takesPointer;
};
