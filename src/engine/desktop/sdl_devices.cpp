#include "engine/desktop/sdl_devices.h"

#include <SDL_image.h>

#include "engine/desktop/sdl_font_face.h"
#include "engine/desktop/sdl_handle.h"

namespace {

Bitmap DecodePicture(const std::string& file) {
    SurfaceHandle loaded(IMG_Load(file.c_str()));
    if (!loaded) return {};
    // Converted straight into the bitmap where SDL can, so that a full-size picture is held twice at most, not three
    // times; a picture with a palette or a transparent colour goes through a converted surface of its own, which
    // turns that colour's pixels clear.
    Bitmap bitmap(loaded->w, loaded->h);
    const int pitch = loaded->w * static_cast<int>(sizeof(Rgba));
    if (!SDL_HasColorKey(loaded.get()) &&
        SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) == 0) {
        return bitmap;
    }
    const SurfaceHandle rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    loaded.reset();
    if (!rgba) return {};
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const Rgba*>(rgba->pixels);
    std::copy(pixels, pixels + bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

}  // namespace

SdlDevices::SdlDevices(int glyphHelpers) : Devices(OpenGameFont(), glyphHelpers) { pictures.Connect(DecodePicture); }

void SavePng(const Bitmap& bitmap, const std::string& file) {
    const SurfaceHandle surface(
        SdlChecked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                   "wrap the picture"));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
    }
}
