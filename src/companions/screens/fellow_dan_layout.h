#pragma once

#include "companions/screens/fellow_widgets.h"

struct InnerCoreConfig;

/// A core or a pill: its picture over two lines.
struct DanCard {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> label;

    /// A dim card is a slot that is still closed; every other card's picture stays white.
    void Show(const Sprite* picture, std::string_view name, std::string_view status, bool selected,
              bool dim = false) const;
};

/// The core's picture, or a plain pill for none.
const Sprite* CoreSprite(const InnerCoreConfig* core);

struct FellowDanView {
    kit::Frame window;
    Ref<Text> summaryText;
    std::vector<DanCard> slots;
    std::vector<Ref<Button>> removeButtons;
    kit::LongText effects;
    Ref<Text> currentText;
    kit::Bar progress;
    Ref<Button> branchAButton;
    Ref<Button> branchBButton;
    Ref<Button> breakButton;
    Ref<Button> unlockEntryButton;
    Ref<Button> warmEntryButton;
};
FellowDanView BuildFellowDan(Node& root);

struct CoreSelectorView {
    kit::Frame window;
    Ref<Text> hintText;
    std::vector<DanCard> cards;
    Ref<Node> empty;
    kit::Pager pager;
};
CoreSelectorView BuildCoreSelector(Node& root);

struct CoreRecipeView {
    kit::Frame window;
    std::vector<DanCard> cards;
    kit::Pager pager;
    Ref<Image> detailIcon;
    Ref<Text> nameText;
    kit::LongText detail;
    Ref<Button> unlockButton;
};
CoreRecipeView BuildCoreRecipes(Node& root);

struct CoreWarmingView {
    kit::Frame window;
    std::vector<DanCard> cards;
    Ref<Image> detailIcon;
    Ref<Text> nameText;
    Ref<Text> detailText;
    Ref<Text> queueText;
    /// One, ten and all.
    std::vector<Ref<Button>> amountButtons;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
};
CoreWarmingView BuildCoreWarming(Node& root);
