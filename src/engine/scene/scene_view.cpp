/*
 * Flattens the shown tree into one list of placements, back to front, from which both painting and
 * pointer hits are answered. The list is rebuilt on the first request after it goes stale and
 * reused until then. Painting walks it forwards and hit testing backwards, so what is drawn last
 * is hit first.
 */
#include "engine/scene/scene_view.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/guarded.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace {
constexpr Rect kScreen = Rect::At({}, kScreenSize);
}

bool Placement::Contains(Vec2 world) const {
    // The clip is in screen space but the node's rectangle is in its own, so the point goes back
    // through `toWorld`.
    return clip.Contains(world) && node->LocalRect().Contains(toWorld.Unapply(world));
}

bool Placement::TakesPointer() const {
    return blocksPointer && std::ranges::any_of(node->Components(), [](const auto& component) {
               return component->Enabled() && component->TakesPointer();
           });
}

const std::vector<Placement>& SceneView::Placements() {
    if (std::exchange(stale, false)) {
        placements.clear();
        Collect(root, {.clip = kScreen});
        if (!std::ranges::is_sorted(placements, {}, &Placement::sortOrder)) {
            // Stable, so equal orders keep tree order: 0, 5, 0 becomes the first 0, the second 0,
            // then 5.
            std::ranges::stable_sort(placements, {}, &Placement::sortOrder);
        }
    }
    return placements;
}

void SceneView::Collect(Node& node, const Placement& above) {
    // A sort order of the node's own, even 0, frees it from the masks above. Alpha multiplies
    // downwards: 0.5 under 0.5 gives 0.25.
    Placement placed{.node = &node,
                     .toWorld = above.toWorld * node.LocalToParent(),
                     .clip = node.sortOrder ? kScreen : above.clip,
                     .alpha = above.alpha * node.alpha,
                     .sortOrder = node.sortOrder.value_or(above.sortOrder),
                     .blocksPointer = above.blocksPointer && node.blocksPointer};
    // Stored before the clip narrows: a mask cuts the node's children, not the node itself.
    if (!node.components.empty()) placements.push_back(placed);
    if (node.clipsChildren) placed.clip = placed.clip.Intersection(placed.toWorld.Bounds(node.LocalRect()));
    for (const auto& child : node.children) {
        if (child->shown) Collect(*child, placed);
    }
}

Node* SceneView::HitTest(Vec2 world) {
    const auto& all = Placements();
    const auto hit = std::find_if(all.rbegin(), all.rend(), [world](const Placement& placed) {
        return placed.Contains(world) && placed.TakesPointer();
    });
    return hit == all.rend() ? nullptr : hit->node;
}

void SceneView::Paint(DrawList& list, Font& font) {
    font.StartPaint();
    // A first showing may lack a hundred glyphs: the paint notes them, they are made together on several threads,
    // and the paint is done again.
    font.StartGathering();
    PaintAll(list, font);
    if (font.MakeGathered()) PaintAll(list, font);
    if (font.Atlas().Overflowed()) {
        // Emptying the atlas voids the places already drawn from, so everything is painted anew.
        // Gathering has ended, so missing glyphs are made as they are met.
        font.Atlas().Clear();
        PaintAll(list, font);
    }
    // A glyph that was drawn at another size is made in a paint that follows.
    needsPaint = font.StoodIn();
}

void SceneView::PaintAll(DrawList& list, Font& font) {
    list.Clear();
    for (const Placement& placed : Placements()) {
        if (placed.alpha <= 0 || placed.clip.Empty()) continue;
        Painter painter(list, font, placed.toWorld, placed.clip, placed.alpha);
        for (const auto& component : placed.node->components) {
            if (component->Enabled()) Guarded(placed.node, [&] { component->Paint(painter); });
        }
    }
}
