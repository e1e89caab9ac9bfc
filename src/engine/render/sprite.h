#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"

/// A picture; one pixel is one design unit. Sprites last as long as the process, so a pointer to one never dangles.
class Sprite {
public:
    Sprite(std::string spriteName, std::string sourceFile, Insets sliceBorder);
    Sprite(std::string spriteName, Bitmap madePixels);

    /// The resource path, or the name it was made under.
    const std::string& Name() const { return name; }
    Vec2 Size() const;
    /// Width over height.
    float Aspect() const;
    /// The margins that keep their size when the picture is stretched.
    const Insets& Border() const { return border; }
    bool HasBorder() const { return border != Insets{}; }
    /// For the renderer. A file's pixels are not kept here once they were handed out.
    Bitmap TakePixels() const;

private:
    void Decode() const;

    std::string name;
    std::string file;
    Insets border;
    mutable Bitmap pixels;
    mutable Vec2 size;
};

/// The picture resource at `path` (no extension), or null. Cheap: the file is read when it is first drawn.
const Sprite* LoadSprite(std::string_view path);

/// The sprite of that name, made on the first call from `pixel(u, v)`: the colour at each pixel's centre, with u and v
/// from 0 to 1 and v pointing up.
const Sprite* MakeSprite(std::string_view name, int width, int height, const std::function<Color(float, float)>& pixel);
