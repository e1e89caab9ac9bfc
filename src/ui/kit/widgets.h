#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"

// Small assemblies. Each is a set of references that a view keeps and redraws through.
namespace kit {

struct Bar {
    Ref<Slider> slider;
    Ref<Image> fill;
    /// Across the bar; needs a bar of 36 or more.
    Ref<Text> label;

    void Show(double current, double total, std::string_view text = {}) const;
};
Bar ProgressBar(Node& node, Color color = kBrightJade);

/// A square with "Quality" (the frame), "Icon" and "Count".
struct Slot {
    Ref<Node> node;
    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Text> count;

    /// `rank` is an item quality, 0 for none. A null picture leaves the slot empty.
    void Show(const Sprite* picture, int rank = 0, std::string_view countText = {}) const;
};
Slot ItemSlot(Node& node);

/// A picture with a text to its right, about 56 high. Returns the text.
Text& Amount(Node& node, std::string_view picture, Color color = kInk);

struct Stars {
    std::vector<Ref<Image>> stars;

    void Show(int lit) const;
};
Stars StarRow(Node& node, int count);

/// "Previous", "Page" and "Next". The wheel over the pager's holder, which holds its list too, turns the pages.
struct Pager {
    Ref<Button> previous;
    Ref<Text> label;
    Ref<Button> next;

    /// Writes "1 / 3" for page 0 of 3, and switches off the arrow at either end.
    void Show(int page, int pageCount) const;
    /// The same, written "1/3", for the lists whose page reads without spaces.
    void ShowUnspaced(int page, int pageCount) const;
};
/// The label is wide enough for "12 / 30"; a pager that writes more into it, such as a count before the page,
/// asks for a wider one, and its arrows stand off to either side of it.
Pager PagerRow(Node& node, float labelWidth = 186);

/// At least 1.
constexpr int PageCount(int items, int perPage) { return std::max(1, (items + perPage - 1) / perPage); }

/// Makes the node a vertical scroll view. Its "Content" is a column as tall as its children.
ScrollView& ScrollColumn(Node& node, float spacing = kGap, Insets padding = Insets::All(10));
/// The same with a grid of cells `cellHeight` high, or square ones.
ScrollView& ScrollGrid(Node& node, int columns, float cellHeight = 0, float spacing = kGap);

struct LongText {
    Ref<Text> text;
    Ref<ScrollView> scroll;

    /// Shows `value` from its top.
    void Show(std::string_view value) const;
};
/// Running text that scrolls.
LongText ScrollingBody(Node& node);

}  // namespace kit
