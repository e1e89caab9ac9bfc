/*
 * Offsets a node vertically by a sine of the frame clock, around the position read in OnCreate.
 */
#include "modes/adventure/screens/bobbing.h"

#include <cmath>

#include "engine/ui.h"

void Bobbing::OnCreate() { rest = GetNode().Position(); }

void Bobbing::OnUpdate() {
    constexpr float kRadiansPerSecond = 2.6f;
    GetNode().SetPosition(rest + Vec2{0, reach * std::sin(FrameClock::Now() * kRadiansPerSecond + phase)});
}
