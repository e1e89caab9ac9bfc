#include "engine/desktop/sdl_devices.h"

#include <SDL_image.h>

#include "engine/desktop/sdl_font_face.h"
#include "engine/desktop/sdl_handle.h"

namespace {

Bitmap DecodePicture(const std::string& file) {
    const SurfaceHandle loaded(IMG_Load(file.c_str()));
    const SurfaceHandle rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const Rgba*>(rgba->pixels);
    bitmap.pixels.assign(pixels, pixels + static_cast<ptrdiff_t>(rgba->w) * rgba->h);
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
