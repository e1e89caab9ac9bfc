/*
 * Tests the auction rules at exact seconds of a cycle, then the books over a long run, then the
 * shipped lots. A cycle lasts 1800 seconds: lots are on show until 300, bids are taken until 1500,
 * and settlement follows. Advance brings the state up to a given time by drawing lots, letting
 * rivals bid and settling, so the tests call it with rising times and place bids in between. A bid
 * moves stones into the lot's escrow, and settling turns that into goods, a refund or both.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "core/time/game_clock.h"
#include "modes/trade_story/rules/auction_service.h"
#include "support/refusal.h"
#include "support/run_length.h"
#include "support/running_game.h"

namespace {

using namespace AuctionService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Seconds into the even cycle 981992.
constexpr Ticks Second(int seconds) { return TestHost::kDefaultUtc + Seconds(seconds); }

class Auction : public testing::Test {
protected:
    Auction() {
        configs.Realms[1].name = "炼气";
        configs.AuctionLots = {{.id = "herb_crate", .reward = "herb:10", .referenceValue = 1000, .unlockRealm = 1}};
        state.realmIndex = 1;
    }

    // Throws until the first Advance or Bid has drawn the lots.
    const AuctionLotState& Lot() const { return state.auctionLots.at(0); }

    // Advancing first puts the lots and the phase of that second in place, so the refusal comes
    // from the bid alone. The state keeps what Advance did, settlement included.
    testing::AssertionResult CannotBid(int seconds, std::string_view message) {
        Advance(state, configs, Second(seconds));
        return Refuses(
            state, [&] { return Bid(state, configs, 0, false, Second(seconds)); }, message);
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};

TEST_F(Auction, BidsAreTakenOnlyInTheBiddingPhaseOfTheLatestCycle) {
    state.realmIndex = 0;
    EXPECT_TRUE(CannotBid(0, "达到「炼气」境后，四海拍卖行才会接受你的名帖"));
    state.realmIndex = 1;
    EXPECT_TRUE(CannotBid(299, "拍品仍在展示，竞价尚未开始"));
    // One stone short of the opening price of 120. HasAction has to agree with Bid on both sides
    // of that limit.
    state.spiritStones = 119;
    EXPECT_TRUE(CannotBid(300, "托管保证金需要灵石 120，当前持有 119"));
    EXPECT_FALSE(HasAction(state, configs, Second(300)));
    state.spiritStones = 120;
    EXPECT_TRUE(HasAction(state, configs, Second(300)));
    EXPECT_EQ(RemainingText(configs, Second(1490)), "00:10");
    EXPECT_TRUE(CannotBid(1500, "本轮已经封槌，正在结算"));
    EXPECT_EQ(state.auctionResult, "「灵草×10」无人举牌，本轮流拍");
    // Ten minutes before the start is second 1200 of the previous cycle, which would be bidding
    // time. It is refused because the state has already been through a later cycle, so setting the
    // clock back reopens nothing.
    EXPECT_TRUE(CannotBid(-600, "设备时间尚未恢复，拍卖竞价暂时冻结"));
}

TEST_F(Auction, LotsAreDrawnByWeightWithTokensOrJadeLast) {
    configs.AuctionLots = {{.id = "old_sword"},
                           {.id = "herb_crate", .weight = 30},
                           {.id = "qi_pills"},
                           {.id = "jade_box", .reward = "jade:1", .weight = 1},
                           {.id = "fate_tokens", .reward = "token:1", .weight = 1},
                           {.id = "too_high", .unlockRealm = 2, .weight = 9999}};
    const auto lotsAt = [&](int seconds) {
        EXPECT_TRUE(Advance(state, configs, Second(seconds)));
        // A second call at the same time must report no change, so lots are drawn once for each
        // cycle and not again on each call.
        EXPECT_FALSE(Advance(state, configs, Second(seconds)));
        std::vector<std::string> ids;
        for (const AuctionLotState& lot : state.auctionLots) ids.push_back(lot.templateId);
        return ids;
    };
    // The last slot is kept for a special lot whatever the weights: tokens in the even cycle
    // 981992, jade in the odd one after it. Both weigh only 1 against the crate's 30.
    EXPECT_THAT(lotsAt(0), ElementsAre("qi_pills", "herb_crate", "fate_tokens"));
    EXPECT_EQ(state.auctionLots[2].nextNpcBidUtcTicks, Second(334));
    EXPECT_THAT(lotsAt(1800), ElementsAre("herb_crate", "old_sword", "jade_box"));
}

TEST_F(Auction, AnEntrustedCeilingAnswersRivalsUntilItIsPassed) {
    configs.AuctionNpcs = {{.id = "npc_a", .name = "阿甲", .title = "散修"}};
    EXPECT_EQ(Bid(state, configs, 0, true, Second(300)).message, "托管成功：当前价 120，最高自动跟价至 200");
    EXPECT_TRUE(CannotBid(311, "你目前已经领先，无需主动抬高成交价"));
    // The whole ceiling of 200 is held at once, not just the current price of 120, so 300 of 500
    // stones remain.
    EXPECT_EQ(state.spiritStones, 300);

    Advance(state, configs, Second(388));
    EXPECT_EQ(state.auctionFeed, "散修「阿甲」报出 180，你的托管随即以 200 压回一手。");
    // One second later the rival bids 220, which is above the ceiling, so the player drops out and
    // the 200 held come back: 300 becomes 500.
    Advance(state, configs, Second(389));
    EXPECT_EQ(std::tuple(Lot().highestBidder, Lot().currentBid, state.spiritStones), std::tuple("阿甲", 220, 500));
}

// The first press holds 200. The second would raise the ceiling to 300, above the advised 240, so
// it only warns and takes nothing. The third confirms it, and the new deposit replaces the old
// one: 500 - 300 = 200. Raising the ceiling leaves the price at 120, so settlement returns 180 and
// 380 remain.
TEST_F(Auction, TheWinnerPaysOnlyTheFinalPriceEvenAfterAnAbsence) {
    configs.AuctionLots[0].referenceValue = 200;
    const auto entrust = [&] { return Bid(state, configs, 0, true, Second(400)).message; };
    entrust();
    EXPECT_THAT(entrust(), StartsWith("本次出价 300 已超过建议止价 240"));
    EXPECT_EQ(state.spiritStones, 300);
    EXPECT_EQ(entrust(), "托管成功：当前价 120，最高自动跟价至 300");
    EXPECT_EQ(state.spiritStones, 200);

    Advance(state, configs, Second(0) + Days(30));
    EXPECT_EQ(state.auctionResult, "你以 120 灵石拍得「灵草×10」，退回未使用保证金 180。已计入纳戒材料栏：灵草+10");
    EXPECT_EQ(std::tuple(state.spiritStones, state.herbs, state.auctionWins), std::tuple(380, 18, 1));
}

// The drawn lot still carries the old id, which no table row matches any more. Settlement then
// gives back the full deposit and counts no win.
TEST_F(Auction, ALotThatLeftTheTableIsRefunded) {
    Bid(state, configs, 0, true, Second(400));
    configs.AuctionLots[0].id = "renamed";
    Advance(state, configs, Second(1500));
    EXPECT_EQ(std::tuple(state.spiritStones, state.auctionWins), std::tuple(500, 0));
}

TEST_F(Auction, ABargainIsRevealedForAClueAndImprovesItsGoods) {
    configs.Items = {{.id = "eq_old", .name = "锈剑", .type = "weapon", .tier = 1}};
    configs.AuctionLots = {{.id = "old_sword",
                            .itemId = "eq_old",
                            .appraisalText = "锈下有纹。",
                            .referenceValue = 1000,
                            .unlockRealm = 1,
                            .bargainChance = 100}};
    const auto inspect = [&] { return Inspect(state, configs, 0, Second(0)).message; };
    EXPECT_EQ(inspect(), "观气鉴宝需要尘缘线索 1，当前持有 0");
    // Of the two clues the first look spends one. The second only repeats the finding and must
    // cost nothing, so one is left.
    state.storyClues = 2;
    EXPECT_THAT(inspect(), StartsWith("发现捡漏：锈下有纹。"));
    EXPECT_THAT(inspect(), StartsWith("你已确认："));
    EXPECT_EQ(state.storyClues, 1);
    EXPECT_EQ(RecommendedBidCap(state, configs, configs.AuctionLots[0], Lot()), 900);

    Bid(state, configs, 0, false, Second(400));
    Advance(state, configs, Second(1500));
    EXPECT_THAT(state.auctionResult, HasSubstr("捡漏额外获得灵石 100，装备器纹稀有度提升一阶"));
    // The bid costs 120 and the bargain pays 100 back, which leaves 480.
    EXPECT_EQ(state.spiritStones, 500 - 120 + 100);
    ASSERT_EQ(state.inventory[0].id, "eq_old");
    EXPECT_GE(FindBy(state.equipmentRolls, &EquipmentRollState::instanceId, state.inventory[0].instanceId)->rarity, 2);
}

TEST_F(Auction, AnUndeliveredOldWinIsDeliveredOnce) {
    configs.Pills = {{.id = "pill_rare", .name = "奇丹"}};
    configs.AuctionLots = {{.id = "pills", .itemId = "pill_rare", .amount = 3}};
    // Setting the running cycle keeps Advance from drawing new lots over the one planted here.
    // That lot is won and settled but was never handed over; the next call, a second later, must
    // find nothing left to do.
    state.auctionCycle = CycleIndex(configs, Second(0));
    state.auctionLots = {{.templateId = "pills", .highestIsPlayer = true, .settled = true}};
    EXPECT_TRUE(Advance(state, configs, Second(1600)));
    EXPECT_FALSE(Advance(state, configs, Second(1601)));
    EXPECT_EQ(std::tuple(state.inventory[0].id, state.inventory[0].amount), std::tuple("pill_rare", 3));
    EXPECT_EQ(state.auctionResult, "已核对旧成交记录，「奇丹」现已置于纳戒丹药栏第一页。");
}

TEST_F(Auction, PricesRiseWithTheRealmAndNeverUndercutTheMarket) {
    const AuctionLotConfig& lot = configs.AuctionLots[0];
    state.realmIndex = 3;
    EXPECT_EQ(StartingPrice(state, configs, lot), 106);
    EXPECT_EQ(NpcMaximumBid(state, configs, lot, {.budgetPercent = 100}, false), 1091);
    // Twice the budget does not mean twice the limit: it rises from 1091 to 1484, by about a
    // third.
    EXPECT_EQ(NpcMaximumBid(state, configs, lot, {.budgetPercent = 200}, false), 1484);
    EXPECT_EQ(NpcMaximumBid(state, configs, lot, {.id = "npc_gu", .budgetPercent = 100}, true), 810);

    configs.MarketOffers = {{.reward = "herb:3", .price = 100}, {.shop = "ghost", .reward = "herb:10", .price = 1}};
    // Three herbs for 100 make 333.3 for ten, and the floor lies about a tenth above that. The
    // ghost shop's ten herbs for 1 do not pull it down.
    EXPECT_EQ(MarketComparableFloor(configs, lot), 367);
    // This offer is dearer for each herb, 100 against 33.3, and it is the one that counts: both
    // the opening price and the reference value end up above its 1000.
    configs.MarketOffers.push_back({.reward = "herb:10", .price = 1000});
    EXPECT_EQ(StartingPrice(state, configs, lot), 1320);
    EXPECT_EQ(ReferenceValue(state, configs, lot), 1595);
}

/// Follows the stones of a player who only ever bids, on lots that each hold one ore.
class EscrowLedger {
public:
    explicit EscrowLedger(const GameState& state) : stones(state.spiritStones), ore(state.ore) {}

    /// Books what the running cycle's result announces, if its hammer falls by `utc`. It is read from a copy, since a
    /// player who returns late may find a later cycle's result in its place.
    void BookUntil(Ticks utc, GameState state, const GameConfigs& configs) {
        Advance(state, configs, std::min(utc, BiddingEndUtc(configs, state.auctionCycle)));
        // A result stays in the state until another replaces it, so only a higher win count shows
        // that it is new. Without this test the same purchase would be booked twice.
        if (state.auctionWins > wins) BookPurchases(state.auctionResult);
    }

    // Stones in hand plus stones in escrow must equal the opening sum less the prices paid. Each
    // win must also have brought exactly one ore, so a lot delivered twice or not at all shows up
    // here.
    void Check(const GameState& state) const {
        int64_t escrow = 0;
        for (const AuctionLotState& lot : state.auctionLots) escrow += lot.playerEscrow;
        ASSERT_EQ(state.auctionWins, wins);
        ASSERT_EQ(state.ore, ore + wins);
        ASSERT_EQ(state.spiritStones + escrow, stones);
    }

private:
    void BookPurchases(std::string_view result) {
        for (const std::string& line : Split(result, "\n")) {
            if (!line.starts_with("你以 ")) continue;
            // The price is the second word: "你以 120 灵石拍得…" gives 120. A result may hold several
            // lots, one to a line, and lines with another opening are passed over.
            stones -= ParseInt(Split(line, " ")[1]).value();
            ++wins;
        }
    }

    int64_t stones;
    int ore;
    int wins = 0;
};

TEST(AuctionEscrow, EveryStoneComesBackOrBuysItsLotOnce) {
    GameConfigs configs = SmallConfigs();
    configs.MarketSettings.auctionUnlockRealm = 0;
    configs.AuctionNpcs = {{.id = "npc_bold", .budgetPercent = 130, .aggression = 90},
                           {.id = "npc_shy", .budgetPercent = 80}};
    for (const int value : {150, 250, 400, 900}) {
        configs.AuctionLots.push_back({.id = fmt::format("ore_{}", value), .reward = "ore:1", .referenceValue = value});
    }
    RunningGame game(configs);
    game.Root().Change([](GameState& state) { state.spiritStones = 1'000'000; });
    EscrowLedger ledger(game.State());
    SeededRandom random(5);

    const Ticks end = game.host.utc + Days(RunLength(2, 30));
    while (game.host.utc < end) {
        // One step in ten lasts up to 299 minutes and can skip several cycles; the others stay
        // under five minutes and fall within or just across a phase.
        const Ticks span = random.Next(10) == 0 ? Minutes(random.Next(300)) : Seconds(random.Next(300));
        // Must come before the clock moves, while the state still holds the running cycle's lots.
        ledger.BookUntil(game.host.utc + span, game.State(), configs);
        if (random.Next(4) == 0) {
            // Stopping before the clock moves makes the time pass while the game is closed, so
            // settlement has to work from the save.
            game.Kill();
            game.host.Advance(span);
            ASSERT_TRUE(game.Start());
        } else {
            game.host.Advance(span);
        }
        game.Root().Change([&](GameState& state) {
            const int slot = random.Next(3);
            const bool entrusted = random.Next(2) == 0;
            // The second press confirms a bid that the first one only warned about.
            for (int press = 0; press < 2; ++press) Bid(state, configs, slot, entrusted, GameClock::CurrentUtc());
        });
        ASSERT_NO_FATAL_FAILURE(ledger.Check(game.State()));
    }
    // Guards against a run that keeps perfect books because it hardly bought anything.
    EXPECT_GT(game.State().auctionWins, 10);
}

TEST(ShippedAuction, TheLotsChangeFromDayToDayInEveryRealm) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    for (int realm = 0; realm < Count(configs.Realms); ++realm) {
        GameState state = NewState();
        state.realmIndex = realm;
        std::set<std::set<std::string>> sales;
        for (int day = 0; day < 30; ++day) {
            // A day is 48 cycles, so the cycle number stays even throughout and the variety has to
            // come from the draw itself.
            Advance(state, configs, Second(0) + Days(day));
            std::set<std::string> lots;
            for (const AuctionLotState& lot : state.auctionLots) lots.insert(lot.templateId);
            // A set drops repeats, so this also shows that no lot appears twice in one sale.
            EXPECT_EQ(Count(lots), configs.MarketSettings.auctionSlots);
            sales.insert(lots);
        }
        EXPECT_GE(Count(sales), 8) << "realm " << realm;
    }
}

}  // namespace
