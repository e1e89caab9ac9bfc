/*
 * Holds the references that tie the auction page's layout to the module that fills it.
 */
#pragma once

#include <vector>

#include "engine/ui.h"
#include "ui/kit/widgets.h"

struct LotCardView {
    Ref<Node> card;
    kit::Slot slot;
    Ref<Node> leading;
    Ref<Text> info;
    Ref<Text> cost;
    Ref<Button> bid;
    Ref<Button> entrust;
    Ref<Button> inspect;
};

struct AuctionView {
    Ref<Text> phaseText;
    Ref<Text> feedText;
    Ref<Node> result;
    Ref<Text> resultText;
    Ref<Node> lock;
    Ref<Text> lockText;
    /* In page order: the index here, plus the page's offset, gives the lot's slot. */
    std::vector<LotCardView> cards;
    Ref<Node> pages;
    kit::Pager pager;
};

AuctionView BuildAuctionPage(Node& page);
