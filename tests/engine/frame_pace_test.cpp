#include <gmock/gmock.h>

#include "engine/desktop/frame_pace.h"

namespace {

using namespace std::chrono_literals;
using Clock = FramePace::Clock;

/// A window loop that wakes every millisecond and runs a frame whenever one is due.
struct Loop {
    Clock::time_point now{};
    FramePace pace{now};
    Clock::time_point previous = now;
    int frames = 0;
    /// What the frames were told had passed since the frame before.
    Clock::duration told{};

    void Run(Clock::duration span) {
        for (const Clock::time_point end = now + span; now < end; now += 1ms) {
            if (!pace.IsDue(now)) continue;
            told += now - std::exchange(previous, now);
            ++frames;
            pace.FrameDone(now);
        }
    }
};

TEST(FramePace, InTheBackgroundTenFramesASecondAreToldAllTheTime) {
    Loop loop;
    loop.Run(10s);
    EXPECT_NEAR(loop.frames, 600, 10);

    loop.pace.SetResting(true, loop.now);
    const int before = loop.frames;
    loop.Run(10s);
    EXPECT_EQ(loop.frames - before, 100);
    EXPECT_GE(loop.told, 20s - 100ms);

    // Back in front, the next frame comes at once.
    loop.Run(50ms);
    loop.pace.SetResting(false, loop.now);
    EXPECT_TRUE(loop.pace.IsDue(loop.now));
    const int resting = loop.frames;
    loop.Run(1s);
    EXPECT_NEAR(loop.frames - resting, 60, 2);
}

TEST(FramePace, ASlowFrameIsNotCaughtUpOn) {
    FramePace pace(Clock::time_point{});
    pace.FrameDone(Clock::time_point{} + 500ms);
    EXPECT_FALSE(pace.IsDue(Clock::time_point{} + 499ms));
    EXPECT_TRUE(pace.IsDue(Clock::time_point{} + 500ms));
    pace.FrameDone(Clock::time_point{} + 501ms);
    EXPECT_FALSE(pace.IsDue(Clock::time_point{} + 510ms));
}

}  // namespace
