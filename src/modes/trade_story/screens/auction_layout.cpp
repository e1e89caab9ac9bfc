/*
 * Builds the widgets of the auction page once and hands back references to those that change
 * later. From the top come the header, the feed banner and three lot cards, with the last result
 * and the pager in the bottom band. Texts and button labels that depend on a lot are left blank
 * here, for the auction module to fill on each refresh.
 */
#include "modes/trade_story/screens/auction_layout.h"

#include "base/text.h"
#include "modes/trade_story/screens/market_layout.h"
#include "ui/kit/kit.h"

namespace {

constexpr int kCards = 3;
constexpr float kCardHeight = 316;
// The feed starts at 242 and is 76 high, so it ends at 318; 8 more gives the same gap as between
// cards.
constexpr float kCardsTop = 326;

LotCardView BuildLotCard(Node& card) {
    kit::Card(card);
    LotCardView view{.card = card,
                     .slot = kit::ItemSlot(card.AddChild("Icon").PlaceAt(Anchor::TopLeft, {22, -22}, {190, 190}))};
    view.leading = card.AddChild("Leading").PlaceAt(Anchor::BottomLeft, {42, 36}, {150, 46});
    kit::Tag(*view.leading, "暂居首位", kit::kCinnabar);
    // The right-hand column begins at 234, clear of the icon that ends at 212. Counted from the
    // card's bottom, the buttons fill 18 to 94, the cost 96 to 138 and this text the rest from
    // 140, so changing one height means moving the others.
    view.info = kit::Label(card.AddChild("Info").Fill({234, 140, 22, 18}), "", 31, kit::kInk, Align::Left);
    view.cost = kit::Caption(card.AddChild("Cost").DockBottom(42, {234, 96, 22, 0}));
    Node& actions = card.AddChild("Actions").DockBottom(76, {234, 18, 22, 0});
    actions.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    view.inspect = kit::SmallButton(actions.AddChild("Inspect"));
    view.entrust = kit::SmallButton(actions.AddChild("Entrust"));
    view.bid = kit::PrimaryButton(actions.AddChild("Bid"));
    return view;
}

}  // namespace

AuctionView BuildAuctionPage(Node& page) {
    AuctionView view{.phaseText = BuildMarketHeader(page, "auction"),
                     .feedText = kit::Banner(page.AddChild("Feed").DockTop(76, {.top = 242}))};
    view.feedText->SetBestFit(kit::kSmallestSize, 27);
    for (int i = 0; i < kCards; ++i) {
        // Cards start at 326, 650 and 974, and the last ends at 1290.
        const Insets margins{kit::kMargin, 0, kit::kMargin, kCardsTop + i * (kCardHeight + 8)};
        view.cards.push_back(BuildLotCard(page.AddChild(fmt::format("Lot{}", i)).DockTop(kCardHeight, margins)));
    }
    // The last settlement and the pager stand side by side in the bottom band, too low to stack them.
    constexpr float kPagerWidth = 420;
    view.result =
        page.AddChild("Result").DockBottom(148, {kit::kMargin, 20, kit::kMargin + kPagerWidth + kit::kGap, 0});
    view.resultText =
        kit::ScrollingBody(kit::DarkCard(*view.result).AddChild("Scroll").Fill(Insets::Symmetric(26, 16))).text;
    view.resultText->SetFontSize(28).SetColor(kit::kIvory);
    view.pages = kit::Card(page.AddChild("Pages").PlaceAt(Anchor::BottomRight, {-kit::kMargin, 58}, {kPagerWidth, 72}));
    view.pager = kit::PagerRow(*view.pages);
    view.lock = page.AddChild("Lock");
    view.lockText = BuildMarketLock(*view.lock);
    return view;
}
