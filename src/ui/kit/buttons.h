#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"

// A button's text is its child "Label", and a picture its child "Icon". Text buttons turn grey when switched off.
namespace kit {

/// Gold: the one action that a screen is about.
Button& PrimaryButton(Node& node, std::string_view label = {});
/// Jade.
Button& SecondaryButton(Node& node, std::string_view label = {});
/// Cinnabar: gives something up.
Button& DangerButton(Node& node, std::string_view label = {});
/// For rows and cards.
Button& SmallButton(Node& node, std::string_view label = {});

/// A picture that is a button in itself, such as "Icons/close".
Button& IconButton(Node& node, std::string_view picture);
/// A window's close button, "Icons/close", and a page's way back, "Icons/back". Escape taps them too.
Button& CloseButton(Node& node);
Button& BackButton(Node& node);
/// Lets Escape tap `button` as it taps a close button. It is for a way back that is not a close button, and for the
/// button that leaves a panel that has none, as "确认并继续" leaves a battle's result: never one that spends.
Button& TappedByEscape(Button& button);
/// A picture over a caption, for a dark bar or scenery: the way into a screen.
Button& EntryButton(Node& node, std::string_view picture, std::string_view caption);
/// Opens the help whose row has this title.
Button& HelpButton(Node& node, std::string_view helpTitle);

/// Makes a card or a row a button with a hidden frame "Selected". Call it after adding the content.
Button& Selectable(Node& node);

/// Its child "Selected" is the chosen look: see SetSelected.
Button& Tab(Node& node, std::string_view label);
/// Adds tabs `prefix` + "0", "1"... side by side along the top of `parent`, as its direct children.
std::vector<Ref<Button>> TabRow(Node& parent, std::initializer_list<std::string_view> labels, Insets margins = {},
                                std::string_view prefix = "Tab");
/// Gives tab `index` the chosen look and takes it from the others.
void SelectOnly(const std::vector<Ref<Button>>& buttons, int index);

Toggle& Checkbox(Node& node, std::string_view label);
/// Leaves out what the game cannot draw, such as an emoji, and says so.
InputField& Input(Node& node, std::string_view hint);

}  // namespace kit
