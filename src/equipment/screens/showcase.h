#pragma once

#include "engine/ui.h"

/// A piece on display: it floats before a slowly turning wheel, in the light of its quality.
class Showcase final : public Behaviour {
public:
    static Showcase& Build(Node& node);

    Showcase(Image& glow, Node& wheel, Node& rays, Image& icon) : glow(glow), wheel(wheel), rays(rays), icon(icon) {}

    /// Rank 0 shows the picture faded, as a placeholder.
    void Show(const Sprite* picture, int rank);
    /// A burst of light, for work well done.
    void Flash();

private:
    void OnUpdate() override;
    void OnDisable() override;
    Routine Burst();

    Ref<Image> glow;
    Ref<Node> wheel;
    Ref<Node> rays;
    Ref<Image> icon;
    RoutineHandle burst;
};
