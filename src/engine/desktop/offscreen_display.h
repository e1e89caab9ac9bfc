#pragma once

#include <memory>

#include "engine/desktop/sdl_devices.h"
#include "engine/render/draw_list.h"

class Scene;

/// The devices of a game that runs with no window and no sound. Nothing is rasterised until a picture is asked for.
class OffscreenDisplay final : public SdlDevices {
public:
    explicit OffscreenDisplay(int pixelsWide = 540, int pixelsHigh = 960);
    ~OffscreenDisplay() override;

    /// What a window of this size would show now.
    Bitmap Capture(Scene& scene);
    /// The same, with no text: what lies behind it.
    Bitmap CaptureWithoutText(Scene& scene);
    PixelRect ToPixels(const Rect& world) const { return list.ToPixels(world); }
    /// The bytes of the pictures' textures that the renderer holds, and the budget that it keeps them to.
    size_t PictureBytes() const;
    static size_t PictureBudget();

private:
    struct Target;

    Bitmap Rasterize();

    int width;
    int height;
    DrawList list;
    std::unique_ptr<Target> target;
};
