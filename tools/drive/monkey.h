#pragma once

class GameSession;

/// Plays `steps` random taps, drags, waits and restarts; the same seed plays the same ones. Throws DriveFailure, with
/// the last steps, when an error is logged or a screen has no way out.
void RunMonkey(GameSession& session, int seed, int steps);
