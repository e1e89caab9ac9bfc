/*
 * Ties routines to a behaviour through the current scene's runner, and holds its subscriptions.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace {

// Takes the action by value, so that the coroutine owns it throughout the wait.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Wait(seconds);
    action();
}

}  // namespace

RoutineHandle Behaviour::Start(Routine routine) {
    // While not shown, nothing is started and the handle is empty, so an `After` action is
    // dropped, not postponed.
    return IsShown() ? Scene::Current().routines->Start(*this, std::move(routine)) : RoutineHandle();
}

void Behaviour::Restart(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = Start(std::move(routine));
}

RoutineHandle Behaviour::After(float seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

void Behaviour::StopAllRoutines() { Scene::Current().routines->StopAllOf(*this); }

void Behaviour::Keep(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

void Behaviour::WentLive() { Scene::Current().Schedule(*this); }
