/*
 * Checks the three market pages, shop, bounty board and ghost market, at the points where a button
 * opens or closes. Scripts place stones, stamina, realm or purchase counts exactly at a limit and
 * one short of it, and the labels and buttons are then read back. Offers and bounties come from
 * the loaded tables, so expected texts are built from their own fields. Final expect lines confirm
 * in the state what a tap did or did not change.
 */
#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/market_service.h"
#include "modes/trade_story/screens/bounty_board.h"
#include "modes/trade_story/screens/market_shelves.h"
#include "modes/trade_story/screens/market_texts.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

namespace {

class MarketScreen : public PlayedGame {
protected:
    // Tab 0 is the shop, 1 the bounty board and 2 the ghost market; each reader below fits only
    // its own tab.
    void Open(int tab) { Play(fmt::format("enter \n tap 导航_坊市 \n tap 坊市/Tab{}", tab)); }

    ScreenReading Shop() { return ScreenReading(The<ShopPage>().GetNode()); }
    ScreenReading Bounties() { return ScreenReading(The<BountyBoard>().GetNode()); }
    ScreenReading Ghost() { return ScreenReading(The<GhostMarketPage>().GetNode()); }
};

TEST_F(MarketScreen, AnOfferCanBeBoughtWithExactlyItsPriceAndOnlyOnce) {
    Open(0);
    const std::string price = Shop().TextOf("Offer0/Price");
    ASSERT_THAT(price, testing::StartsWith("灵石 "));
    // The price is read off the page because it varies from the table's base price. Both size and
    // substr count bytes, so the Chinese prefix is cut off whole.
    const int cost = std::stoi(price.substr(std::string_view("灵石 ").size()));
    for (const auto& [stones, pressable] : {std::pair{cost, true}, {cost - 1, false}}) {
        Play(fmt::format("set spiritStones {}", stones));
        EXPECT_EQ(Shop().Pressable("Offer0/Buy"), pressable) << stones;
        // Being short of stones closes the button but leaves its label alone; only a purchase or a
        // full limit changes the wording.
        EXPECT_EQ(Shop().LabelOf("Offer0/Buy"), "购买");
    }
    Play(fmt::format("set spiritStones {} \n tap Offer0/Buy", cost));
    EXPECT_EQ(Shop().LabelOf("Offer0/Buy"), "已购");
    EXPECT_EQ(Shop().TextOf("Offer0/Limit"), "本轮售罄");
    // With plenty of stones again, the closed button can only be due to the offer being sold out.
    Play("grant stone:100000");
    EXPECT_FALSE(Shop().Pressable("Offer0/Buy"));
    EXPECT_EQ(Shop().LabelOf("Offer1/Buy"), "购买");
    // Bit 0 of the mask stands for slot 0. The purse was empty after the purchase, so exactly
    // 100000 shows that the listed price was taken and nothing more.
    Play("expect marketPurchaseMask 1 \n expect spiritStones 100000");
}

TEST_F(MarketScreen, AnOfferBoughtUpToItsDailyLimitIsFull) {
    Open(0);
    const auto offers = MarketService::Offers(Game::State(), Game::Configs(), MarketService::kNormalShop);
    ASSERT_FALSE(offers.empty());
    const MarketOfferConfig& offer = *offers[0];
    // A limit of 1 would make the first two rows below the same and leave no partly used state to
    // check.
    ASSERT_GT(offer.dailyLimit, 1);
    EXPECT_EQ(Shop().ReadOf("Offer0/Name"), offer.name) << "the shelf names its wares and no more";
    EXPECT_EQ(Shop().TextOf("Offer0/Description"), "");
    // Rules out a lack of stones, so that only the purchase count decides about the button.
    Play("grant stone:100000");
    const std::tuple<int, std::string, const char*, bool> counts[] = {
        {0, fmt::format("限购 0/{}", offer.dailyLimit), "购买", true},
        {offer.dailyLimit - 1, fmt::format("限购 {}/{}", offer.dailyLimit - 1, offer.dailyLimit), "购买", true},
        {offer.dailyLimit, fmt::format("限购 {0}/{0} 已满", offer.dailyLimit), "已满", false},
    };
    for (const auto& [count, limit, label, pressable] : counts) {
        // Doubled braces are how fmt writes a single one, so the script receives a JSON list with
        // one offerId and count.
        Play(fmt::format(R"(set marketDailyPurchases [{{"offerId":"{}","count":{}}}])", offer.id, count));
        EXPECT_EQ(Shop().TextOf("Offer0/Limit"), limit);
        EXPECT_EQ(Shop().LabelOf("Offer0/Buy"), label);
        EXPECT_EQ(Shop().Pressable("Offer0/Buy"), pressable) << count;
    }
    // A tap on the full offer must not go through, so no slot is marked as bought.
    Play("tap Offer0/Buy \n expect marketPurchaseMask 0");
}

TEST_F(MarketScreen, TheShelfIsRefreshedOnlyWhenItsCostIsThere) {
    Open(0);
    // The amount held is green when it covers the cost of 100 and red, as below, when it is one
    // short.
    EXPECT_EQ(Shop().TextOf("RefreshBar/Cost"), "灵石（<color=#3b6d11>500</color>/100）");
    EXPECT_TRUE(Shop().Pressable("RefreshBar/Refresh"));
    Play("set spiritStones 99");
    EXPECT_EQ(Shop().TextOf("RefreshBar/Cost"), "灵石（<color=#a32d2d>99</color>/100）");
    EXPECT_FALSE(Shop().Pressable("RefreshBar/Refresh"));
    Play("expect marketRefreshCount 0");
}

TEST_F(MarketScreen, ABountyCanBeHuntedWithExactlyItsStaminaUntilDone) {
    Open(1);
    EXPECT_EQ(Bounties().TextOf("Summary"), "四海声望 0   尘缘线索 0   灵石 500\n今日悬赏 0/3   百宝阁刷新 0/500");
    const MarketBountyConfig& first = Game::Configs().MarketBounties.at(0);
    EXPECT_EQ(Bounties().TextOf("Bounty0/Title"), first.title + " · " + first.difficulty);
    EXPECT_THAT(Bounties().TextOf("Bounty0/Terms"),
                testing::AllOf(testing::StartsWith("阵力 "), testing::HasSubstr(" · 真元 2\n酬劳：")));
    // 2 is exactly the cost shown in the terms, so it must be enough, and 1 must not.
    for (const auto& [stamina, pressable] : {std::pair{2, true}, {1, false}}) {
        Play(fmt::format("set stamina {}", stamina));
        EXPECT_EQ(Bounties().Pressable("Bounty0/Challenge"), pressable) << stamina;
        EXPECT_EQ(Bounties().LabelOf("Bounty0/Challenge"), "追缉");
    }
    // Mask 5 is binary 101: the first and third bounties are done and the second is open, which
    // gives 2/3. Stamina is restored so that it cannot be what closes a button.
    Play("set stamina 24 \n set marketBountyMask 5");
    EXPECT_EQ(Bounties().TextOf("Summary"), "四海声望 0   尘缘线索 0   灵石 500\n今日悬赏 2/3   百宝阁刷新 0/500");
    for (const auto& [bounty, done] : {std::pair{0, true}, {1, false}, {2, true}}) {
        const std::string button = fmt::format("Bounty{}/Challenge", bounty);
        EXPECT_EQ(Bounties().LabelOf(button), done ? "已完成" : "追缉");
        EXPECT_EQ(Bounties().Pressable(button), !done) << bounty;
    }
    Play("expect stamina 24");

    // Built before the tap, from the same state the hunt will start from, so the names can be
    // compared.
    const auto hunted = MarketService::BuildBountyEncounter(Game::State(), Game::Configs(), 1);
    ASSERT_TRUE(hunted);
    const int cost = Game::Configs().MarketBounties.at(1).staminaCost;
    Play("tap Bounty1/Challenge");
    EXPECT_EQ(Bounties().TextOf("Result"), fmt::format("已接下「{}」，追缉消耗真元 {}。", hunted->name, cost));
    Play(fmt::format("expect stamina {}", 24 - cost));
}

// Gains are split at the separator, trimmed and given shorter names, then joined in pairs, with an
// odd last one on a line of its own. Text without any gain, even a lone separator, reads as none.
TEST(BountyRewardText, PairsTheGainsTwoToALineInShortWords) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"灵石 +100、 契灵精魄 +2 、四海声望 +5", "酬劳：灵石+100 · 精魄+2\n声望+5"},
        {"灵石 +1、修为 +2、玄铁 +3、灵草 +4", "酬劳：灵石+1 · 修为+2\n玄铁+3 · 灵草+4"},
        {"灵石 +1", "酬劳：灵石+1"},
        {"", "酬劳：暂无"},
        {"、", "酬劳：暂无"},
    };
    for (const auto& [reward, text] : cases) EXPECT_EQ(MarketTexts::CompactBountyRewardText(reward), text) << reward;
}

