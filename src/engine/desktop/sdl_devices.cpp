#include "engine/desktop/sdl_devices.h"

#include <SDL_image.h>

#include <new>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "base/host.h"
#include "engine/desktop/sdl_font_face.h"
#include "engine/desktop/sdl_handle.h"

namespace {

/// Why SDL could not make a picture's surface, thrown as the picture store tells it.
[[noreturn]] void FailToDecode(const std::string& file) {
    // SDL's own words for it, which may pass as memory is freed.
    if (std::string_view(SDL_GetError()) == "Out of memory") throw std::bad_alloc();
    throw std::runtime_error(fmt::format("{}: {}", file, PictureStore::kNotAPicture));
}

/// What SDL keeps for a thread that it did not start, such as its error text, let go at the thread's end: SDL lets go
/// of it only for its own threads.
struct SdlThreadEnd {
    SdlThreadEnd() = default;
    SdlThreadEnd(const SdlThreadEnd&) = delete;
    SdlThreadEnd& operator=(const SdlThreadEnd&) = delete;
    ~SdlThreadEnd() { SDL_TLSCleanup(); }
};

Bitmap DecodePicture(const std::string& file) {
    static thread_local const SdlThreadEnd threadEnd;
    // Read through the host, which says why a file cannot be opened as it does for every other file.
    const std::string bytes = Host::Get().ReadFile(file);
    SDL_ClearError();
    SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) FailToDecode(file);
    SurfaceHandle loaded(IMG_Load_RW(stream, 1));
    if (!loaded) FailToDecode(file);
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
    if (!rgba) FailToDecode(file);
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
