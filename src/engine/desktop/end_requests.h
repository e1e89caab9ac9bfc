#pragma once

struct SDL_Window;

/// What, besides the window's close button and the game itself, asks the game to end: SIGTERM, SIGINT, SIGHUP (the
/// terminal that started the game was closed, or the session ended), SIGQUIT, and the loss of the X display. Each is
/// only noted, so that the frame loop ends at its own time and the game saves once more, as when the player closes it,
/// and nothing ends the process in the middle of a save. A second SIGINT or SIGTERM after any of them ends the game at
/// once, as a second Ctrl+C ends most programs, for an exit save that a stuck disk holds up; the save's files are then
/// as that save, finished or not, leaves them, which a start reads as it reads a save cut off.
namespace EndRequests {

/// Catches the signals above, for the rest of the process, unless one was ignored when the game started, as under
/// nohup. A reader gone from the other end of standard error no longer ends the game either.
void CatchSignals();

/// Has the X display that shows `window` answer its loss by noting it rather than by ending the process. Does nothing
/// on other displays.
void WatchDisplay(SDL_Window* window);

/// Whether the display that `WatchDisplay` watches has gone.
bool DisplayLost();

/// The signal that asked the game to end, or 0 while none has.
int Signal();

/// Once the game has saved on its way out, ends the process as the signal that asked for it would have, so that the
/// shell or the supervisor that sent it reads that it worked: by the signal itself, or for SIGQUIT, whose own end
/// would dump the memory of a game that has closed as it should, by the status 128 + its number that a shell gives it.
/// Returns when no signal asked.
void EndAsSignalled();

}  // namespace EndRequests
