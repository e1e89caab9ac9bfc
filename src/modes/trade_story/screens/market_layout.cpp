/*
 * Builds the node trees of the shop, bounty and ghost market pages and hands back structs of
 * references to the parts that change at run time. Each page builder starts with the shared
 * header, then lays out its cards or rows with the small private builders. No game state is read
 * here: texts left empty are filled by the screens, and the number of cards built caps how many
 * offers a shelf can show.
 */
#include "modes/trade_story/screens/market_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr int kShopSlots = 6;
constexpr int kGhostSlots = 4;
constexpr int kBountyRows = 3;

// Insets run left, bottom, right, top, and they keep the parts apart. The icon ends at 20 + 140 =
// 160, so the texts start at 176; the buy button takes 18 + 168 = 186 from the right, so the price
// stops 190 short of that edge. Moving or resizing one part means reworking the insets of its
// neighbours.
OfferCardView BuildOfferCard(Node& card) {
    kit::Card(card);
    OfferCardView view{.card = card,
                       .slot = kit::ItemSlot(card.AddChild("Icon").PlaceAt(Anchor::TopLeft, {20, -20}, {140, 140}))};
    view.name =
        kit::Label(card.AddChild("Name").DockTop(48, {176, 0, 20, 18}), "", 34, kit::kInk, Align::Left).SetBold();
    view.limit = kit::Label(card.AddChild("Limit").DockTop(36, {176, 0, 20, 64}), "", 26, kit::kJadeInk, Align::Left);
    view.description = kit::Caption(card.AddChild("Description").Fill({176, 96, 20, 102}), "", Align::TopLeft);
    view.currency = kit::Icon(card.AddChild("Currency").PlaceAt(Anchor::BottomLeft, {20, 28}, {52, 52}));
    view.price =
        kit::Label(card.AddChild("Price").DockBottom(56, {78, 26, 190, 0}), "", kit::kBodySize, kit::kInk, Align::Left);
    view.buy = kit::SmallButton(card.AddChild("Buy").PlaceAt(Anchor::BottomRight, {-18, 18}, {168, 72}));
    return view;
}

/// Two cards to a row, from the bottom of `shelf` up.
std::vector<OfferCardView> BuildShelf(Node& shelf, std::string_view cardName, int count, float cardHeight,
                                      float bottom) {
    std::vector<OfferCardView> cards;
    for (int i = 0; i < count; ++i) {
        // Card 0 takes the highest row. With 6 cards, 0 and 1 have 5 / 2 = 2 and 4 / 2 = 2 rows
        // below them, while 4 and 5 have none. The count must be even: with 5, cards 0 and 1 would
        // get 2 rows and 1, and no longer sit side by side.
        const int rowsBelow = (count - 1 - i) / 2;
        const Vec2 offset{i % 2 == 0 ? -260.f : 260.f, bottom + rowsBelow * (cardHeight + kit::kGap)};
        cards.push_back(BuildOfferCard(
            shelf.AddChild(fmt::format("{}{}", cardName, i)).PlaceAt(Anchor::Bottom, offset, {504, cardHeight})));
    }
    return cards;
}

BountyRowView BuildBountyRow(Node& card) {
    kit::Panel(card);
    Node& picture = card.AddChild("Portrait").DockLeft(210, Insets::All(26));
    BountyRowView view{.card = card, .portrait = kit::Scenery(picture, "Kit/clear", {0.5f, 0.8f})};
    // The frame is 218 wide at inset 22 and the portrait 210 at inset 26, so the frame reaches 4
    // units past the picture on either side.
    kit::Ornament(card.AddChild("Frame").DockLeft(218, Insets::All(22)), "Kit/portrait_frame", kit::kCinnabar);
    view.title = kit::Heading(card.AddChild("Title").DockTop(54, {264, 0, 250, 26}));
    view.terms = kit::Label(card.AddChild("Terms").Fill({264, 112, 30, 86}), "", 28, kit::kInk, Align::TopLeft);
    view.rewards = kit::RewardRow(card.AddChild("Rewards").DockBottom(84, {264, 26, 30, 0}), 84);
    view.challenge = kit::PrimaryButton(card.AddChild("Challenge").PlaceAt(Anchor::TopRight, {-30, -26}, {210, 88}));
    return view;
}

}  // namespace

Text& BuildMarketHeader(Node& page, std::string_view backdrop) {
    kit::Backdrop(page, backdrop);
    Node& card =
        kit::DarkCard(page.AddChild("Summary").DockTop(112, {kit::kMargin, 0, kit::kMargin, kit::kHeaderHeight}));
    return kit::Label(card.AddChild("Text").Fill(Insets::Symmetric(24, 10)), "", 31, kit::kIvory);
}

Text& BuildMarketLock(Node& lock) {
    kit::Panel(lock.PlaceAt(Anchor::Bottom, {0, 180}, {980, 400}));
    kit::Icon(lock.AddChild("Icon").PlaceAt(Anchor::Top, {0, -40}, {140, 140}), "Kit/lock");
    return kit::Body(lock.AddChild("Text").Fill({50, 40, 50, 190}), "", Align::Center);
}

ShopView BuildShopPage(Node& page) {
    ShopView view{.summaryText = BuildMarketHeader(page, "market")};
    view.offers = BuildShelf(page.AddChild("OfferScroll").AddChild("Content"), "Offer", kShopSlots, 276, 168);
    Node& bar = kit::Panel(page.AddChild("RefreshBar").DockBottom(128, {kit::kMargin, 26, kit::kMargin, 0}));
    kit::Icon(bar.AddChild("Icon").PlaceAt(Anchor::Left, {44, 0}, {68, 68}), "Icons/stone");
    view.refreshCostText =
        kit::Label(bar.AddChild("Cost").Fill({124, 16, 380, 16}), "", kit::kBodySize, kit::kInk, Align::Left);
    view.refreshButton =
        kit::PrimaryButton(bar.AddChild("Refresh").PlaceAt(Anchor::Right, {-40, 0}, {320, 92}), "刷新货架");
    return view;
}

BountyBoardView BuildBountyPage(Node& page) {
    constexpr float kRowHeight = 330;
    BountyBoardView view{.summaryText = BuildMarketHeader(page, "market")};
    for (int i = 0; i < kBountyRows; ++i) {
        // Row 0 is the highest. The last row sits at 136, which clears the result banner below it:
        // that ends at 24 + 100 = 124.
        const float bottom = 136 + (kBountyRows - 1 - i) * (kRowHeight + kit::kGap);
        view.rows.push_back(BuildBountyRow(
            page.AddChild(fmt::format("Bounty{}", i)).DockBottom(kRowHeight, {kit::kMargin, bottom, kit::kMargin, 0})));
    }
    view.bountyResultText =
        kit::Banner(page.AddChild("Result").DockBottom(100, {0, 24, 0, 0}), "四海盟每日张榜，揭榜者凭本事领赏。");
    return view;
}

GhostMarketView BuildGhostPage(Node& page) {
    GhostMarketView view{.summaryText = BuildMarketHeader(page, "ghost_market")};
    view.offers = BuildShelf(page, "GhostOffer", kGhostSlots, 284, 40);
    view.lock = page.AddChild("Lock");
    view.ghostLockText = BuildMarketLock(*view.lock);
    return view;
}
