/*
 * Drives the auction page through scripted play and compares what it shows with AuctionService's
 * own answers. Each case opens the page at a chosen realm, moves the clock with away or edits the
 * state with set, and then reads labels, texts and buttons. Expected prices and names are computed
 * from the live lot and its definition, so the cases do not depend on which lots a round draws.
 * The time away selects the phase: none for preview, 310 for bidding and 1510 for settlement.
 */
#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "modes/trade_story/rules/auction_lots.h"
#include "modes/trade_story/rules/auction_service.h"
#include "modes/trade_story/screens/auction_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"
#include "ui/shell/game_screen.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Three lots a round, from 炼气 on; a round opens with five minutes of preview.
class AuctionScreen : public PlayedGame {
protected:
    // The realm is set before the tab is opened, so the page is first drawn for the realm the case
    // asks for.
    void Open(int realm) { Play(fmt::format("enter \n set realmIndex {} \n tap 导航_坊市 \n tap 坊市/Tab3", realm)); }

    // The page is looked up anew at each call, so a reading kept from before a Play is not used by
    // mistake.
    ScreenReading Screen() { return ScreenReading(The<AuctionModule>().GetNode()); }
    // Both lookups return pointers that are dereferenced unchecked, so the slot must hold a lot
    // whose definition exists.
    static int Estimate(int slot) {
        const auto* lot = AuctionService::LotState(Game::State(), slot);
        return AuctionService::ReferenceValue(Game::State(), Game::Configs(),
                                              *AuctionService::Definition(Game::Configs(), *lot));
    }
};

TEST_F(AuctionScreen, BeforeItsRealmTheHouseShowsNoLotButStillCountsItsRounds) {
    Open(0);
    EXPECT_TRUE(Screen().Shown("Lock"));
    EXPECT_EQ(Screen().TextOf("Lock/Text"),
              "四海拍卖行需要达到「炼气」境才会接受名帖。\n开放后每轮包含展示、竞价和结算三个阶段，离线期间NPC仍会正常"
              "出价。");
    for (int card = 0; card < 3; ++card) EXPECT_FALSE(Screen().Shown(fmt::format("Lot{}", card))) << card;
    // The round number goes on being shown behind the lock. The stored cycle counts from zero,
    // hence the + 1.
    EXPECT_THAT(Screen().TextOf("Summary"), StartsWith(fmt::format("第 {} 轮 · ", Game::State().auctionCycle + 1)));
    // The page stays open while the realm rises, so the lock must give way to the lots without the
    // player leaving and coming back.
    Play("set realmIndex 1");
    EXPECT_FALSE(Screen().Shown("Lock"));
    for (int card = 0; card < 3; ++card) EXPECT_TRUE(Screen().Shown(fmt::format("Lot{}", card))) << card;
    Play("expect auctionLots.0.settled false");
}

TEST_F(AuctionScreen, TheRoundAndItsOnePageAreNumberedFromOne) {
    Open(1);
    const int64_t round = Game::State().auctionCycle + 1;
    EXPECT_THAT(Screen().TextOf("Summary"), StartsWith(fmt::format("第 {} 轮 · 展示期   距阶段结束 ", round)));
    EXPECT_THAT(Screen().TextOf("Summary"), HasSubstr("\n竞拍胜场 0   捡漏得宝 0   灵石 500"));
    EXPECT_TRUE(Screen().Shown("Pages"));
    EXPECT_EQ(Screen().TextOf("Pages/Page"), "第 1 / 1 页");
    // With a single page there is nowhere to turn, so both buttons are closed.
    EXPECT_FALSE(Screen().Pressable("Pages/Previous"));
    EXPECT_FALSE(Screen().Pressable("Pages/Next"));
    Play("set auctionFeed \"司仪敲响铜锣\"");
    EXPECT_EQ(Screen().TextOf("Feed"), "司仪敲响铜锣");
    // An empty feed falls back to a standing phrase instead of leaving a blank line.
    Play("set auctionFeed \"\"");
    EXPECT_EQ(Screen().TextOf("Feed"), "拍卖场暂时安静，司仪正在核对名帖。");
}

