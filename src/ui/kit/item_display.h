#pragma once

#include <string_view>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

Color QualityColor(int rank);

namespace ItemQualityService {

/// Gives an item's name its quality's colour, with an edge.
void ApplyName(Text& text, int rank);
void EnsureStroke(Text& text);
/// Colours the child "Quality" of `owner`, if it has one.
void ApplyIndicator(Node& owner, int rank);

}  // namespace ItemQualityService

/// Icons by id. Each falls back to a picture under "Art/", and is null when that is missing too.
namespace ItemIconService {

const Sprite* Item(std::string_view id, std::string_view fallback);
const Sprite* Skill(std::string_view id);

/// Shows `sprite` on the image at `childName` under `owner`, if there is one.
void Apply(Node& owner, const Sprite* sprite, std::string_view childName = "Icon");

}  // namespace ItemIconService
