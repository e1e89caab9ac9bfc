/*
 * Holds the references that the market page builders return and the screens keep, so that a screen
 * can update its widgets without searching the node tree by name. The position of a card in
 * `offers` is the slot number it is drawn and bought under.
 */
#pragma once

#include <vector>

#include "engine/ui.h"
#include "ui/kit/rewards.h"
#include "ui/kit/widgets.h"

struct OfferCardView {
    Ref<Node> card;
    kit::Slot slot;
    Ref<Text> name;
    Ref<Text> description;
    Ref<Text> limit;
    Ref<Image> currency;
    Ref<Text> price;
    Ref<Button> buy;
};

struct ShopView {
    Ref<Text> summaryText;
    std::vector<OfferCardView> offers;
    Ref<Text> refreshCostText;
    Ref<Button> refreshButton;
};

struct GhostMarketView {
    Ref<Text> summaryText;
    std::vector<OfferCardView> offers;
    // Shown in place of the offers while the ghost market is still closed.
    Ref<Node> lock;
    Ref<Text> ghostLockText;
};

struct BountyRowView {
    Ref<Node> card;
    Ref<Image> portrait;
    Ref<Text> title;
    Ref<Text> terms;
    kit::Rewards rewards;
    Ref<Button> challenge;
};

struct BountyBoardView {
    Ref<Text> summaryText;
    std::vector<BountyRowView> rows;
    Ref<Text> bountyResultText;
};

ShopView BuildShopPage(Node& page);
BountyBoardView BuildBountyPage(Node& page);
GhostMarketView BuildGhostPage(Node& page);

/// A page's backdrop and the two status lines under the tabs.
Text& BuildMarketHeader(Node& page, std::string_view backdrop);
/// The notice of a page that a higher realm opens.
Text& BuildMarketLock(Node& lock);
