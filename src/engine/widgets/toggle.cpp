/*
 * Keeps the state and the mark's visibility in step through `SetOn`, which the constructor and
 * taps share.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"

Toggle::Toggle(Node* onMark, bool initiallyOn) : mark(onMark) { SetOn(initiallyOn); }

void Toggle::SetOn(bool value) {
    on = value;
    if (mark) mark->SetActive(on);
}

void Toggle::OnTap(Vec2) {
    if (!Interactable()) return;
    SetOn(!on);
    // Comes last, because a listener may destroy this widget.
    listeners.Call(GetNode(), on);
}

std::unique_ptr<Component> Toggle::Copy() const { return std::make_unique<Toggle>(*this); }

void Toggle::Relink(const CloneMap& copies) {
    Control::Relink(copies);
    copies.Relink(mark);
}
