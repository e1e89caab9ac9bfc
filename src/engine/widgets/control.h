#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/pointer.h"
#include "engine/widgets/graphic.h"

/// The factors on a control's graphic in each of its states.
struct ControlTints {
    Color normal = kWhite;
    Color pressed{0.85f, 0.85f, 0.85f, 1};
    Color disabled{0.72f, 0.72f, 0.72f, 0.6f};
    float fadeSeconds = 0.08f;

    /// The control looks the same in every state.
    static constexpr ControlTints None() { return {kWhite, kWhite, kWhite, 0}; }
};

/// What buttons, toggles and input fields share. A control catches the pointer over its whole node, picture or not.
class Control : public Behaviour, public PressHandler {
public:
    /// Off, it still catches the pointer but does nothing.
    void SetInteractable(bool value);
    bool Interactable() const { return interactable; }
    void SetTints(const ControlTints& value);
    /// The graphic that is tinted: at first the node's own image.
    void SetTarget(Graphic* value);
    Graphic* Target() const;

    bool TakesPointer() const override { return true; }
    void OnPress(Vec2) override { SetPressed(true); }
    void OnRelease() override { SetPressed(false); }
    void OnLeave() override { SetPressed(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Relink(const CloneMap& copies) override;

private:
    void SetPressed(bool value);
    Color StateTint() const;
    void ShowTint(Color value);
    void ShowStateAtOnce();
    Routine FadeToState();

    Ref<Graphic> target;
    ControlTints tints;
    Color shownTint = kWhite;
    bool interactable = true;
    bool pressed = false;
};
