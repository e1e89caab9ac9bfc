#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

class Image;

/// How one particle starts. It fades out over its lifetime.
struct Emission {
    enum class Shape { Soft, Streak, Ring };

    Shape shape = Shape::Soft;
    Vec2 position{};
    Vec2 velocity{};
    Vec2 startSize{};
    Vec2 endSize{2, 2};
    Color color{};
    float lifetime = 0;
    float angle = 0;
    float spin = 0;     ///< Degrees a second.
    float gravity = 0;  ///< Positive pulls down.
};

/// Moves short-lived images, the children of its node, and keeps them for reuse.
class BattleParticles final : public Behaviour {
public:
    static constexpr int PrewarmCount = 40;
    static constexpr int MaxParticleCount = 180;

    /// Dropped while `MaxParticleCount` are alive.
    void Spawn(const Emission& emission);
    void ClearAll();
    /// Within 0.1 to 6.
    void SetPlaybackSpeed(float value);
    int LiveCount() const { return static_cast<int>(active.size()); }

private:
    struct Particle {
        Ref<Image> image;
        Emission now;
        float age = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { ClearAll(); }

    void GrowPool();
    void Recycle(const Particle& particle);
    static void Draw(const Particle& particle);

    std::vector<Particle> active;
    std::vector<Ref<Image>> pool;
    float playbackSpeed = 1;
};
