#pragma once

#include <algorithm>
#include <chrono>

/// When the window's next frame falls due: 60 a second, or 10 while the window is left in the background. Each frame
/// is told the time since the one before, so the game's clocks run the same at either pace.
class FramePace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
    static constexpr Clock::duration kRestingPeriod = std::chrono::milliseconds(100);

    explicit FramePace(Clock::time_point start) : due(start) {}

    bool IsDue(Clock::time_point now) const { return now >= due; }
    Clock::time_point Due() const { return due; }
    bool Resting() const { return resting; }

    /// Behind other windows, minimised or hidden. Coming back brings the next frame at once.
    void SetResting(bool value, Clock::time_point now) {
        if (resting && !value) due = std::min(due, now);
        resting = value;
    }

    /// After a frame that ended at `now`. A slow frame starts the schedule afresh: there is nothing to catch up on.
    void FrameDone(Clock::time_point now) { due = std::max(due + (resting ? kRestingPeriod : kPeriod), now); }

private:
    Clock::time_point due;
    bool resting = false;
};
