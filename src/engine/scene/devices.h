#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"
#include "engine/text/font.h"

/// What a scene needs of the machine besides the `Host`: a font, a picture decoder, sound and the text input method.
class Devices {
public:
    explicit Devices(std::unique_ptr<FontFace> face) : font(std::move(face)) {}
    virtual ~Devices() = default;

    /// Empty when the file cannot be read.
    virtual Bitmap DecodePicture(const std::string& file) = 0;
    /// Where on the screen text is being typed, or nothing when that is over.
    virtual void SetTypingArea(std::optional<Rect>) {}

    Font font;
    Mixer mixer;
};
