#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/render/picture_store.h"
#include "engine/scene/geometry.h"
#include "engine/text/font.h"

/// What a scene needs of the machine besides the `Host`: a font, pictures, sound and the text input method.
class Devices {
public:
    explicit Devices(std::unique_ptr<FontFace> face, int glyphHelpers = 0) : font(std::move(face), glyphHelpers) {}
    virtual ~Devices() = default;

    /// Where on the screen text is being typed, or nothing when that is over.
    virtual void SetTypingArea(std::optional<Rect>) {}

    Font font;
    Mixer mixer;
    PictureStore pictures;
};
