#pragma once

#include <string>
#include <string_view>

#include "engine/render/color.h"

// The look that every screen shares: ink on warm paper, jade and gold. Sizes are in design units (1080 x 1920).
namespace kit {

inline constexpr Color kPaper = Color::Hex(0xf1e8d2);
inline constexpr Color kNight = Color::Hex(0x14261f);
inline constexpr Color kShade{0.04f, 0.05f, 0.04f, 0.66f};

// Text on light surfaces.
inline constexpr Color kInk = Color::Hex(0x29211a);
inline constexpr Color kFadedInk = Color::Hex(0x66594a);
inline constexpr Color kJadeInk = Color::Hex(0x2a6254);
inline constexpr Color kGoldInk = Color::Hex(0x80590f);
inline constexpr Color kCinnabar = Color::Hex(0xa8382c);

// Text on dark surfaces.
inline constexpr Color kIvory = Color::Hex(0xfbf6e8);
inline constexpr Color kMist = Color::Hex(0xc5d8cc);
inline constexpr Color kPaleGold = Color::Hex(0xf7e0a0);

// Fills of bars and tags.
inline constexpr Color kJade = Color::Hex(0x3f7a6c);
inline constexpr Color kBrightJade = Color::Hex(0x4fae8e);
inline constexpr Color kGold = Color::Hex(0xb8903f);
inline constexpr Color kBrightGold = Color::Hex(0xe6bd5c);
inline constexpr Color kVermilion = Color::Hex(0xd2523a);
inline constexpr Color kAzure = Color::Hex(0x4a86c2);

inline constexpr int kTitleSize = 48;
inline constexpr int kHeadingSize = 38;
inline constexpr int kBodySize = 32;
inline constexpr int kCaptionSize = 27;
/// Nothing of our own choosing is smaller: it is 11 pixels in a window of 540 x 960.
inline constexpr int kSmallestSize = 22;

inline constexpr float kGap = 16;
/// Between a card and the screen's edge, and between a card's edge and its content.
inline constexpr float kMargin = 28;
inline constexpr float kButtonHeight = 104;
inline constexpr float kSmallButtonHeight = 76;
inline constexpr float kTabHeight = 92;
inline constexpr float kRoundButtonSize = 84;

/// The main screen's bars. A panel between them is 1080 x 1470.
inline constexpr float kTopBarHeight = 250;
inline constexpr float kBottomBarHeight = 200;
/// What a panel's or a page's header takes from its top.
inline constexpr float kHeaderHeight = 124;

/// The resource path of one of the game's pictures, such as "Kit/card"; docs/art.md lists them.
inline std::string Picture(std::string_view name) { return std::string("Veyrhold/").append(name); }

}  // namespace kit
