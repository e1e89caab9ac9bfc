#pragma once

#include <string_view>

class Node;
class Scene;

inline constexpr std::string_view kMainCanvas = "主界面";

/// Builds every screen and window under `canvas`, back to front.
void BuildMainScene(Scene& scene, Node& canvas);

/// Adds what needs the finished scene.
void InstallFirstFrameModules(Node& canvas);
