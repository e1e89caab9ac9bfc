/*
 * Displays a picture in front of a glow, a turning wheel and rays that are unseen at rest. Build
 * makes the layers, Show sets the picture and the glow's colour, and OnUpdate keeps wheel and
 * picture moving by the clock. Flash runs a short burst over the same nodes.
 */
#include "equipment/screens/showcase.h"

#include <cmath>

#include "ui/kit/kit.h"

Showcase& Showcase::Build(Node& node) {
    Image& glow = kit::Icon(node.AddChild("Glow").Place(-0.1f, -0.1f, 1.1f, 1.1f), "Kit/glow");
    Node& wheel = kit::Icon(node.AddChild("Wheel"), "Kit/halo").SetColor(kit::kBrightGold);
    Node& rays = kit::Icon(node.AddChild("Rays").SetAlpha(0), "Kit/rays").SetColor(kit::kPaleGold);
    Image& icon = kit::Icon(node.AddChild("Icon").Place(0.17f, 0.17f, 0.83f, 0.83f));
    return node.Add<Showcase>(glow, wheel, rays, icon);
}

void Showcase::Show(const Sprite* picture, int rank) {
    icon->SetSprite(picture).SetAlpha(rank > 0 ? 1 : 0.35f);
    glow->SetColor(rank > 0 ? Lerp(QualityColor(rank), kWhite, 0.45f) : kit::kPaleGold.WithAlpha(0.4f));
}

// Restarting through one handle keeps two bursts from animating the same nodes at once.
void Showcase::Flash() { Restart(burst, Burst()); }

void Showcase::OnUpdate() {
    const float now = FrameClock::Now();
    wheel->SetRotation(-6 * now);
    icon->GetNode().SetPosition({0, 5 * std::sin(1.8f * now)});
}

void Showcase::OnDisable() {
    // Disabling may cut a burst short, so the rays and the picture's scale are put back to rest
    // here.
    rays->SetAlpha(0);
    icon->GetNode().SetScale(1);
}

Routine Showcase::Burst() {
    // As t runs from 0 to 1, the rays fade from 1 to 0 while growing from 0.8 to 1.8, and the
    // picture settles from 1.25 to 1.
    co_await Tween(0.55f, [this](float t) {
        rays->SetAlpha(1 - t).SetScale(0.8f + Ease::OutCubic(t));
        icon->GetNode().SetScale(1.25f - 0.25f * Ease::OutCubic(t));
    });
}
