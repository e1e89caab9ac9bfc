#pragma once

/// The time of animations. There is one such clock: it cannot be slowed or stopped.
namespace FrameClock {

/// Seconds since the previous frame, at most a third of a second.
float Delta();
/// Seconds from the start to this frame, time spent paused included.
float Now();
/// Frames since the start.
int Count();

}  // namespace FrameClock
