/*
 * Colour and tint go through `ChangeLook`, which invalidates the node's paint only when the value
 * differs.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/node.h"

Graphic& Graphic::SetColor(Color value) {
    ChangeLook(color, value);
    return *this;
}

Graphic& Graphic::SetTakesPointer(bool value) {
    takesPointer = value;
    return *this;
}

void Graphic::SetTint(Color value) { ChangeLook(tint, value); }

void Graphic::Repaint() const { GetNode().InvalidatePaint(); }
