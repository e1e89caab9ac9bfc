#pragma once

#include "engine/ui.h"

class SectModeShell;

/// Once the scene is loaded and shown: checks that the sect screen is whole, then offers its entry, or else takes the
/// whole sect mode away.
namespace SectModeRuntimeInstaller {

void Install();
void InstallReleaseScene();
bool IsSavedSceneReady(Node* sectRoot, Node* entry, Node* controller, SectModeShell* shell);
/// The third card's button of the disposition popup, or null.
Button* FindDispositionButton(Node& sectRoot);
void DisableReleaseEntry(Node* sectRoot, Node* entry, Node* controller);

}  // namespace SectModeRuntimeInstaller
