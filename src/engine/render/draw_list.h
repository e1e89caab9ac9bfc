#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/geometry.h"

class Sprite;

/// What triangles are filled with: nothing, the glyph atlas, or a sprite.
struct TextureKey {
    const Sprite* sprite = nullptr;
    /// How often the sprite is halved, so that a picture shown small does not shimmer.
    int halvings = 0;
    bool glyphs = false;

    auto operator<=>(const TextureKey&) const = default;
};

/// Pixels from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Contains(const PixelRect& other) const {
        return x <= other.x && y <= other.y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
    bool operator==(const PixelRect&) const = default;
};

/// One frame as triangles in the window's own pixels, y pointing down.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };
    /// A run of vertices, three to a triangle, that one call can draw.
    struct Batch {
        TextureKey texture;
        PixelRect clip;
        int first = 0;
        int count = 0;
    };

    /// For a window of this size, in which the screen is centred and as large as fits.
    DrawList(int windowWidth, int windowHeight);

    /// The window, in pixels.
    PixelRect Window() const { return window; }
    /// Pixels per design unit.
    float Scale() const { return toPixels.xAxis.x; }
    const Affine& WorldToPixels() const { return toPixels; }
    PixelRect ToPixels(const Rect& world) const;

    void Clear();
    void DropGlyphs();
    /// Room for `count` more vertices, valid until the next call.
    Vertex* Append(const TextureKey& texture, const PixelRect& clip, int count);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    PixelRect window;
    Affine toPixels;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};
