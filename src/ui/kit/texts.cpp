#include "ui/kit/texts.h"

namespace kit {

Text& Label(Node& node, std::string_view value, int size, Color color, Align align) {
    return node.Add<Text>(value, size, color, align).SetBestFit(std::min(size, kSmallestSize), size);
}

Text& Title(Node& node, std::string_view value, Align align) {
    return Label(node, value, kTitleSize, kInk, align).SetBold();
}

Text& Heading(Node& node, std::string_view value, Align align) {
    return Label(node, value, kHeadingSize, kInk, align).SetBold();
}

Text& Caption(Node& node, std::string_view value, Align align) {
    return Label(node, value, kCaptionSize, kFadedInk, align);
}

Text& Body(Node& node, std::string_view value, Align align) {
    return Label(node, value, kBodySize, kInk, align).SetLineSpacing(1.12f);
}

Text& SceneryLabel(Node& node, std::string_view value, int size, Align align) {
    return Label(node, value, size, kIvory, align).SetOutline(kNight, 3);
}

}  // namespace kit
