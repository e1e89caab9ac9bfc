#pragma once

#include <optional>
#include <string>

/// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// The size that a PNG or JPEG file gives in its header, read without decoding its pixels; nothing when the file is
/// neither. Throws FileError, saying why in the player's words, when the file cannot be opened.
std::optional<PictureSize> ReadPictureSize(const std::string& file);
