/*
 * Links awaited routines and waits to the task that runs the caller. An awaited routine joins that
 * task's call stack, and its stored error is thrown again in the caller.
 */
#include "engine/scene/routine.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/routine_runner.h"

Routine::~Routine() {
    // A moved-from Routine holds no frame.
    if (handle) handle.destroy();
}

void Routine::await_suspend(Handle caller) const { caller.promise().task->Enter(handle); }

void Routine::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

RoutineHandle::RoutineHandle(RoutineTask& started) : task(started) {}

bool RoutineHandle::Running() const { return task && !task->Ended(); }

void RoutineHandle::Stop() {
    if (task) task->Stop();
}

void Wait::await_suspend(Routine::Handle caller) const { caller.promise().task->Sleep(seconds); }

Routine RoutineSteps::Tween(float seconds, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < seconds; elapsed += FrameClock::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    // With zero seconds the loop is skipped and this is the only call.
    step(1);
}

Routine RoutineSteps::WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}
