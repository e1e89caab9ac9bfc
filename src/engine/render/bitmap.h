#pragma once

#include <vector>

#include "engine/render/color.h"

/// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * static_cast<size_t>(rows), fill) {}

    bool Empty() const { return pixels.empty(); }
    Rgba& At(int x, int y) { return pixels[Index(x, y)]; }
    Rgba At(int x, int y) const { return pixels[Index(x, y)]; }
    /// Half as wide and half as high.
    Bitmap Halved() const;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
};

/// A picture's pixels as a texture takes them.
struct DrawnPixels {
    Bitmap bitmap;
    /// No pixel lets anything beneath show through.
    bool opaque = false;
};

/// `decoded` halved `halvings` times, each transparent pixel given the colour of an inked neighbour, or filtering
/// would draw a dark fringe around every shape.
DrawnPixels ReadyToDraw(Bitmap decoded, int halvings);
