#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

/// Floats its node gently up and down, about the place where it stood when it was first shown.
class Bobbing final : public Behaviour {
public:
    /// Neighbours with different `phase`s do not move in step.
    explicit Bobbing(float reach, float phase = 0) : reach(reach), phase(phase) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    float reach;
    float phase;
    Vec2 rest;
};
