#pragma once

#include <vector>

#include "engine/ui.h"

/// The meditating figure: it breathes before a turning wheel, while motes of qi drift in.
class MeditationScene final : public Behaviour {
public:
    /// The figure sits on the node's lower edge.
    static MeditationScene& Build(Node& node);

    struct Parts {
        Ref<Image> glow;
        Ref<Node> halo;
        Ref<Node> rays;
        Ref<Image> portrait;
        Ref<Text> gain;
        std::vector<Ref<Node>> motes;
    };
    explicit MeditationScene(Parts parts) : parts(std::move(parts)) {}

    void ShowFigure(const Sprite* figure) const { parts.portrait->SetSprite(figure); }
    /// A cycle's yield rises from the figure and fades.
    void ShowGain(int amount);
    /// The light of a breakthrough.
    void Flare() { Restart(flare, PlayFlare()); }

private:
    void OnUpdate() override;
    void OnDisable() override;
    Routine RaiseGain();
    Routine PlayFlare();

    Parts parts;
    RoutineHandle rise;
    RoutineHandle flare;
};
