#pragma once

#include "engine/ui.h"

/// Makes the button on its node shrink while held and sound when tapped.
class ButtonPressFeedback final : public Behaviour, public PressHandler {
public:
    void OnPress(Vec2) override;
    void OnRelease() override;
    void OnLeave() override { OnRelease(); }
    void OnTap(Vec2) override;

private:
    void OnDisable() override;
    Routine Restore();

    Vec2 baseScale{1, 1};
    RoutineHandle restoring;
    bool shrunk = false;
    /// Whether the button was interactable when pressed; its own action may switch it off before the tap is heard.
    bool accepted = false;
};
