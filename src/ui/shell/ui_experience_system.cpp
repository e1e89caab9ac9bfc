/*
 * Keeps the whole interface to common rules for readable text, button feedback and sound.
 * UIExperienceRuntime walks the tree under its parent when it starts and again every
 * `kReapplySeconds`, so nodes created later are picked up on a following pass. The same pass
 * applies the sound preferences, which are also applied whenever the game state reports a change.
 * The static methods reach the one runtime through `instance`.
 */
#include "ui/shell/ui_experience_system.h"

#include "base/process_wide.h"
#include "base/random.h"
#include "core/root/game_bootstrap.h"
#include "ui/shell/button_press_feedback.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/interface_sounds.h"

namespace {

constexpr float kReapplySeconds = 1.2f;

ProcessWide<Ref<UIExperienceRuntime>> instance;

/// What a node inherits from those above it.
struct Surroundings {
    bool keepsSizes = false;
    bool inBattle = false;
    bool inButton = false;
};

// The battle names are tested first, so a "Trait" text in a battle keeps the lower limit of 12
// even inside a button.
int SmallestSize(const Text& text, Surroundings around) {
    if (around.inBattle && text.Name() == "Trait") return 12;
    if (around.inBattle && text.Name() == "HpText") return 13;
    return around.inButton ? 20 : 18;
}

// `around` is passed by value: what a node adds to it reaches the nodes below but not its
// siblings.
void ApplyBelow(Node& node, Surroundings around) {
    // The whole interface is some six thousand nodes, walked every 1.2 s: each node's components are looked through
    // once for all that the walk asks of them.
    Text* text = nullptr;
    bool button = false, feedback = false;
    for (const auto& component : node.Components()) {
        around.keepsSizes |= ComponentAs<KeepsTextSizes>(component.get()) != nullptr;
        button |= ComponentAs<Button>(component.get()) != nullptr;
        feedback |= ComponentAs<ButtonPressFeedback>(component.get()) != nullptr;
        if (!text) text = ComponentAs<Text>(component.get());
    }
    around.inBattle |= node.Name() == "独立战斗窗口";
    if (button) {
        around.inButton = true;
        // Added after the loop, since adding a component during it would change the list being
        // walked. The `feedback` flag keeps repeated passes from adding a second one.
        if (!feedback) node.Add<ButtonPressFeedback>();
    }
    if (text && !around.keepsSizes) {
        // Sizes are only ever raised, so another pass changes nothing: in a button 14 becomes 20,
        // and 24 stays 24.
        text->SetFontSize(std::max(text->FontSize(), SmallestSize(*text, around)));
    }
    for (int i = 0; i < node.ChildCount(); ++i) ApplyBelow(node.Child(i), around);
}

}  // namespace

void UIExperienceSystem::Install(Node& canvas) {
    if (!canvas.FirstBelow<UIExperienceRuntime>()) canvas.AddChild("界面体验系统").Add<UIExperienceRuntime>();
}

void UIExperienceSystem::Apply(Node& root) { ApplyBelow(root, {}); }

void UIExperienceRuntime::Play(bool confirm) {
    const UIExperienceRuntime* runtime = *instance;
    if (!runtime || !Game::State().soundEnabled) return;
    // A slight random change of pitch, up to 3 percent either way, keeps repeated clicks from
    // sounding identical.
    runtime->source->SetPitch(Random::Range(0.97f, 1.03f))
        .PlayOnce(confirm ? runtime->confirmClip : runtime->clickClip);
}

void UIExperienceRuntime::ApplyPreferences() {
    const UIExperienceRuntime* runtime = *instance;
    if (!runtime || !runtime->IsLive()) return;
    const GameState& state = Game::State();
    runtime->source->SetMuted(!state.soundEnabled);
    AudioSource& music = runtime->musicSource->SetMuted(!state.musicEnabled);
    state.musicEnabled ? music.Play() : music.Pause();
}

void UIExperienceRuntime::OnCreate() {
    *instance = this;
    source = GetNode().Add<AudioSource>(0.34f);
    clickClip = InterfaceSounds::Click();
    confirmClip = InterfaceSounds::Confirm();
    musicSource = GetNode().Add<AudioSource>(0.07f).SetClip(InterfaceSounds::Music(), true);
}

void UIExperienceRuntime::OnStart() {
    Listen(Game::Root().StateChanged, ApplyPreferences);
    // Runs the first pass at once, without waiting for the timer.
    Reapply();
}

void UIExperienceRuntime::OnUpdate() {
    refreshTimer += FrameClock::Delta();
    if (refreshTimer >= kReapplySeconds) Reapply();
}

void UIExperienceRuntime::Reapply() {
    refreshTimer = 0;
    // Starts from the parent because the runtime sits on a child node of the canvas, and the walk
    // goes downwards only.
    UIExperienceSystem::Apply(*GetNode().Parent());
    ApplyPreferences();
}
