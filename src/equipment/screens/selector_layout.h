#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/widgets.h"

/// Something that is worn or could be: its picture and a text that scrolls.
struct SelectorCard {
    Ref<Node> node;
    kit::Slot slot;
    Ref<Text> headline;
    kit::LongText detail;
    Ref<Text> footer;
    bool stacksHeadline = false;

    /// The first line of `text` stands beside the picture; `verdict`, one of its other lines, stays in view under the
    /// rest, which leaves it out.
    void Show(const Sprite* picture, int rank, std::string_view text, std::string_view verdict = {}) const;
};

/// What is in use, over four candidates to replace it. It serves equipment and techniques alike.
struct SelectorView {
    static constexpr int PageSize = 4;

    Ref<Text> title;
    Ref<Button> close;
    SelectorCard current;
    Ref<Text> hint;
    /// "Item0" to "Item3", and their buttons.
    std::vector<SelectorCard> cards;
    std::vector<Ref<Button>> cardButtons;
    /// Hidden at first: stands where the cards would be.
    Ref<Node> empty;
    kit::Pager pager;
    Ref<Button> unequip;

    /// A card keeps its place while the state changes under it, but not when the player turns to other cards.
    void ScrollCardsToTop() const;
};

/// Makes `root` a hidden modal window whose card is "SelectorPanel". `header` stands over what is in use.
SelectorView BuildSelector(Node& root, std::string_view header, std::string_view emptyPicture,
                           std::string_view emptyMessage, std::string_view helpTitle = {});
