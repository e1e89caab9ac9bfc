/*
 * Checks what pills do when taken, fed to a beast or brewed. One configurable pill, stocked a
 * hundredfold, is shaped by the tests into a cultivation, permanent, recovery or beast pill; a use
 * passes the limits of its kind, and on success takes from the stock and changes the state. The
 * limits renew differently: potency returns with a new realm, the permanent quota grows with it,
 * and the recovery cap resets by the day. Brewing turns herbs into the same stock.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "base/text.h"
#include "growth/rules/alchemy_service.h"
#include "growth/rules/pill_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace PillService;
using AlchemyService::BatchBrew;
using AlchemyService::Brew;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class PillTest : public testing::Test {
protected:
    PillTest() {
        pill.id = "pill";
        pill.name = "丹";
        Add(state, pill.id, 100);
    }

    void MakeIt(const char* category, const char* effect, int value) {
        pill.category = category;
        pill.effect = effect;
        pill.effectValue = value;
    }

    TestHost host;
    GameState state = NewState();
    PillConfig pill;
};

TEST_F(PillTest, PotencyFadesWithinARealmAndReturnsWithTheNext) {
    pill.cultivation = 200;
    std::vector<int64_t> gains;
    for (int i = 0; i < 10; ++i) {
        const Outcome outcome = Use(state, pill);
        gains.push_back(std::exchange(state.cultivation, 0));
        if (i != 3) continue;
        EXPECT_EQ(outcome.message, "服用「<color=#338C4C>丹</color>」：修为 +170（药性 85%）");
    }
    // The first three work in full, then potency falls by 15 points a pill, from 85% to 25%, and
    // stays at 10%: 200 gives 170 down to 50, then 20.
    EXPECT_THAT(gains, ElementsAre(200, 200, 200, 170, 140, 110, 80, 50, 20, 20));
    EXPECT_EQ(Amount(state, pill.id), 90);
    // A tenth of 5 is below one, but the pill still yields 1.
    pill.cultivation = 5;
    EXPECT_EQ(ActualCultivation(state, pill), 1);

    state.realmIndex = 1;
    EXPECT_THAT(Use(state, pill).message, EndsWith("修为 +5"));
    EXPECT_EQ(UsageCount(state, pill.id), 1);
}

TEST_F(PillTest, PermanentPillsHaveAQuotaThatGrowsWithTheRealm) {
    MakeIt("permanent", "insight", 1);
    pill.realmLimit = 2;
    EXPECT_THAT(Use(state, pill).message, EndsWith("悟性 +1"));
    state.realmIndex = 1;
    // Two a realm make four by realm 1, less the one already taken. Insight then ends at 5 + 4 =
    // 9, under its own cap, so the quota is what stops the loop.
    EXPECT_EQ(RemainingPermanentUses(state, pill), 3);
    while (Use(state, pill)) continue;
    EXPECT_EQ(state.insight, 9);
    EXPECT_REFUSED(state, Use(state, pill), "累计服用已达当前境界上限 4/4，突破大境界后新增 2 枚额度");
}

TEST_F(PillTest, PermanentPillsStopAtTheAttributesCap) {
    MakeIt("permanent", "meridian", 2);
    pill.realmLimit = 9;
    // The attribute leaves less room than the quota of 9: from 1 to 4 takes two pills, and the
    // second adds just 1.
    EXPECT_EQ(RemainingPermanentUses(state, pill), 2);
    while (Use(state, pill)) continue;
    EXPECT_EQ(std::tuple(state.meridian, state.maxStamina), std::tuple(4, 25));
    EXPECT_REFUSED(state, Use(state, pill), "经脉已达当前境界上限，突破境界后可继续贯通");
    pill.effect = "soul";
    state.soul = 8;
    EXPECT_REFUSED(state, Use(state, pill), "该永久属性已达当前境界上限，突破境界后可继续服用");
}

TEST_F(PillTest, RecoveryPillsAreNotWastedAndHaveADailyCap) {
    MakeIt("recovery", "stamina", 10);
    pill.dailyCap = 2;
    EXPECT_REFUSED(state, Use(state, pill), "真元已经圆满，无需服用恢复丹");
    state.stamina = 23;
    EXPECT_THAT(Use(state, pill).message, EndsWith("真元 +1"));
    pill.effect = "full_stamina";
    state.stamina = 4;
    EXPECT_THAT(Use(state, pill).message, EndsWith("真元 +20"));

    state.stamina = 0;
    EXPECT_REFUSED(state, Use(state, pill), "今日服用已达上限 2/2，明日重置");
    host.Advance(Days(1));
    EXPECT_TRUE(Use(state, pill));
    EXPECT_EQ(DetailDescription(state, pill),
              "真元恢复至上限\n恢复丹 · 真元已满时不会消耗\n每日限服 2 枚，今日已服 1/2，明日重置");
}

TEST_F(PillTest, TheStockNeitherWrapsNorGoesBelowNothing) {
    Add(state, pill.id, kIntMax);
    EXPECT_EQ(Amount(state, pill.id), kIntMax);
    Remove(state, pill.id, kIntMax);
    EXPECT_REFUSED(state, Use(state, pill), "「<color=#338C4C>丹</color>」库存不足");
}

TEST_F(PillTest, EveryShippedPillGivesWhatItsTextPromises) {
    // The order of the rows must match the order in which EffectDescription lists effects, as the
    // gains are joined and compared as one string.
    const std::pair<const char*, int GameState::*> labels[] = {
        {"道心", &GameState::daoHeart}, {"悟性", &GameState::insight}, {"肉身", &GameState::body},
        {"神魂", &GameState::soul},     {"气运", &GameState::luck},    {"经脉", &GameState::meridian},
        {"真元", &GameState::stamina}};
    // From 0 of 1000, a gain of exactly 1000 marks a pill that fills stamina up, apart from those
    // with a fixed amount.
    state.stamina = 0;
    state.maxStamina = 1000;
    const auto configs = GameConfigs::Load();
    for (const auto& shipped : configs.Pills) {
        if (IsBeastFeed(shipped)) continue;
        GameState after = state;
        Add(after, shipped.id, 1);
        ASSERT_TRUE(Use(after, shipped)) << shipped.id;

        std::vector<std::string> gains;
        if (after.cultivation > 0) gains.push_back(fmt::format("基础修为 +{}", after.cultivation));
        for (const auto& [label, field] : labels) {
            const int gain = after.*field - state.*field;
            if (gain > 0)
                gains.push_back(gain == state.maxStamina ? "真元恢复至上限" : fmt::format("{} +{}", label, gain));
        }
        EXPECT_EQ(EffectDescription(shipped), Join(gains, "、"));
    }
}

TEST_F(PillTest, ABeastEatsOnlyUpToItsNextLevel) {
    pill.id = kBeastPillId;
    MakeIt("beast", "beast", 2);
    GameConfigs configs;
    configs.Pills = {pill};
    configs.Fellows = {{.id = "fox", .name = "狐", .type = "灵兽"}, {.id = "monk", .name = "僧", .type = "同行"}};
    state.fellows = {{"fox", true}, {"monk", true}};
    auto& fox = state.fellows[0];
    // The first level takes 155: two pills bring 152 to 156, and the 1 left over plus 6 from the
    // next three makes 7/190.
    fox.exp = 152;
    Add(state, pill.id, 4);

    EXPECT_REFUSED(state, Use(state, pill), "请在灵兽详情中选择目标喂养");
    EXPECT_REFUSED(state, FeedBeastAll(state, configs, state.fellows[1]), "饲灵丸只能喂养灵兽类契灵");
    EXPECT_EQ(FeedBeastAll(state, configs, fox).message, "一键喂养「狐」消耗饲灵丸 2 个，经验 +4，等级提升至 2");
    EXPECT_EQ(FeedBeastAll(state, configs, fox).message, "一键喂养「狐」消耗饲灵丸 3 个，经验 +6，当前 7/190");
    EXPECT_REFUSED(state, FeedBeastAll(state, configs, fox), "饲灵丸不足，请先在丹室炼制");

    state.beastExp = 200;
    EXPECT_EQ(MigrateLegacyBeastExperience(state, fox), "旧版灵兽经验已转入当前灵兽：经验 +200，提升 1 级");
    // The first call emptied the old pool, so nothing is moved twice.
    EXPECT_EQ(MigrateLegacyBeastExperience(state, fox), "");
}

TEST_F(PillTest, ABatchBrewsUpToTenFurnaces) {
    pill.herbCost = 3;
    state.furnaceLevel = 4;
    state.herbs = 55;
    EXPECT_EQ(BatchBrew(state, pill).message, "批量炼制完成：10炉，获得「<color=#338C4C>丹</color>」×20");
    EXPECT_TRUE(Brew(state, pill));
    EXPECT_THAT(BatchBrew(state, pill).message, HasSubstr("7炉"));
    // At 3 herbs each, 10 + 1 + 7 furnaces leave 55 - 54 = 1. A furnace gives 2 pills here, so the
    // stock is 100 + 36 = 136, and the daily progress counts the 18 furnaces.
    EXPECT_EQ(std::tuple(state.herbs, Amount(state, pill.id), state.dailyGrowthProgress), std::tuple(1, 136, 18));
    EXPECT_REFUSED(state, Brew(state, pill), "材料不足：需要灵草 3");
    EXPECT_REFUSED(state, BatchBrew(state, pill), "灵草不足，无法批量炼制");
}

TEST_F(PillTest, OnlyThePillRoomAsksForMastery) {
    pill.unlockDay = 8;
    state.furnaceLevel = 5;
    state.realmIndex = 2;
    EXPECT_REFUSED(state, Brew(state, pill), "丹方尚未参悟，需要丹道造诣 8");
    EXPECT_REFUSED(state, BatchBrew(state, pill), "丹方尚未参悟");
    EXPECT_REFUSED(state, AlchemyService::Use(state, pill), "尚未掌握此丹方");
    // PillService::Use takes the same pill without asking for the mastery in unlockDay.
    EXPECT_THAT(Use(state, pill).message, EndsWith("药力已生效"));
}

}  // namespace
