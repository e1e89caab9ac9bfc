/*
 * Runs small scenes frame by frame and checks when behaviours get their hooks, how events, clones
 * and closing requests act, and how routines wait, stop and end. Probes write into one shared
 * trace, so the order is checked across nodes as well as within one. Take hands that trace over
 * and empties it, so an expectation covers only what came after the last Take. Errors that the
 * engine catches go to a log, which the tests that cause them read and empty.
 */
#include "engine/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes each hook it gets into a trace, and then hands it to `react`.
struct Probe final : Behaviour {
    // Holds the trace by reference, so the trace must outlive the probe. An empty reaction is
    // allowed, and Note tests for it.
    explicit Probe(Trace& into, std::function<void(Probe&, std::string_view)> reaction = {})
        : trace(into), react(std::move(reaction)) {}

    // The hook is written before the reaction runs, so a reaction that throws still leaves its
    // hook in the trace.
    void Note(const std::string& hook) {
        trace.push_back(Name() + ' ' + hook);
        if (react) react(*this, hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
    bool OnCloseRequested() override {
        Note("close");
        return agreesToClose;
    }

    Trace& trace;
    bool agreesToClose = true;
    std::function<void(Probe&, std::string_view)> react;
};

struct LifeCycle : SceneFixture {
    Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(LifeCycle, HooksRunInOrderFromTheFirstShowingOn) {
    Node& window = root.AddChild("Window").SetActive(false);
    const Ref<Probe> probe = window.AddChild("a").Add<Probe>(trace);
    Frames();
    EXPECT_THAT(Take(), IsEmpty());

    // Creation and enabling run inside SetActive; the start waits for the next frame.
    window.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));
    Frames();
    // Hidden and shown again between two frames, the probe gets both hooks but no second start.
    window.SetActive(false).SetActive(true);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a late", "a disable", "a enable", "a update", "a late"));

    scene.SetPaused(true);
    // The repeated pause adds nothing: the trace has one blur and one pause.
    scene.SetPaused(true);
    scene.SetPaused(false);
    scene.Quit();
    EXPECT_THAT(Take(), ElementsAre("a blur", "a pause", "a resume", "a focus", "a quit"));

    window.Destroy();
    EXPECT_FALSE(scene.Find("Window"));
    // The node can no longer be found, but its behaviour lives on until the frame has run.
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy"));
    // A new Probe is made before the old Ref is asked, so a Ref that went by the address alone
    // could take it for its own.
    root.AddChild("Reuses the memory").Add<Probe>(trace);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), std::logic_error);
}

TEST_F(LifeCycle, CreationMayHideItsOwnNode) {
    Node& window = root.AddChild("window").SetActive(false);
    window.Add<Probe>(trace, [](Probe& self, std::string_view hook) {
        // Hiding the node in its own creation holds back its enabling and the creation of its
        // child. Creation comes once, so the next showing goes through.
        if (hook == "create") self.SetActive(false);
    });
    window.AddChild("child").Add<Probe>(trace);

    window.SetActive(true);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("window create"));
    window.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("window enable", "child create", "child enable"));
}

TEST_F(LifeCycle, ALoadIsWholeBeforeAnyHookAndAReloadSparesSurvivors) {
    // The scene keeps this builder and runs it again on Reload, so what it captures must still
    // exist then.
    scene.Load([&](Scene& loading) {
        root.AddChild("first").Add<Probe>(trace, [&](Probe&, std::string_view hook) {
            if (hook == "create") trace.push_back(scene.Find("Last")->IsShown() ? "whole" : "half");
        });
        root.AddChild("Last");
        loading.AfterLoad([&] { trace.push_back("loaded"); });
    });
    EXPECT_THAT(Take(), ElementsAre("first create", "whole", "first enable", "loaded"));

    const Ref<Node> survivor = root.AddChild("Survivor");
    scene.KeepAcrossReloads(*survivor);
    // Reload only asks for it: the frame first starts and updates the old "first", and then
    // destroys it and builds anew.
    scene.Reload();
    Frames();
    EXPECT_THAT(Take(), ElementsAre("first start", "first update", "first late", "first disable", "first destroy",
                                    "first create", "whole", "first enable", "loaded"));
    EXPECT_TRUE(survivor && survivor->IsShown());
    // The survivor and the newly built "first" and "Last"; the old two are gone.
    EXPECT_EQ(root.ChildCount(), 3);
}

TEST_F(LifeCycle, AnExceptionCostsOnlyTheCallThatThrew) {
    Event<int> changed;
    auto& faulty = root.AddChild("bad").Add<Probe>(trace, [](Probe&, std::string_view hook) {
        if (hook == "update") throw std::runtime_error("boom");
    });
    auto& sound = root.AddChild("good").Add<Probe>(trace);
    // Throws an int, not a std::exception, to show that this too is caught and logged, under the
    // name of the listening behaviour.
    faulty.Listen(changed, [](int) { throw 1; });
    sound.Listen(changed, [&](int value) { trace.push_back(std::to_string(value)); });

    Frames();
    changed.Raise(7);
    EXPECT_THAT(trace, testing::IsSupersetOf({"good update", "bad late", "7"}));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("boom"), HasSubstr("bad")));
}

