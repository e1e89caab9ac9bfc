/*
 * Times the engine on one busy scene: a whole frame with and without rasterising, the drawing
 * alone, and a frame in which nothing changes. `BusyScene` updates the scene and fills a draw
 * list, which `SoftwareTarget` hands to SDL's software renderer on a surface in memory. Comparing
 * the benchmarks shows how much of a frame is the engine's and how much is SDL's.
 */
#include <benchmark/benchmark.h>

#include "base/test_host.h"
#include "engine/desktop/sdl_devices.h"
#include "engine/desktop/sdl_renderer.h"
#include "engine/ui.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

/// Four nodes: a button's plate, an icon and two texts.
void BuildCard(Node& card, int number) {
    const Sprite* plate = MakeSprite("plate", 64, 64, [](float u, float v) { return Color{u, v, 0.7f, 0.9f}; });
    card.Add<Image>(plate);
    card.Add<Button>();
    card.AddChild("Icon").Place(0, 0, 0.25f, 1).Add<Image>(plate);
    card.AddChild("Name").Place(0.25f, 0.5f, 1, 1).Add<Text>("灵石", 22);
    card.AddChild("Count").Place(0.25f, 0, 1, 0.5f).Add<Text>(std::to_string(number), 22);
}

void BuildCards(Node& parent, int count, int columns, float cellHeight) {
    parent.Add<GridLayout>(GridOptions{.columns = columns, .cell = {0, cellHeight}});
    for (int i = 0; i < count; ++i) BuildCard(parent.AddChild("Card"), i);
}

/// 5,000 nodes, 600 of them on the screen, with a list of 200 rows that keeps scrolling.
struct BusyScene {
    // The 135, 915 and 200 cards have four nodes each, which makes the 5,000. The 600 on the
    // screen are the grid's 135 cards and 15 rows of the list.
    BusyScene() {
        BuildCards(scene.Root().AddChild("Grid").Place(0, 0.5f, 1, 1), 135, 9, 64);
        BuildCards(scene.Root().AddChild("Hidden").SetActive(false), 915, 9, 64);
        Node& viewport = scene.Root().AddChild("List").Place(0, 0, 1, 0.5f);
        Node& rows = viewport.AddChild("Content").DockTop(0);
        BuildCards(rows, 200, 1, 64);
        rows.Add<SizeFitter>();
        scroll = viewport.Add<ScrollView>(rows);
        // Fills the draw list once `scroll` is set, so that `SameQuadsBySdlAlone`, which never
        // advances the scene, has something to draw.
        Advance();
    }

    void Advance() {
        // Frame 250 scrolls to 0.25 and frame 999 to 0.999; frame 1,000 jumps back to 0.
        scroll->SetNormalizedPosition(Axis::Y, static_cast<float>(scene.FrameCount() % 1000) / 1000);
        scene.RunFrame(1.0 / 60);
        scene.Paint(list);
    }

    TestHost host;
    SdlDevices devices;
    // Holds on to `devices`, so it must stay declared after it: built later and destroyed sooner.
    Scene scene{devices};
    DrawList list{kWidth, kHeight};
    Ref<ScrollView> scroll;
};

struct SoftwareTarget {
    void Draw(BusyScene& busy) {
        renderer.Draw(busy.list, busy.devices.font.Atlas());
        // SDL may only queue the drawing until it is flushed; without this the timing could miss
        // the rasterising.
        SDL_RenderFlush(renderer.Get());
    }

    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)};
    // Draws into `surface`, which therefore has to be declared first and so outlives it.
    SdlRenderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

/// Update, layout and draw list. The aim is a millisecond.
void ScrollingFrameWithoutRasterising(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) busy.Advance();
    // Each quad is two triangles of three vertices: 1,200 vertices make 200 quads.
    state.counters["quads"] = static_cast<double>(busy.list.Vertices().size() / 6);
}
BENCHMARK(ScrollingFrameWithoutRasterising)->Unit(benchmark::kMillisecond);

/// The aim is at most one and a half times `SameQuadsBySdlAlone`.
void ScrollingFrame(benchmark::State& state) {
    BusyScene busy;
    SoftwareTarget target;
    for (auto _ : state) {
        busy.Advance();
        target.Draw(busy);
    }
}
BENCHMARK(ScrollingFrame)->Unit(benchmark::kMillisecond);

/// A finished draw list, handed to SDL again and again.
void SameQuadsBySdlAlone(benchmark::State& state) {
    BusyScene busy;
    SoftwareTarget target;
    for (auto _ : state) target.Draw(busy);
}
BENCHMARK(SameQuadsBySdlAlone)->Unit(benchmark::kMillisecond);

// The constructor has already painted the scene and nothing here moves the list, so a paint still
// wanted after the loop is reported as an error.
void StillFrame(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) busy.scene.RunFrame(1.0 / 60);
    if (busy.scene.NeedsPaint()) state.SkipWithError("a still frame asked to be drawn");
}
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond);

}  // namespace
