/*
 * Gathers a frame's vertices in drawing order and groups them into batches by texture and clip.
 * The transform set up at construction takes design units, y up, to window pixels, y down.
 */
#include "engine/render/draw_list.h"

#include "base/numbers.h"

DrawList::DrawList(int windowWidth, int windowHeight)
    : window{0, 0, std::max(windowWidth, 1), std::max(windowHeight, 1)} {
    const Vec2 window{static_cast<float>(std::max(windowWidth, 1)), static_cast<float>(std::max(windowHeight, 1))};
    const float scale = std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
    // The space left over is shared between both sides, and rounded below so that the design
    // origin falls on a whole pixel.
    const Vec2 margin = (window - kScreenSize * scale) / 2;
    toPixels = {{scale, 0}, {0, -scale}, {std::round(margin.x), window.y - std::round(margin.y)}};
}

PixelRect DrawList::ToPixels(const Rect& world) const {
    const Vec2 topLeft = toPixels.Apply({world.left, world.top});
    const Vec2 bottomRight = toPixels.Apply({world.right, world.bottom});
    const int x = RoundToInt(topLeft.x);
    const int y = RoundToInt(topLeft.y);
    // The size is the difference of the rounded edges, so rects that touch still touch: edges 0.4
    // and 2.6 give x 0 and width 3.
    return {x, y, RoundToInt(bottomRight.x) - x, RoundToInt(bottomRight.y) - y};
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}

void DrawList::DropGlyphs() {
    std::erase_if(batches, [](const Batch& batch) { return batch.texture.glyphs; });
}

DrawList::Vertex* DrawList::Append(const TextureKey& texture, const PixelRect& clip, int count) {
    const int first = static_cast<int>(vertices.size());
    // Only the last batch can grow; joining an earlier one would change what is drawn over what.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, first});
    }
    batches.back().count += count;
    vertices.resize(vertices.size() + count);
    return &vertices[first];
}