TEST_F(MarketScreen, TheGhostMarketShowsNothingBeforeItsRealm) {
    Open(2);
    // Realm 1 is the last one still locked, one short of the 2 that opens the market.
    Play("set realmIndex 1");
    EXPECT_TRUE(Ghost().Shown("Lock"));
    EXPECT_EQ(
        Ghost().TextOf("Lock/Text"),
        "鬼市藏在坊市暗巷之中，需要达到「筑基」境才会显露。\n鬼市使用尘缘线索或四海声望，出售稀有丹药与独立装备。");
    for (int card = 0; card < 4; ++card) EXPECT_FALSE(Ghost().Shown(fmt::format("GhostOffer{}", card))) << card;
    Play("set realmIndex 2");
    EXPECT_FALSE(Ghost().Shown("Lock"));
    EXPECT_TRUE(Ghost().Shown("GhostOffer0"));
    // Asked for only after the realm has reached 2, so the list matches the cards now on show.
    const auto offers = MarketService::Offers(Game::State(), Game::Configs(), MarketService::kGhostShop);
    ASSERT_FALSE(offers.empty());
    const MarketOfferConfig& offer = *offers[0];
    ASSERT_GT(offer.dailyLimit, 0);
    EXPECT_EQ(Ghost().TextOf("GhostOffer0/Limit"), fmt::format("今日限购 0/{}", offer.dailyLimit));
    // Ghost cards carry a description, while the normal shelf leaves that line empty.
    EXPECT_EQ(Ghost().TextOf("GhostOffer0/Description"), offer.description);
    Play(fmt::format(R"(set marketDailyPurchases [{{"offerId":"{}","count":{}}}])", offer.id, offer.dailyLimit));
    EXPECT_EQ(Ghost().TextOf("GhostOffer0/Limit"), fmt::format("今日限购 {0}/{0}（已满）", offer.dailyLimit));
    EXPECT_EQ(Ghost().LabelOf("GhostOffer0/Buy"), "已满");
    // The full label comes from the daily count alone, as no slot was bought in this round.
    Play("expect marketPurchaseMask 0");
}

}  // namespace
