/*
 * Shrinks a button to 0.965 of its scale while it is pressed, eases it back over 0.1 seconds and
 * plays a sound on a tap. The press sets the flags that release and tap rely on; disabling the
 * button puts the scale back at once.
 */
#include "ui/shell/button_press_feedback.h"

#include "base/lists.h"
#include "base/text.h"
#include "ui/shell/ui_experience_system.h"

namespace {

constexpr float kPressedScale = 0.965f;
constexpr float kRestoreSeconds = 0.1f;

bool IsConfirmButton(std::string_view name) {
    constexpr std::string_view kWords[] = {"Challenge", "Breakthrough", "Claim",   "Craft", "Forge",
                                           "LevelUp",   "StarUp",       "SkillUp", "Ten",   "Confirm"};
    return AnyOf(kWords, [&](auto word) { return ContainsIgnoreCase(name, word); });
}

}  // namespace

void ButtonPressFeedback::OnPress(Vec2) {
    accepted = GetNode().Get<Button>()->Interactable();
    if (!accepted) return;
    restoring.Stop();
    // A press during the easing back finds shrunk still set and keeps the old baseScale. Reading
    // the scale at that moment would leave the button a little smaller after each quick press.
    if (!std::exchange(shrunk, true)) baseScale = GetNode().Scale();
    GetNode().SetScale(baseScale * kPressedScale);
}

void ButtonPressFeedback::OnRelease() {
    if (shrunk && IsLive()) Restart(restoring, Restore());
}

void ButtonPressFeedback::OnTap(Vec2) {
    if (accepted) UIExperienceRuntime::Play(IsConfirmButton(Name()));
}

void ButtonPressFeedback::OnDisable() {
    restoring.Stop();
    if (std::exchange(shrunk, false)) GetNode().SetScale(baseScale);
}

Routine ButtonPressFeedback::Restore() {
    const Vec2 from = GetNode().Scale();
    co_await Tween(kRestoreSeconds, [&](float t) { GetNode().SetScale(Lerp(from, baseScale, Ease::OutCubic(t))); });
    shrunk = false;
}
