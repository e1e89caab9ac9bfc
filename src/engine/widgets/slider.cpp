/*
 * Turns a share into the fill's right anchor and leaves its vertical anchors alone; the
 * constructor and the `current` out of `total` form both go through the one-argument `SetValue`.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"

Slider::Slider(Node& fillNode, float initialValue) : fill(fillNode) { SetValue(initialValue); }

void Slider::SetValue(float share) {
    // NaN fails the comparison and so gives 0.
    value = share > 0 ? std::min(share, 1.0f) : 0;
    fill->SetAnchors({0, fill->AnchorMin().y}, {value, fill->AnchorMax().y}).SetActive(value > 0);
}

void Slider::SetValue(double current, double total) { SetValue(total > 0 ? static_cast<float>(current / total) : 0); }

Node& Slider::FillNode() const { return *fill; }

std::unique_ptr<Component> Slider::Copy() const { return std::make_unique<Slider>(*this); }

void Slider::Relink(const CloneMap& copies) { copies.Relink(fill); }
