/*
 * Owns the one current scene and drives it frame by frame. A frame runs the behaviours' hooks and
 * the due routines, then frees what was destroyed, then rebuilds the tree if a reload was
 * requested, and settles layouts last. Destroyed nodes wait in a list until FreeDestroyed, so
 * pointers to them stay valid while hooks run. Hooks and builders are called through Guarded.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/behaviour.h"
#include "engine/scene/devices.h"
#include "engine/scene/input.h"
#include "engine/scene/layout_queue.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_view.h"

namespace {

// Caps the frame delta but not the clock: after a stall of 2 seconds, time advances by 2 while the
// delta is a third.
constexpr double kLongestFrame = 1.0 / 3;

Scene* current = nullptr;

}  // namespace

Scene::Scene(Devices& sceneDevices)
    : devices(sceneDevices),
      layouts(std::make_unique<LayoutQueue>()),
      routines(std::make_unique<RoutineRunner>()),
      input(std::make_unique<Input>(*this)),
      root(new Node(*this, "")) {
    // Throwing from the constructor skips ~Scene, so the scene that exists stays current.
    if (current) throw std::logic_error("there is a scene already");
    view = std::make_unique<SceneView>(*root);
    root->box.pivot = Anchor::BottomLeft;
    root->size = kScreenSize;
    root->shown = true;
    // Last, so that a scene whose making runs out of memory leaves no current scene behind it.
    current = this;
}

Scene::~Scene() {
    // Comes before current is cleared, since OnDestroy hooks and routine locals may still ask for
    // the current scene.
    Unload(false);
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("there is no scene");
    return *current;
}

void Scene::KeepAcrossReloads(Node& node) { survivors.emplace_back(node); }

void Scene::AfterLoad(std::function<void()> hook) { afterLoad.push_back(std::move(hook)); }

std::optional<Vec2> Scene::PressThisFrame() const { return input->RecentPress(); }

void Scene::Load(Builder build) {
    // Kept after the build, because a requested reload runs it again.
    builder = std::move(build);
    Unload(true);
    Build();
}

void Scene::Build() {
    building = true;
    Guarded(nullptr, [this] { builder(*this); });
    building = false;
    root->RefreshShown();
    // The list is emptied before the hooks run, so a hook added by one of them waits for the next
    // build.
    for (const auto& hook : std::exchange(afterLoad, {})) Guarded(nullptr, hook);
}

void Scene::Unload(bool keepSurvivors) {
    input->Reset();
    // From the last, so that what was made first is there for as long as what came after it needs it.
    const std::vector<Node*> tops = root->Children();
    std::for_each(tops.rbegin(), tops.rend(), [&](Node* top) {
        if (!keepSurvivors || std::ranges::find(survivors, top, &Ref<Node>::Get) == survivors.end()) top->Destroy();
    });
    FreeDestroyed();
}

void Scene::RunFrame(double seconds) {
    time += seconds;
    frameDelta = static_cast<float>(std::min(seconds, kLongestFrame));
    ++frameCount;
    if (devices.pictures.Collect(time)) view->Repaint();
    devices.mixer.TellFailures(time);
    RunUpdates();
    input->EndFrame();
    FreeDestroyed();
    // The flag is cleared first, so a reload requested during this build takes place in the next
    // frame.
    if (std::exchange(reloadRequested, false) && builder) {
        Unload(true);
        Build();
    }
    layouts->Settle();
}

void Scene::Schedule(Behaviour& behaviour) {
    // The flag keeps a behaviour from being listed, and so updated, twice.
    if (!std::exchange(behaviour.scheduled, true)) updating.emplace_back(behaviour);
}

void Scene::RunUpdates() {
    const auto forEachLive = [this](auto call) {
        // By index: a hook may enable more behaviours.
        for (size_t i = 0; i < updating.size(); ++i) {
            Behaviour* behaviour = updating[i];
            if (behaviour && behaviour->IsLive()) Guarded(&behaviour->GetNode(), [&] { call(*behaviour); });
        }
    };
    forEachLive([](Behaviour& behaviour) {
        // Marked before the call, so OnStart is not repeated even if it throws.
        if (!std::exchange(behaviour.started, true)) behaviour.OnStart();
    });
    forEachLive([](Behaviour& behaviour) {
        // A behaviour first enabled after the start pass is skipped until OnStart has run in the
        // next frame.
        if (behaviour.started) behaviour.OnUpdate();
    });
    routines->ResumeDue();
    forEachLive([](Behaviour& behaviour) {
        if (behaviour.started) behaviour.OnLateUpdate();
    });
    std::erase_if(updating, [](Behaviour* behaviour) {
        // Clearing the flag on those that drop out lets Schedule list them again later.
        if (behaviour) behaviour->scheduled = behaviour->IsLive();
        return !behaviour || !behaviour->scheduled;
    });
}

void Scene::FreeDestroyed() {
    routines->FreeEnded();
    // Every OnDestroy runs before anything is freed, and may destroy more.
    for (size_t i = 0; i < destroyed.size(); ++i) destroyed[i]->NotifyDestroyed();
    if (destroyed.empty()) return;
    // OnDestroy may have stopped more routines; their frames go while the nodes that their locals
    // may use still exist.
    routines->FreeEnded();
    // The member is already empty when the nodes' destructors run, so the list being freed is not
    // the one that new entries join.
    std::exchange(destroyed, {});
}

template <class Call>
void Scene::TellBehaviours(Call call) {
    for (Behaviour* behaviour : root->AllBelow<Behaviour>()) {
        // Checked at each call, since an earlier hook may have hidden this one.
        if (behaviour->IsShown()) Guarded(&behaviour->GetNode(), [&] { call(*behaviour); });
    }
}

void Scene::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    devices.mixer.SetSuspended(paused);
    if (paused) {
        input->Reset();
        TellBehaviours([](Behaviour& behaviour) { behaviour.OnFocus(false); });
    }
    // Focus is lost before pausing and regained after resuming, so OnPause always runs without
    // focus.
    TellBehaviours([value](Behaviour& behaviour) { behaviour.OnPause(value); });
    if (!value) TellBehaviours([](Behaviour& behaviour) { behaviour.OnFocus(true); });
}

void Scene::Quit() {
    TellBehaviours([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

bool Scene::RequestClose() {
    bool agreed = true;
    // Every one is asked, so that each may save; one that throws holds nothing back.
    TellBehaviours([&agreed](Behaviour& behaviour) { agreed = behaviour.OnCloseRequested() && agreed; });
    return agreed;
}

bool Scene::NeedsPaint() const { return view->NeedsPaint(); }

void Scene::Paint(DrawList& list) { View().Paint(list, devices.font); }

SceneView& Scene::View() {
    // Settled first, so that the view is used with up-to-date rectangles.
    layouts->Settle();
    return *view;
}
