#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"

/// A picture; one pixel is one design unit. Sprites last as long as the process, so a pointer to one never dangles.
class Sprite {
public:
    Sprite(std::string spriteName, std::string sourceFile, Insets sliceBorder, Insets frameRim = {},
           float ornaments = 0);
    Sprite(std::string spriteName, Bitmap madePixels);

    /// The resource path, or the name it was made under.
    const std::string& Name() const { return name; }
    /// From the file's header: asking does not decode the picture. One pixel square while the file cannot be read.
    Vec2 Size() const;
    /// Width over height.
    float Aspect() const;
    /// The margins that keep their size when the picture is stretched.
    const Insets& Border() const { return border; }
    bool HasBorder() const { return border != Insets{}; }
    /// Within the border, how far in a frame is drawn, where no text belongs; none for most pictures.
    const Insets& Rim() const { return rim; }
    /// Within the border, the side of the square that an ornament fills in each corner, where no text belongs either.
    float Corners() const { return corners; }
    /// A file's pixels are not kept here once they were handed out. Waits for them to be decoded; one clear pixel when
    /// the file cannot be read.
    Bitmap TakePixels() const;
    /// For the renderer: the pixels ready to draw `halvings` times halved if they are at hand, and if not, nothing,
    /// while they are decoded and readied in the background. The frame in which they arrive is drawn again. Pixels
    /// asked for while the picture is `shown` at another size do not fade in.
    std::optional<DrawnPixels> TryTakeToDraw(int halvings, bool shown = false) const;
    /// From 0 to 1 as the picture fades in once it has arrived; 1 for one that was never waited for.
    float Appearance() const;

private:
    /// The pixels, or a clear one in place of those that cannot be read.
    static Bitmap Readable(Bitmap decoded);

    std::string name;
    std::string file;
    Insets border;
    Insets rim;
    float corners = 0;
    /// A made sprite's.
    Bitmap pixels;
    mutable Vec2 size;
};

/// The picture resource at `path` (no extension), or null. Cheap: the file is decoded when it is first drawn.
const Sprite* LoadSprite(std::string_view path);

/// The sprite of that name, made on the first call from `pixel(u, v)`: the colour at each pixel's centre, with u and v
/// from 0 to 1 and v pointing up.
const Sprite* MakeSprite(std::string_view name, int width, int height, const std::function<Color(float, float)>& pixel);
