#pragma once

#include "engine/scene/devices.h"

/// The game's font and pictures through SDL. It needs no display, and has no sound until a speaker connects.
class SdlDevices : public Devices {
public:
    /// Throws when there is no font at all. `glyphHelpers` more faces make a paint's many new glyphs alongside it.
    explicit SdlDevices(int glyphHelpers = 0);
};

/// Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& file);
