#pragma once

class GameSession;

/// Gets from a fresh start to the main screen by real taps, doing only what is still needed. Throws DriveFailure when
/// something stays in the way.
void Enter(GameSession& session);

/// The first part of `Enter`: through the consent dialog and the start-up gate.
void LogIn(GameSession& session);