TEST_F(AuctionScreen, ALotReadsItsPremiumAndWhoLeads) {
    Open(1);
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Bid"), "待开");
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Entrust"), "规则");
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Inspect"), "鉴宝");
    EXPECT_THAT(Screen().TextOf("Lot0/Cost"), StartsWith("竞价即将开始   加价幅度 "));
    // Buttons stay open during the preview so that a tap can explain the wait; they close only
    // once a lot is settled.
    for (const char* button : {"Bid", "Entrust", "Inspect"}) {
        EXPECT_TRUE(Screen().Pressable(fmt::format("Lot0/Actions/{}", button))) << "it answers why not yet";
    }

    const auto* lot = AuctionService::LotState(Game::State(), 0);
    const auto* definition = AuctionService::Definition(Game::Configs(), *lot);
    EXPECT_THAT(Screen().ReadOf("Lot0/Info"),
                StartsWith(fmt::format(
                    "{} · {} · 风险 {}\n当前价 ", AuctionService::DisplayName(Game::Configs(), *definition),
                    AuctionService::ItemType(Game::Configs(), *definition), AuctionService::RiskText(*definition))));
    // Taken before the bids are edited, so the three bids below are built from one fixed number.
    const int estimate = Estimate(0);
    // Above 100, one stone is worth less than one percent, so rounding to whole stones cannot
    // shift the premium by a full point.
    ASSERT_GT(estimate, 100);
    const std::pair<int, std::string> premiums[] = {
        {estimate, "（溢价 0%）"},
        {estimate * 5 / 4 + 1, "（溢价 25%）"},
        {estimate * 3 / 4, "（低于估值 25%）"},
    };
    for (const auto& [bid, premium] : premiums) {
        Play(fmt::format("set auctionLots.0.currentBid {}", bid));
        EXPECT_THAT(Screen().ReadOf("Lot0/Info"), HasSubstr(fmt::format("\n当前价 {}{}  建议止价 ", bid, premium)));
    }

    // 310 seconds is ten more than the five-minute preview, so the round is now open for bids. The
    // grant makes sure the bid below can be paid.
    Play("away 310 \n enter \n grant stone:1000000");
    EXPECT_THAT(Screen().TextOf("Summary"), HasSubstr(" 轮 · 竞价期   距阶段结束 "));
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Bid"), "竞价");
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Entrust"), "托管");
    Play("tap Lot0/Actions/Bid");
    Play("expect auctionLots.0.highestIsPlayer true");
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Bid"), "领先");
    EXPECT_EQ(Screen().LabelOf("Lot0/Actions/Entrust"), "加托");
    EXPECT_THAT(Screen().ReadOf("Lot0/Info"), HasSubstr("\n领先：你 · 托管 "));
    // Leading one lot must not change the labels of its neighbour.
    EXPECT_EQ(Screen().LabelOf("Lot1/Actions/Bid"), "竞价");
    // Only lot 1 is settled by hand, while the round itself is still in bidding. Its buttons close
    // and those of lot 0 stay open, so closing goes by lot and not by phase.
    Play("set auctionLots.1.settled true");
    for (const char* button : {"Bid", "Entrust", "Inspect"}) {
        EXPECT_TRUE(Screen().Pressable(fmt::format("Lot0/Actions/{}", button)));
        EXPECT_FALSE(Screen().Pressable(fmt::format("Lot1/Actions/{}", button))) << "a lot sold is closed";
    }
}

TEST_F(AuctionScreen, ASettledRoundClosesItsLotsAndShowsWhatItCameTo) {
    Open(1);
    EXPECT_FALSE(Screen().Shown("Result")) << "no round has been settled yet";
    // The whole bidding phase passes while the player is away, so the lots are settled on return
    // without a bid from the player.
    Play("away 1510 \n enter \n wait 1.5");
    EXPECT_THAT(Screen().TextOf("Summary"), HasSubstr(" 轮 · 结算期   距阶段结束 "));
    for (int card = 0; card < 3; ++card) {
        const std::string lot = fmt::format("Lot{}", card);
        EXPECT_EQ(Screen().LabelOf(lot + "/Actions/Bid"), "封槌");
        EXPECT_EQ(Screen().LabelOf(lot + "/Actions/Entrust"), "结果");
        EXPECT_EQ(Screen().TextOf(lot + "/Cost"), "本轮已经封槌");
        EXPECT_FALSE(Screen().Pressable(lot + "/Actions/Bid"));
        const auto* state = AuctionService::LotState(Game::State(), card);
        // Stops here if the slot is empty, since the next line reads through the pointer.
        ASSERT_TRUE(state && state->settled);
        // The lot's own settlement text has to be the last line of its card.
        EXPECT_THAT(Screen().ReadOf(lot + "/Info"), testing::EndsWith("\n" + state->settlement));
    }
    EXPECT_TRUE(Screen().Shown("Result"));
    EXPECT_EQ(Screen().TextOf("Result"), Game::State().auctionResult);
    Play("expect auctionLots.2.settled true");
}

TEST_F(AuctionScreen, ABidNamesItsPriceAndTheEntrustedCeiling) {
    Open(1);
    Play("away 310 \n enter");
    // Read after the time away, because bids may have changed meanwhile and the card shows the
    // current one.
    const auto* lot = AuctionService::LotState(Game::State(), 0);
    const auto* definition = AuctionService::Definition(Game::Configs(), *lot);
    const int64_t increment = AuctionService::ScaledIncrement(Game::State(), *definition);
    const int cap = AuctionService::RecommendedBidCap(Game::State(), Game::Configs(), *definition, *lot);
    // The 500 stones held are in red, the colour for too few, so the next bid must cost more than
    // that. The entrusted figure is the current bid plus five increments.
    EXPECT_EQ(Screen().TextOf("Lot0/Cost"),
              fmt::format("灵石（<color=#a32d2d>500</color>/{}）   托管约 {}   建议止价 {}",
                          lot->currentBid + increment, lot->currentBid + increment * 5, cap));
    Play("expect auctionLots.0.settled false");
}

}  // namespace
