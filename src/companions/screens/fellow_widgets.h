#pragma once

#include <vector>

#include "companions/screens/companion_card_view.h"
#include "ui/kit/kit.h"

// Pieces that several of the fellows' screens share.

/// A tab for each category of fellows along the top of `parent`: "Category0", "Category1"...
std::vector<Ref<Button>> BuildCategoryTabs(Node& parent, Insets margins = {});

/// A scrolling grid that has as many cards as it is asked for.
struct FellowCardList {
    Ref<ScrollView> scroll;
    std::vector<Ref<CompanionCardView>> cards;

    /// Makes sure of `count` cards, "Card0", "Card1"..., and clears any beyond them.
    void Resize(int count);
};

/// A picture that turns slowly behind something precious.
Image& TurningOrnament(Node& node, std::string_view picture, Color tint, float degreesPerSecond);

/// Running text in a well.
kit::LongText BuildTextWell(Node& node, int size = kit::kBodySize);
/// Goes back to the top only when the text is new, so that a redraw does not disturb the reader.
void ShowKeepingPlace(const kit::LongText& text, std::string_view value);
