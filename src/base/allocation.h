#pragma once

#include <new>

/// Has the C library keep the memory that the game frees for the game's next use of it, rather than give it back to the
/// system at once. A save of a late game makes and frees many megabytes of text, on three threads; given back, its
/// pages would be mapped afresh and touched anew on every save (see docs/performance.md). The game then holds, at most,
/// what it held at its busiest, all its threads together, but for blocks larger than any that a save makes, which go
/// back at once. Called first thing by each program that runs the game.
void KeepFreedMemoryForReuse();

/// Does `step`, which what it follows can do without: memory that runs out in it leaves the step undone, rather than
/// fail what is done already or keep what comes after from being done. Says whether it was done. Anything else it
/// throws goes on to the caller.
template <class Step>
bool IfMemoryAllows(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
