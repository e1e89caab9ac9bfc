/*
 * Puts a dot on a button and decides when it shows. A dot is visible only while its owner has
 * asked for it through SetVisible and the player's switch is on; the two are kept apart, so that
 * turning the switch back on restores the dots that were asked for. Attach registers each new dot
 * in a shared list, which RefreshAllVisuals walks after the switch changes.
 */
#include "ui/red_dots/red_dot_badge.h"

#include "base/host.h"
#include "base/process_wide.h"
#include "engine/widgets/image.h"

namespace {

ProcessWide<std::vector<Ref<RedDotBadge>>> badges;

const Sprite* DotSprite() {
    if (const Sprite* art = LoadSprite("Veyrhold/Art/System/red_dot")) return art;
    return MakeSprite("运行时红点占位图", 32, 32, [](float u, float v) {
        const float distance = Vec2{u - 0.5f, v - 0.5f}.Length() * 32;
        return distance <= 14 ? Color{0.92f, 0.07f, 0.04f} : distance <= 15 ? Color{0.3f, 0.02f, 0.01f, 0.85f} : kClear;
    });
}

/// Centred on an anchor, or just inside the button's top right corner.
void Lay(Node& dot, bool onAnchor) {
    if (onAnchor) {
        dot.PlaceAt(Anchor::Center, {}, {24, 24});
    } else {
        dot.PlaceAt(Anchor::TopRight, {}, {28, 28}).SetPivot(Anchor::Center).SetPosition({-8, -8});
    }
}

}  // namespace

RedDotBadge& RedDotBadge::Attach(Node& button) {
    Node* anchor = button.Find("RedDotAnchor");
    Node& parent = anchor ? *anchor : button;
    // A dot made before the button had its anchor moves to the anchor rather than having a second made beside it.
    RedDotBadge* existing = button.Find<RedDotBadge>("RedDot");
    if (!existing && anchor) existing = anchor->Find<RedDotBadge>("RedDot");
    if (existing) {
        if (existing->GetNode().Parent() != &parent) Lay(existing->GetNode().SetParent(parent), anchor != nullptr);
        return *existing;
    }

    // The dot stays out of the button's layout, and its image lets taps through to the button.
    Node& dot = parent.AddChild("RedDot").SetActive(false).SetIgnoresLayout(true);
    Lay(dot, anchor != nullptr);
    dot.Add<Image>(DotSprite()).SetTakesPointer(false);
    return *badges->emplace_back(dot.Add<RedDotBadge>());
}

void RedDotBadge::RefreshAllVisuals() {
    // Dots that went with their buttons leave empty references, which must be dropped before the
    // loop below follows them.
    std::erase_if(*badges, [](const auto& badge) { return !badge.Get(); });
    for (const auto& badge : *badges) badge->ApplyVisibility();
}

// With nothing stored the value is 1, so dots are on.
bool RedDotBadge::IsGloballyEnabled() { return Host::Get().Settings().GetInt(GlobalEnabledKey, 1) != 0; }

void RedDotBadge::SetVisible(bool visible) {
    requestedVisible = visible;
    ApplyVisibility();
}

void RedDotBadge::ApplyVisibility() {
    SetActive(requestedVisible && IsGloballyEnabled());
    // Siblings added after the dot would otherwise cover it.
    if (IsActive() && GetNode().Parent()) BringToFront();
}
