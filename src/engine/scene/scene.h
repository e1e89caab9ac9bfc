#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Behaviour;
class Devices;
class DrawList;
class Input;
class LayoutQueue;
class RoutineRunner;
class SceneView;

/// The tree of nodes and the frames that run on it. There is one at a time.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(Devices& sceneDevices);
    /// Destroys every node; it does not send `OnQuit`.
    ~Scene();

    static Scene& Current();

    // ---- For the game

    /// The screen. Top-level nodes are its children.
    Node& Root() const { return *root; }
    /// By path from the top, such as "Main/TopBar".
    Node* Find(std::string_view path) const { return root->Find(path); }
    /// The first `T` in the scene, shown or not.
    template <class T>
    T* First() const {
        return root->FirstBelow<T>();
    }
    /// Lets a top-level node live through `Reload`.
    void KeepAcrossReloads(Node& node);
    /// For the builder: runs `hook` once the nodes it built have had their `OnCreate`, before their first frame.
    void AfterLoad(std::function<void()> hook);
    /// At the end of this frame, destroys the nodes and runs the builder again.
    void Reload() { reloadRequested = true; }
    /// Where the pointer went down, if it did since the previous frame, whatever it hit.
    std::optional<Vec2> PressThisFrame() const;

    // ---- For whoever runs the game

    /// Runs `build` with nothing shown, so that no hook sees a half-built tree, then shows it all, in tree order.
    void Load(Builder build);
    /// One frame, `seconds` after the last: starts, updates, routines, late updates, destruction, layout.
    void RunFrame(double seconds);
    void SetPaused(bool value);
    bool Paused() const { return paused; }
    /// Sends `OnQuit`.
    void Quit();
    /// The player asks to close the game: true when every behaviour agrees, and the game is to end now.
    bool RequestClose();
    /// Whether the picture may differ from that of the last `Paint`.
    bool NeedsPaint() const;
    void Paint(DrawList& list);

    // ---- For the engine and its tools

    Devices& GetDevices() const { return devices; }
    Input& GetInput() const { return *input; }
    /// What is shown, where, with layouts settled.
    SceneView& View();
    double Time() const { return time; }
    float FrameDelta() const { return frameDelta; }
    int FrameCount() const { return frameCount; }

private:
    friend class Behaviour;
    friend class Node;

    void Build();
    void Schedule(Behaviour& behaviour);
    void Unload(bool keepSurvivors);
    void RunUpdates();
    void FreeDestroyed();
    template <class Call>
    void TellBehaviours(Call call);

    Devices& devices;
    std::unique_ptr<SceneView> view;
    std::unique_ptr<LayoutQueue> layouts;
    std::unique_ptr<RoutineRunner> routines;
    std::unique_ptr<Input> input;
    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> destroyed;
    std::vector<Ref<Behaviour>> updating;
    std::vector<Ref<Node>> survivors;
    std::vector<std::function<void()>> afterLoad;
    Builder builder;
    double time = 0;
    float frameDelta = 0;
    int frameCount = 0;
    bool building = false;
    bool paused = false;
    bool reloadRequested = false;
};
