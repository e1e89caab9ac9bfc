/*
 * Keeps two process-wide tables of sprites, one loaded from resources and one computed from a
 * function, and hands out pointers into them. A loaded sprite holds only its file and margins, and
 * goes to the current scene's `PictureStore` for its size, pixels and fade; a made one, known by
 * its empty `file`, answers from its own pixels. Entries are never erased, and map nodes do not
 * move, so the pointers stay good.
 */
#include "engine/render/sprite.h"

#include <map>
#include <sstream>

#include "base/host.h"
#include "engine/scene/devices.h"
#include "engine/scene/scene.h"

namespace {

using SpriteTable = std::map<std::string, Sprite, std::less<>>;

SpriteTable loaded;
SpriteTable made;

struct Slices {
    Insets border;
    Insets rim;
    float corners = 0;
};

/// The border, and on a second line the rim and on a third the corners' ornaments, if the picture says.
Slices ReadSlices(const std::string& path) {
    Slices slices;
    if (const auto text = Host::Get().ReadResource(path + ".slice")) {
        std::istringstream lines(*text);
        Insets& border = slices.border;
        Insets& rim = slices.rim;
        lines >> border.left >> border.bottom >> border.right >> border.top;
        // A failed read also fails those after it: a file with only "8 8 8 8" gives a border of 8,
        // no rim and corners of 0. A rim cut short is cleared whole.
        if (!(lines >> rim.left >> rim.bottom >> rim.right >> rim.top)) rim = {};
        if (!(lines >> slices.corners)) slices.corners = 0;
    }
    return slices;
}

PictureStore& Pictures() { return Scene::Current().GetDevices().pictures; }

Vec2 SizeOf(const Bitmap& bitmap) { return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}; }

}  // namespace

Sprite::Sprite(std::string spriteName, std::string sourceFile, Insets sliceBorder, Insets frameRim, float ornaments)
    : name(std::move(spriteName)),
      file(std::move(sourceFile)),
      border(sliceBorder),
      rim(frameRim),
      corners(ornaments) {}

Sprite::Sprite(std::string spriteName, Bitmap madePixels)
    : name(std::move(spriteName)), pixels(std::move(madePixels)), size(SizeOf(pixels)) {}

Vec2 Sprite::Size() const {
    if (size != Vec2{}) return size;
    PictureStore& pictures = Pictures();
    if (const auto header = pictures.Size(file)) {
        size = {static_cast<float>(header->width), static_cast<float>(header->height)};
    } else if (pictures.Unreadable(file)) {
        size = {1, 1};
    } else {
        // Asked again once the file may be read.
        return {1, 1};
    }
    return size;
}

float Sprite::Aspect() const { return Size().x / Size().y; }

Bitmap Sprite::TakePixels() const {
    if (file.empty()) return pixels;
    return Readable(Pictures().Take(file));
}

std::optional<DrawnPixels> Sprite::TryTakeToDraw(int halvings, bool shown) const {
    if (file.empty()) return ReadyToDraw(pixels, halvings);
    std::optional<DrawnPixels> ready = Pictures().TryTake(file, halvings, shown);
    // Empty pixels mean the file is given up, so a clear pixel is drawn; no value means they are
    // still awaited and passes through.
    if (ready && ready->bitmap.Empty()) return ReadyToDraw(Readable({}), halvings);
    return ready;
}

float Sprite::Appearance() const { return file.empty() ? 1 : Pictures().Appearance(file); }

Bitmap Sprite::Readable(Bitmap decoded) {
    // The store has told why.
    if (!decoded.Empty()) return decoded;
    return Bitmap(1, 1);
}

const Sprite* LoadSprite(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
    const std::string name(path);
    for (const char* extension : {".png", ".jpg"}) {
        if (const auto file = Host::Get().ResourcePath(name + extension)) {
            const auto [border, rim, corners] = ReadSlices(name);
            return &loaded.try_emplace(name, name, *file, border, rim, corners).first->second;
        }
    }
    // A miss is not remembered, so the next call looks for the files again.
    return nullptr;
}

const Sprite* MakeSprite(std::string_view name, int width, int height,
                         const std::function<Color(float, float)>& pixel) {
    // The name alone decides: a later call with another size or function gets the first sprite.
    if (const auto found = made.find(name); found != made.end()) return &found->second;
    Bitmap bitmap(std::max(width, 1), std::max(height, 1));
    const Vec2 size = SizeOf(bitmap);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Rows are stored from the top while v points up: at height 4, y = 0 has v = 0.125 and
            // goes to row 3.
            bitmap.At(x, bitmap.height - 1 - y) = pixel((x + 0.5f) / size.x, (y + 0.5f) / size.y).ToRgba();
        }
    }
    return &made.try_emplace(std::string(name), std::string(name), std::move(bitmap)).first->second;
}
