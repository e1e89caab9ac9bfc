#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"

// Every builder of the kit dresses the node that it is given, so the caller names and places it:
//
//     kit::Heading(card.AddChild("Level").DockTop(60), "灵泉");
namespace kit {

/// A short text that shrinks, if it must, to fit its node: names, figures, labels.
Text& Label(Node& node, std::string_view value = {}, int size = kBodySize, Color color = kInk,
            Align align = Align::Center);

Text& Title(Node& node, std::string_view value = {}, Align align = Align::Center);
Text& Heading(Node& node, std::string_view value = {}, Align align = Align::Left);
Text& Caption(Node& node, std::string_view value = {}, Align align = Align::Left);

/// Running text. In a column it is as tall as its lines; in a box of fixed height it shrinks to fit.
Text& Body(Node& node, std::string_view value = {}, Align align = Align::TopLeft);

/// Pale with a dark edge, to read on any picture.
Text& SceneryLabel(Node& node, std::string_view value = {}, int size = kBodySize, Align align = Align::Center);

/// Takes no room, and lets no line break on either side of it.
inline constexpr std::string_view kWordJoiner = "\u2060";

/// Joins a short plain text (no markup) with zero-width joiners, so that a line breaks before or after it, never
/// inside: a name in a list of names.
std::string Unbroken(std::string_view text);

/// What a player typed, less each character of which the game's font lacks a part, such as an emoji: the fields
/// refuse them, but a name kept before they did may hold one.
std::string Drawable(std::string_view typed);

/// What a player typed, such as a sect's name, for a label that reads markup: a joiner after each "<" keeps any
/// tag in it from being read, and one after each separator keeps a line that wraps before it from taking it ("天·机阁"
/// is never "天" over "机阁"), so that it shows, and reads, as it was typed. What the font cannot draw is left out.
std::string Verbatim(std::string_view typed);

/// Long notes read as sections: the first line of each paragraph that goes on, when it is short enough to be a
/// heading, is set in bold jade. Only for texts of our own, since a line that holds markup is left as it is.
std::string HeadedParagraphs(std::string_view text);

}  // namespace kit
