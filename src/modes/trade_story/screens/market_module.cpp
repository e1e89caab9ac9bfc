/*
 * Creates the four market pages under one panel, gives each the screen that drives the widgets
 * built for it, and ties the pages to a row of tabs.
 */
#include "modes/trade_story/screens/market_module.h"

#include "modes/trade_story/screens/auction_module.h"
#include "modes/trade_story/screens/bounty_board.h"
#include "modes/trade_story/screens/market_shelves.h"
#include "ui/kit/windows.h"
#include "ui/shell/panel_tabs_ui.h"

void MarketModule::Build(Node& panel) {
    Node& shop = panel.AddChild("ShopPage");
    Node& bounties = panel.AddChild("BountyPage");
    Node& ghost = panel.AddChild("GhostPage");
    Node& auction = panel.AddChild("AuctionPage");
    shop.Add<ShopPage>(BuildShopPage(shop));
    bounties.Add<BountyBoard>(BuildBountyPage(bounties));
    ghost.Add<GhostMarketPage>(BuildGhostPage(ghost));
    auction.Add<AuctionModule>(BuildAuctionPage(auction));
    // Titles and pages pair up by position, so both lists must change together.
    PanelTabsUI::Attach(panel, kit::PanelTabs(panel, {"百宝阁", "悬赏榜", "鬼市", "拍卖行"}, "坊市"),
                        {shop, bounties, ghost, auction});
}
