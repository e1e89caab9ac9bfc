#pragma once

/// Has the C library keep the memory that the game frees for the game's next use of it, rather than give it back to the
/// system at once. A save of a late game makes and frees many megabytes of text, on three threads; given back, its
/// pages would be mapped afresh and touched anew on every save (see docs/performance.md). The game then holds, at most,
/// what it held at its busiest, but for blocks larger than any that a save makes, which go back at once. Called first
/// thing by each program that runs the game.
void KeepFreedMemoryForReuse();
