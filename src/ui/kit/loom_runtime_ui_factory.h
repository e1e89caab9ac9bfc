#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

/// Plain builders for windows that are laid out in fractions of their parent. A `box` is {minX, minY, maxX, maxY}.
namespace LoomRuntimeUIFactory {

/// The picture "Art/" + `name`, or null.
const Sprite* Art(std::string_view name);

Node& Panel(Node& parent, std::string_view name, const Sprite* sprite, Rect box, Color color = kWhite);

/// At least 26 in size.
::Text& Text(Node& parent, std::string_view name, std::string_view value, int size, Align align, Rect box, Color color);

/// A panel with a child "Label".
::Button& Button(Node& parent, std::string_view name, std::string_view label, const Sprite* sprite, Rect box);

/// The strip "Quality" near the top of an item's card, added if the card has no child of that name.
Image* EnsureQualityBar(Node& owner);

}  // namespace LoomRuntimeUIFactory

namespace ButtonArtworkColorUtility {

/// Makes every button under `root` show its picture in the picture's own colours, whatever its state.
void Apply(Node& root);
/// Colours every text inside a button under `root`.
void ApplyTextColor(Node& root, Color color);

}  // namespace ButtonArtworkColorUtility
