#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

class Behaviour;

/// A started routine, with the routines it is waiting for.
class RoutineTask final : public Tracked {
public:
    RoutineTask(Behaviour& startedBy, Routine routine);

    /// Runs up to the next wait.
    void Step();
    bool Due() const;
    bool Ended() const { return ended; }
    /// Its frames are freed later, since it may be the one that is running.
    void Stop() { ended = true; }
    const Behaviour* Owner() const { return owner; }

    // For the routine's awaitables.
    void Enter(Routine::Handle callee);
    void Sleep(float seconds);

private:
    const Behaviour* owner;
    Routine outermost;
    std::vector<Routine::Handle> calls;
    double wakeTime = 0;
    int sleptInFrame = 0;
    bool sleeping = false;
    bool ended = false;
};

/// All routines of a scene, resumed in the order in which they started.
class RoutineRunner {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void StopAllOf(const Behaviour& owner);
    void ResumeDue();
    /// Must not be called from inside a routine.
    void FreeEnded();

private:
    std::vector<std::unique_ptr<RoutineTask>> tasks;
};
