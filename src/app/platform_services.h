#pragma once

class Node;
class Scene;

/// Adds the videos, the consent dialog and the start-up gate, over their local stand-ins. The gate hides all that
/// `canvas` holds, so this comes last.
void BuildPlatformServices(Scene& scene, Node& canvas);
