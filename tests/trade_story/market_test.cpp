/*
 * Checks the market rules on a small hand-made catalogue and ends with a sweep over the shipped
 * tables. The shelf and its prices are computed from the date, the refresh count and the configs,
 * and a purchase names a slot on that shelf, not an index in the catalogue. Most cases therefore
 * edit configs or state first and then read Shelf or call Buy, Refresh or the bounty functions.
 * Refusals go through Refuses, which is handed the state, the action and the expected message.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "modes/trade_story/rules/market_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace MarketService;
using testing::ElementsAre;

// Builds an offer at a base price of 100, so a rolled price reads directly as a percentage. No
// shop is set, and such offers land on the normal shelf.
MarketOfferConfig Offer(std::string id, std::string reward = "herb:1") {
    return {.id = id, .name = id, .reward = std::move(reward), .price = 100};
}

class Market : public testing::Test {
protected:
    Market() {
        // The exact shelves and prices expected below hold for this date only, and it also appears
        // in the bounty's encounter id.
        state.marketDate = "2026-01-05";
        // Later cases change these offers by index: 0 herb_bundle, 1 ore, 2 qi_pill_jar, 3 sword,
        // 4 lamp_oil.
        for (const char* id : {"herb_bundle", "ore", "qi_pill_jar", "sword", "lamp_oil"})
            configs.MarketOffers.push_back(Offer(id));
    }

    std::vector<std::string> Shelf() const {
        std::vector<std::string> shelf;
        for (const auto* offer : Offers(state, configs, kNormalShop)) {
            shelf.push_back(fmt::format("{} {}", offer->id, Price(state, configs, *offer)));
        }
        return shelf;
    }

    // Slot 0 is tried each time, so a case has to arrange for the offer it means to come first on
    // that shelf.
    testing::AssertionResult CannotBuy(std::string_view shop, std::string_view message) {
        return Refuses(
            state, [&] { return Buy(state, configs, shop, 0); }, message);
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};

TEST_F(Market, ARefreshChangesGoodsAndPricesAndGrowsDearer) {
    EXPECT_THAT(Shelf(), ElementsAre("herb_bundle 91", "sword 98", "ore 98", "qi_pill_jar 107", "lamp_oil 106"));
    EXPECT_EQ(Refresh(state, configs).message, "坊市货架已经换新，灵石 -100");
    EXPECT_THAT(Shelf(), ElementsAre("herb_bundle 107", "sword 103", "ore 93", "lamp_oil 100", "qi_pill_jar 104"));

    const auto refresh = [&] { return Refresh(state, configs); };
    // The second refresh costs 200: 500 - 100 - 200 leaves the 200 named in the next refusal,
    // while the third would cost 300.
    EXPECT_TRUE(refresh());
    EXPECT_TRUE(Refuses(state, refresh, "刷新需要灵石 300，当前持有 200"));
    // Costs stop growing in steps of 100 before this point, since the 500th refresh takes 10000.
    // Starting from 20000 leaves enough stones that only the daily limit can refuse the next one.
    state.marketRefreshCount = 499;
    state.spiritStones = 20000;
    EXPECT_EQ(refresh().message, "坊市货架已经换新，灵石 -10000");
    EXPECT_TRUE(Refuses(state, refresh, "今日百宝阁刷新次数已达上限（500次）"));
}

TEST_F(Market, TheShelfGuaranteesJadeAndTokensAndDropsWhatIsOutgrown) {
    configs.MarketSettings.normalSlots = 3;
    configs.MarketOffers[2].reward = "jade:1";
    configs.MarketOffers[4].reward = "token:1";
    // With three slots the plain order would have been herb_bundle, sword, ore. The jade and token
    // offers, fourth and fifth before, now push out sword and ore, and prices stay as they were.
    EXPECT_THAT(Shelf(), ElementsAre("lamp_oil 106", "qi_pill_jar 107", "herb_bundle 91"));

    // There are more slots than offers, so an offer missing from the shelf was filtered out and
    // not merely crowded out. herb_bundle needs a higher realm and ore has an appearance rate of
    // 0.
    configs.MarketSettings.normalSlots = 6;
    configs.Items = {{.id = "eq_twig", .type = "weapon", .tier = 1}};
    configs.MarketOffers[0].unlockRealm = 1;
    configs.MarketOffers[1].appearanceRate = 0;
    configs.MarketOffers[3].itemId = "eq_twig";
    state.arrayLevel = 4;
    EXPECT_THAT(Shelf(), ElementsAre("sword 98", "qi_pill_jar 107", "lamp_oil 106"));
    // One more array level makes the tier 1 weapon outgrown, so sword leaves the shelf while the
    // other two keep their prices.
    state.arrayLevel = 5;
    EXPECT_THAT(Shelf(), ElementsAre("qi_pill_jar 107", "lamp_oil 106"));
}

TEST_F(Market, ABatchFollowsThePriceOfItsBasis) {
    // The basis is priced first and then multiplied: ore stands at 98, so ten cost 980 and the
    // batch's own price of 7 is ignored. If the basis is not found, as below, that 7 is charged
    // without the multiplier.
    EXPECT_EQ(Price(state, configs, {.baseOfferId = "ore", .price = 7, .batchPriceMultiplier = 10}), 980);
    EXPECT_EQ(Price(state, configs, {.baseOfferId = "nothing", .price = 7, .batchPriceMultiplier = 10}), 7);
}

TEST_F(Market, ARefreshRestocksButKeepsDailyLimitsAndTheGhostShelf) {
    configs.MarketOffers[0].dailyLimit = 2;
    configs.MarketOffers.push_back(
        {.id = "mask", .shop = "ghost", .name = "面具", .reward = "jade:1", .currency = "clue", .price = 100});
    state.spiritStones = 1000;
    EXPECT_TRUE(CannotBuy(kGhostShop, "达到筑基境后，鬼市才会向你显露"));
    state.realmIndex = 2;
    EXPECT_TRUE(CannotBuy(kGhostShop, "尘缘线索不足，需要 99，当前持有 0"));
    state.storyClues = 200;
    EXPECT_EQ(Buy(state, configs, kGhostShop, 0).message, "购得「面具」×1，尘缘线索 -99");

    // herb_bundle is in slot 0 both before and after the refresh, so the two purchases, at 91 and
    // 107, count towards the same daily limit.
    EXPECT_TRUE(Buy(state, configs, kNormalShop, 0));
    EXPECT_TRUE(CannotBuy(kNormalShop, "这件商品本轮已经售罄"));
    Refresh(state, configs);
    EXPECT_TRUE(Buy(state, configs, kNormalShop, 0));
    // The offer is now both sold out for the round and at its daily limit, and the daily limit is
    // the reason given.
    EXPECT_TRUE(CannotBuy(kNormalShop, "「herb_bundle」今日购买次数已达上限 2 次"));
    EXPECT_TRUE(CannotBuy(kGhostShop, "这件商品本轮已经售罄"));
    EXPECT_EQ(std::tuple(state.spiritStones, state.storyClues, state.herbs),
              std::tuple(1000 - 91 - 100 - 107, 101, 10));
}

TEST_F(Market, GoodsThatCannotBeHandedOverTakeNothing) {
    configs.Items = {{.id = "eq_twig"}};
    configs.Pills = {{.id = "pill_full"}};
    // These full counters make otherwise valid goods impossible to hand over: herbs for the
    // combined reward, worldProgress for the numbered item and the stack for the pill.
    state.herbs = kIntMax;
    state.worldProgress = kIntMax;
    state.inventory.emplace_back("pill_full", kIntMax);
    const std::pair<MarketOfferConfig, std::string> cases[] = {
        {{.id = "x", .reward = "ore:1", .currency = "shells", .price = 1}, "商品数据无效"},
        {{.id = "x", .reward = "ore:1", .price = 1, .amount = 100001}, "商品数量超出安全范围"},
        {{.id = "x", .itemId = "eq_twig", .reward = "ore:1", .price = 1}, "商品奖励配置冲突"},
        {Offer("x", "insight:1"), "商品奖励配置无效"},
        {{.id = "x", .itemId = "nothing", .price = 1}, "商品道具不存在"},
        {Offer("x", "ore:1|herb:1"), "奖励数量超出存档安全范围"},
        {{.id = "x", .itemId = "eq_twig", .price = 1}, "道具编号已达上限"},
        {{.id = "x", .itemId = "pill_full", .price = 1}, "道具库存已达上限"},
    };
    for (const auto& [offer, reason] : cases) {
        // Being the only offer in the catalogue puts the case in slot 0, where CannotBuy looks.
        configs.MarketOffers = {offer};
        EXPECT_TRUE(CannotBuy(kNormalShop, reason + "，本次未扣除资源"));
    }
}

TEST_F(Market, ABountyStaysOpenUntilItIsWonAndThenPaysOnce) {
    configs.MarketBounties = {
        {.title = "缉凶", .difficulty = "首领", .powerPercent = 150, .staminaCost = 10, .stoneBase = 100}};
    configs.Regions = {{.id = "r0"}};
    const auto start = [&] { return StartBounty(state, configs, 0); };
    EXPECT_TRUE(Refuses(state, start, "悬赏目标暂未现身"));

    configs.Encounters = {{.name = "狐", .day = 1}, {.name = "蛇", .day = 1, .power = 200}};
    const EncounterConfig target = *BuildBountyEncounter(state, configs, 0);
    // The snake's power of 200 is raised by powerPercent 150 to 300.
    EXPECT_EQ(std::tuple(target.id, target.power, target.hp, target.isBoss),
              std::tuple("market_20260105_0", 300, 1, 1));
    EXPECT_EQ(start().message, "已接下「缉凶 · 蛇」，追缉消耗真元 10。");
    // Accepting a bounty does not close it, so a lost hunt can be tried again as long as stamina
    // lasts. Each start costs 10.
    EXPECT_TRUE(start());
    EXPECT_TRUE(Refuses(state, start, "真元不足，追缉需要 10 点真元"));

    // The region index now points past the single configured region, and settling still has to
    // pay.
    state.currentRegion = 5;
    const auto settle = [&] { return SettleBountyVictory(state, configs, 0); };
    EXPECT_EQ(settle().message, "悬赏完成：灵石+190、灵草+1、玄铁+1");
    EXPECT_TRUE(Refuses(state, settle, "这份悬赏今日已经完成"));
    EXPECT_TRUE(Refuses(state, start, "这份悬赏今日已经完成"));
}

TEST(ShippedMarket, TheShelvesChangeFromDayToDayAndEveryOfferCanBeSold) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    for (const MarketOfferConfig& offer : configs.MarketOffers) EXPECT_TRUE(IsSafeOffer(offer, configs)) << offer.id;

    GameState state = NewState();
    state.realmIndex = 2;
    for (const std::string_view shop : {kNormalShop, kGhostShop}) {
        // Sets of offer pointers ignore order and price, so two days count as different only if
        // their goods differ. The pointers stay valid because configs is not changed after
        // loading.
        std::set<std::set<const MarketOfferConfig*>> shelves;
        for (int day = 0; day < 30; ++day) {
            state.marketDate = DateKey(TestHost::kDefaultUtc + Days(day));
            const auto shelf = Offers(state, configs, shop);
            EXPECT_EQ(Count(shelf), VisibleSlotCount(configs, shop));
            shelves.emplace(shelf.begin(), shelf.end());
        }
        // Days with the same goods collapse into one entry, so thirty days need at least 20
        // distinct normal shelves and 8 ghost ones.
        EXPECT_GE(Count(shelves), shop == kNormalShop ? 20 : 8) << shop;
    }
}

}  // namespace
