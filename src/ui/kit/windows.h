#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace kit {

struct Frame {
    /// The framed area; its direct children are "Close" and, if asked for, "Help".
    Ref<Node> card;
    /// The part of `card` that is free for content. Where a path must not have it, use `card` and its insets.
    Ref<Node> body;
    Ref<Text> title;
    Ref<Button> close;
};

/// From a window's card to its body.
inline constexpr Insets kWindowInsets{52, 56, 52, 92};

/// A modal window: `root` becomes a shade over the screen, with the framed "Card" in its middle. It starts hidden and
/// pops in when shown. The title and the close button reach 40 above the card.
Frame Window(Node& root, std::string_view title, Vec2 size = {960, 1200}, std::string_view helpTitle = {});

/// A screen that covers the main one: a backdrop and "ContentFrame" with a header. It starts hidden.
Frame Page(Node& root, std::string_view title, std::string_view backdrop, std::string_view helpTitle = {});

/// The header of a panel between the bars: its title, and help at the right. The left is the back button's.
Text& PanelHeader(Node& panel, std::string_view title, std::string_view helpTitle = {});

/// The header of a panel with pages: "Tab0", "Tab1"... and help at the right.
std::vector<Ref<Button>> PanelTabs(Node& panel, std::initializer_list<std::string_view> labels,
                                   std::string_view helpTitle = {}, bool leavesRoomForBack = false);

/// Shows a window or a page over its siblings, and ends the editing of a field outside it.
void Open(Node& root);

}  // namespace kit
