/*
 * Keeps a component's hooks in step with its switch and its node's visibility: `Sync` compares the
 * state wanted with the state recorded and runs what is due.
 */
#include "engine/scene/component.h"

#include "engine/scene/guarded.h"
#include "engine/scene/node.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!node) return;
    node->InvalidatePaint();
    node->InvalidateLayout();
    Sync();
}

const std::string& Component::Name() const { return node->Name(); }
void Component::SetActive(bool value) { node->SetActive(value); }
bool Component::IsActive() const { return node->IsActive(); }
bool Component::IsShown() const { return node->IsShown(); }
void Component::SetScale(float value) { node->SetScale(value); }
void Component::BringToFront() { node->BringToFront(); }

void Component::Sync() {
    if (node->IsShown() && !created) {
        // Recorded before the hook runs: an `OnCreate` that hides its node re-enters `Sync`, which
        // must not create it twice.
        created = true;
        Guarded(node, [this] { OnCreate(); });
    }
    if (created && !node->IsShown()) NodeHidden();
    if (live == (enabled && node->IsShown())) return;
    live = !live;
    if (live) WentLive();
    Guarded(node, [this] { live ? OnEnable() : OnDisable(); });
}
