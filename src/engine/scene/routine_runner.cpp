#include "engine/scene/routine_runner.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace {
/// Lets a wait of a whole number of frames end in that frame, whatever the rounding.
constexpr double kTimeSlack = 1e-4;
}  // namespace

RoutineTask::RoutineTask(Behaviour& startedBy, Routine routine) : owner(&startedBy), outermost(std::move(routine)) {
    Enter(outermost.handle);
}

void RoutineTask::Enter(Routine::Handle callee) {
    callee.promise().task = this;
    calls.push_back(callee);
}

void RoutineTask::Sleep(float seconds) {
    wakeTime = Scene::Current().Time() + seconds;
    sleptInFrame = Scene::Current().FrameCount();
    sleeping = true;
}

bool RoutineTask::Due() const {
    const Scene& scene = Scene::Current();
    return !ended && scene.FrameCount() > sleptInFrame && scene.Time() + kTimeSlack >= wakeTime;
}

void RoutineTask::Step() {
    for (sleeping = false; !sleeping && !calls.empty();) {
        const Routine::Handle innermost = calls.back();
        innermost.resume();
        if (innermost.done()) calls.pop_back();
    }
    if (!calls.empty()) return;
    ended = true;
    Guarded(&owner->GetNode(), [this] { outermost.await_resume(); });
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Step();
    return RoutineHandle(task);
}

void RoutineRunner::StopAllOf(const Behaviour& owner) {
    for (const auto& task : tasks) {
        if (task->Owner() == &owner) task->Stop();
    }
}

void RoutineRunner::ResumeDue() {
    // By index: a routine may start others.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->Due()) tasks[i]->Step();
    }
}

void RoutineRunner::FreeEnded() {
    // Freeing a frame runs the destructors of its locals, which may start or stop routines: the list is whole by then.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (task->Ended()) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}
