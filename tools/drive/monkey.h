#pragma once

class GameSession;

/// Plays `steps` random taps, drags, waits and restarts; the same seed plays the same ones. Throws DriveFailure, with
/// the last steps, when an error is logged, a screen has no way out, or the audit finds fault with a screen or popup
/// the first time the run comes to it.
void RunMonkey(GameSession& session, int seed, int steps);
