#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/guarded.h"
#include "engine/scene/routine.h"

/// A component that acts over time: the base of every screen. Its hooks, in order: `OnCreate`, `OnEnable` (see
/// `Component`), `OnStart`, then `OnUpdate` and `OnLateUpdate` every frame, `OnDisable`, `OnDestroy`.
/// An exception that leaves a hook, a listener or a routine is logged, and the game goes on.
class Behaviour : public Component {
public:
    /// Runs `routine` up to its first wait. It stops when the node is hidden; on a hidden node it does not start.
    RoutineHandle Start(Routine routine);
    /// Stops the routine that `slot` names, and starts `routine` in its place.
    void Restart(RoutineHandle& slot, Routine routine);
    /// Calls `action` after `seconds` (0: next frame), unless the node is hidden first.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// Calls `handler` whenever `event` is raised, shown or hidden, for as long as this behaviour exists.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        Keep(event.Subscribe([this, handler](Args... args) { Guarded(node, [&] { handler(args...); }); }));
    }
    void Keep(Subscription subscription);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    /// Once, just before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every `OnUpdate` and every routine of the frame.
    virtual void OnLateUpdate() {}
    /// The game goes to the background (true) or comes back (false). No frames run in between.
    virtual void OnPause(bool) {}
    /// Lost just before a pause, regained just after it.
    virtual void OnFocus(bool) {}
    /// The game is about to end; `OnDisable` and `OnDestroy` follow, unless something outside the game ends the process
    /// just after, as a library's exit() does.
    virtual void OnQuit() {}
    /// The player asks to close the game, as by the window's close button. False keeps it open: the behaviour then
    /// asks the player itself, and ends the game through `Host::Quit` if told to. A quit that the system forces, such
    /// as on SIGTERM or SIGHUP, does not ask.
    virtual bool OnCloseRequested() { return true; }

private:
    friend class Scene;

    void WentLive() final;
    void NodeHidden() final { StopAllRoutines(); }

    std::vector<Subscription> subscriptions;
    bool started = false;
    bool scheduled = false;
};
