#pragma once

#include <optional>
#include <string>

/// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// The size that a PNG or JPEG file gives in its header, read without decoding its pixels; nothing when the file
/// cannot be read or is neither.
std::optional<PictureSize> ReadPictureSize(const std::string& file);
