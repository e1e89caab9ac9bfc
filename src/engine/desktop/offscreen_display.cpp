/*
 * Paints a scene into a draw list, then rasterises the list in software and reads the pixels back
 * as a bitmap. The surface and its renderer are made at the first capture and kept for later ones.
 */
#include "engine/desktop/offscreen_display.h"

#include "engine/desktop/sdl_renderer.h"
#include "engine/scene/scene.h"

struct OffscreenDisplay::Target {
    Target(int width, int height)
        : surface(SdlChecked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                             "create a surface")),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

    // Declared before the renderer, which draws into it, so that it is freed only after the
    // renderer has gone.
    SurfaceHandle surface;
    SdlRenderer renderer;
};

OffscreenDisplay::OffscreenDisplay(int pixelsWide, int pixelsHigh)
    : width(pixelsWide), height(pixelsHigh), list(pixelsWide, pixelsHigh) {}

// Defaulted here, where Target is complete, as unique_ptr needs to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

Bitmap OffscreenDisplay::Capture(Scene& scene) {
    scene.Paint(list);
    return Rasterize();
}

Bitmap OffscreenDisplay::CaptureWithoutText(Scene& scene) {
    scene.Paint(list);
    list.DropGlyphs();
    return Rasterize();
}

size_t OffscreenDisplay::PictureBytes() const { return target ? target->renderer.PictureBytes() : 0; }

size_t OffscreenDisplay::PictureBudget() { return SdlRenderer::kPictureBudget; }

Bitmap OffscreenDisplay::Rasterize() {
    if (!target) target = std::make_unique<Target>(width, height);
    target->renderer.Draw(list, font.Atlas());
    Bitmap picture(width, height);
    // The bitmap's rows are packed: at the default width of 540, each takes 2160 bytes.
    SDL_RenderReadPixels(target->renderer.Get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         width * static_cast<int>(sizeof(Rgba)));
    return picture;
}
