#pragma once

#include "base/ticks.h"

struct GameConfigs;
struct GameState;

/// Pays cultivation cycles and stamina while the game is open. They run on the device's uptime, so that setting the
/// clock neither hurries nor stops them, and on the trusted time only where there is no uptime (which reads 0).
/// The state's own clocks advance in step, to tell the offline settlement how far each interval had run.
class OnlineClocks {
public:
    static constexpr Ticks kCultivationCycle = Seconds(5);

    /// Pays what has fallen due and says whether there was anything.
    bool Advance(GameState& state, const GameConfigs& configs, Ticks now, Ticks uptime);

    /// Puts the uptime anchors in the phase of the state's clocks, after time away was settled.
    void Rebase(const GameState& state, Ticks now, Ticks uptime);

    float CultivationSecondsRemaining() const { return cultivationSecondsRemaining; }
    /// 0 at full stamina.
    float StaminaSecondsRemaining() const { return staminaSecondsRemaining; }

private:
    Ticks lastCultivationUptimeTicks = 0;
    Ticks lastStaminaUptimeTicks = 0;
    float cultivationSecondsRemaining = 5.f;
    float staminaSecondsRemaining = 300.f;
};
