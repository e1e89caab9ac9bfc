/*
 * Shows a control's state as a tint on its target: disabled outranks pressed, which outranks
 * normal. Presses and releases fade from the tint last shown; ShowStateAtOnce ends a fade and
 * jumps.
 */
#include "engine/widgets/control.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) ShowStateAtOnce();
}

void Control::SetTints(const ControlTints& value) {
    tints = value;
    // A redraw may set the same tints again in the middle of a press, which must not cut its fade short.
    if (!pressed) ShowStateAtOnce();
}

void Control::SetTarget(Graphic* value) {
    // The old target is whitened while Target() still finds it; after the assignment nothing here
    // would clear its tint.
    if (Graphic* previous = Target()) previous->SetTint(kWhite);
    target = value;
    ShowStateAtOnce();
}

Graphic* Control::Target() const { return target ? target.Get() : GetNode().Get<Image>(); }

void Control::OnEnable() { ShowStateAtOnce(); }

void Control::OnDisable() { pressed = false; }

void Control::Relink(const CloneMap& copies) {
    copies.Relink(target);
    pressed = false;
}

void Control::SetPressed(bool value) {
    if (std::exchange(pressed, value) == value || shownTint == StateTint()) return;
    StopAllRoutines();
    Start(FadeToState());
}

Color Control::StateTint() const { return !interactable ? tints.disabled : pressed ? tints.pressed : tints.normal; }

void Control::ShowTint(Color value) {
    shownTint = value;
    if (Graphic* graphic = Target()) graphic->SetTint(value);
}

void Control::ShowStateAtOnce() {
    StopAllRoutines();
    ShowTint(StateTint());
}

Routine Control::FadeToState() {
    const Color from = shownTint;
    // StateTint is read anew on each step, so tints set in mid-press take hold; the last step
    // lands on it exactly, which the comparison in SetPressed relies on.
    co_await Tween(tints.fadeSeconds, [&](float t) { ShowTint(t < 1 ? Lerp(from, StateTint(), t) : StateTint()); });
}
