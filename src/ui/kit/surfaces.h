#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"

namespace kit {

// Light surfaces, which take ink text. Each returns its node.

/// Stands on a backdrop.
Node& Panel(Node& node);
/// Stands inside a panel or a window.
Node& Card(Node& node);
/// Sunken, behind a list or a long text.
Node& Well(Node& node);
Node& ListRow(Node& node);

/// Takes pale text.
Node& DarkCard(Node& node);

/// A picture stretched over the node, which lets the pointer through.
Image& Ornament(Node& node, std::string_view picture, Color tint = kWhite);
/// A picture in its own proportions, which lets the pointer through. Without one it draws nothing until given one.
Image& Icon(Node& node, std::string_view picture = "Kit/clear");
/// A picture that covers the node and is cut off at its edges. `focus` is the part of it that stays in view.
Image& Scenery(Node& node, std::string_view picture, Vec2 focus = Anchor::Center);
/// Adds "Backdrops/" + `name` behind everything else in `parent`. It stops the pointer.
Image& Backdrop(Node& parent, std::string_view name);

/// An ornamental rule, 36 high.
void Divider(Node& node);
/// A left-aligned heading on a band, 64 high.
Text& SectionHeader(Node& node, std::string_view title);
/// A title on a dark plaque, 112 high and at least 420 wide.
Text& Plaque(Node& node, std::string_view title);
/// A pale line on a dark wash: a caption over scenery.
Text& Banner(Node& node, std::string_view value = {});
/// A word on a coloured pill, about 44 high.
Text& Tag(Node& node, std::string_view value = {}, Color color = kJade);

/// Adds the hidden gold frame "Selected" around `owner`.
Node& SelectionFrame(Node& owner);
/// Shows or hides the child "Selected" of `owner`, if it has one.
void SetSelected(Node& owner, bool selected);

/// A faded picture over a line of text, for a light surface with nothing to list.
Text& EmptyState(Node& node, std::string_view picture, std::string_view message);

}  // namespace kit
