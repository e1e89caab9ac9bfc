/*
 * Keeps one process-wide list of these components, which OnCreate fills and Blocks reads.
 */
#include "ui/guide/holds_guide_back.h"

#include "base/lists.h"
#include "base/process_wide.h"
#include "engine/scene/node.h"

namespace {

ProcessWide<std::vector<Ref<HoldsGuideBack>>> screens;

}  // namespace

bool HoldsGuideBack::Blocks(const Node* target) {
    return AnyOf(*screens, [&](const HoldsGuideBack* screen) {
        return screen && screen->IsLive() && !(target && target->IsWithin(screen->GetNode()));
    });
}

void HoldsGuideBack::OnCreate() {
    // Drops references to components that are gone, so the list does not grow with each screen.
    std::erase_if(*screens, [](const auto& screen) { return !screen.Get(); });
    screens->emplace_back(this);
}
