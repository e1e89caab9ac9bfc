#pragma once

#include <string_view>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace VerticalTextScroll {

/// The room that the content keeps below the text's last line.
inline constexpr float kBottomPadding = 14;

/// Puts a scroll view named `viewportName` in the text's place, with the text as its content. A text that is already
/// the content of one keeps it.
ScrollView& Ensure(Text& text, std::string_view viewportName);

}  // namespace VerticalTextScroll
