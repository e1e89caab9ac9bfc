#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

class RoutineTask;

/// A function that waits across frames. Run one with `Behaviour::Start`, or `co_await` it from another.
///
///     Routine Toast::Show(std::string text) {
///         co_await Wait(1.05f);
///         co_await Tween(0.3f, [&](float t) { GetNode().SetAlpha(1 - t); });
///     }
///
/// Take parameters by value, and write routines as functions, never as capturing lambdas: what a reference or a
/// capture points to is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;
    explicit Routine(Handle frame) : handle(frame) {}

    Handle handle;
};

/// Names a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& started);

    /// False once the routine has ended or was stopped, by whatever means.
    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// Harmless when nothing runs. A routine that stops itself goes on to its next wait.
    void Stop();

private:
    Ref<RoutineTask> task;
};

/// `co_await Wait(seconds)` goes on in the first later frame by which that much time has passed.
class [[nodiscard]] Wait {
public:
    explicit Wait(float duration) : seconds(duration) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const {}

private:
    float seconds;
};

inline Wait NextFrame() { return Wait(0); }

namespace RoutineSteps {
Routine Tween(float seconds, std::function<void(float)> step);
Routine WaitUntil(std::function<bool()> condition);
}  // namespace RoutineSteps

// GCC 12 destroys the by-value captures of a lambda written inside a co_await twice, so only plain data (numbers,
// `this`, `Ref`s) may be captured by value. Capturing by reference is always safe here.

/// Calls `step` with 0 at once, then every frame with the share of `seconds` gone by, and last with exactly 1.
template <class Step>
Routine Tween(float seconds, Step step) {
    static_assert(std::is_trivially_copyable_v<Step>, "capture by reference: [&]");
    return RoutineSteps::Tween(seconds, step);
}

/// Asks `condition` at once and then every frame, until it holds.
template <class Condition>
Routine WaitUntil(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference: [&]");
    return RoutineSteps::WaitUntil(condition);
}
