#pragma once

#include <optional>
#include <string_view>

#include "engine/ui.h"

/// The sect screen's own pictures, by key.
namespace SectReleaseArt {

inline constexpr std::string_view kNavigationIds[] = {"sect", "buildings", "members", "missions", "world"};

/// Null for an empty key or a picture that is not there.
const Sprite* Load(std::string_view key);
/// The tab picture at positions 0 to 4; null elsewhere.
const Sprite* Navigation(int position);
const Sprite* Building(std::string_view buildingId);
/// The picture key of a mission category; none for a category the sect's tables do not name.
std::optional<std::string_view> MissionKey(std::string_view category);
const Sprite* Mission(std::string_view category);
/// Shows `sprite` whole, or hides the image without one.
void Assign(Image& image, const Sprite* sprite);
/// Gives every button below `root`, hidden ones too, the sect's tints: a locked button reads as dark and faded.
void ApplyDisabledButtons(Node& root);

}  // namespace SectReleaseArt