TEST_F(LifeCycle, AClosingIsAskedOfEveryBehaviourAndOneRefusalHoldsItBack) {
    auto& first = root.AddChild("first").Add<Probe>(trace);
    root.AddChild("second").Add<Probe>(trace);
    root.AddChild("throws").Add<Probe>(trace, [](Probe&, std::string_view hook) {
        if (hook == "close") throw std::runtime_error("boom");
    });
    Frames();
    Take();
    // The one that throws does not count as refusing.
    EXPECT_TRUE(scene.RequestClose());
    std::exchange(log.errors, {});
    first.agreesToClose = false;
    EXPECT_FALSE(scene.RequestClose());
    // Every one was asked, so that each could save; none was told to quit.
    EXPECT_THAT(Take(), ElementsAre("first close", "second close", "throws close", "first close", "second close",
                                    "throws close"));
    std::exchange(log.errors, {});
}

TEST_F(LifeCycle, ASubscriptionLastsWhileHiddenAndDiesWithItsBehaviour) {
    Event<> changed;
    int heard = 0;
    auto& probe = root.AddChild("a").Add<Probe>(trace);
    probe.Listen(changed, [&] { ++heard; });
    // Hidden, it still hears the first Raise; destroyed, it misses the second, so the count ends
    // at 1.
    probe.SetActive(false);
    changed.Raise();
    probe.GetNode().Destroy();
    Frames();
    changed.Raise();
    EXPECT_EQ(heard, 1);
}

TEST_F(LifeCycle, ACloneRefersToItsOwnPartsAndHasNoListeners) {
    Node& row = root.AddChild("Row");
    auto& bar = row.Add<Slider>(row.AddChild("Fill"), 0.25f);
    row.Add<Button>([] {});
    row.AddChild("Label").Add<Text>("原");

    Node& clone = row.Clone(root, "Twin");
    clone.Get<Slider>()->SetValue(3, 4);
    clone.Get<Button>()->SetLabel("仿");
    // The full width is 1080: 3 of 4 makes the clone's fill 810, while the original keeps its
    // quarter, 270.
    EXPECT_EQ(scene.Find("Twin/Fill")->Width(), 810);
    EXPECT_EQ(bar.FillNode().Width(), 270);
    EXPECT_EQ(row.Find<Text>("Label")->GetText(), "原");
    EXPECT_FALSE(clone.Get<Button>()->HasListeners());
    // A node cannot go under its own descendant, which would close a loop in the tree.
    EXPECT_THROW(row.SetParent(*row.Find("Fill")), std::logic_error);
}

struct Routines : LifeCycle {
    Routine Inner(bool fails) {
        trace.push_back("inner");
        co_await Wait(0.5f);
        if (fails) throw std::runtime_error("boom");
    }
    Routine Outer(bool fails) {
        // What Inner throws comes out of this co_await, so "done" is then not written.
        co_await Inner(fails);
        trace.push_back("done");
    }
    Routine DestroyOwner() {
        co_await NextFrame();
        owner.GetNode().Destroy();
        // The destroyed owner can still be asked its name here, within the same frame.
        trace.push_back(owner.Name());
        co_await NextFrame();
        trace.push_back("too late");
    }

    Behaviour& owner = root.AddChild("Owner").Add<Button>();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndNest) {
    const RoutineHandle routine = owner.Start(Outer(false));
    EXPECT_THAT(Take(), ElementsAre("inner"));
    // Half a second is 30 frames of a sixtieth: after 29 the routine still waits, and the next one
    // ends it.
    Frames(29);
    EXPECT_TRUE(routine.Running());
    Frames();
    EXPECT_THAT(Take(), ElementsAre("done"));
    EXPECT_FALSE(routine.Running());
}

TEST_F(Routines, StopWhenToldWhenHiddenAndWhenACalleeThrows) {
    owner.Start(Outer(false)).Stop();
    owner.Start(Outer(false));
    owner.SetActive(false);
    EXPECT_FALSE(owner.Start(Outer(false)));
    owner.SetActive(true);
    owner.Start(Outer(true));
    Frames(60);
    // Three of the four starts write "inner": the one on a hidden owner does not run at all. None
    // gets to "done".
    EXPECT_THAT(Take(), ElementsAre("inner", "inner", "inner"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("boom")));
}

TEST_F(Routines, OneThatDestroysItsOwnerGoesOnToItsNextWait) {
    owner.Start(DestroyOwner());
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("Owner"));
}

TEST_F(Routines, ATweenStartsAtZeroEndsAtOneAndDoesNotLeapOverAStall) {
    std::vector<float> steps;
    owner.Start(Tween(0.5f, [&](float t) { steps.push_back(t); }));
    for (const double seconds : {0.125, 3600.0, 0.125, 0.125}) scene.RunFrame(seconds);
    // The first 0.125 of 0.5 seconds gives 0.25. The stall counts as a third of a second, not
    // 3600: (0.125 + 0.333) / 0.5 = 0.917. The third frame passes the end and gives exactly 1, and
    // the fourth adds no step.
    EXPECT_THAT(steps, ElementsAre(0, 0.25f, testing::FloatNear(0.917f, 0.001f), 1));
}

}  // namespace
