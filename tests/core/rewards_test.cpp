/*
 * Tests the texts that grant things or set conditions: reward expressions, cost labels, event
 * conditions, reward packs and redeem codes. Most tests share a fixture with a fresh state and a
 * small set of codes, apply a text to that state, then compare both the player's message and the
 * amounts held. Steps within a test build on each other, since the state is carried along. The
 * last three tests run damaged texts from Mutator through the same services and check rules that
 * must hold for any input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rewards/event_rule_service.h"
#include "core/rewards/redeem_code_service.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/rewards/reward_utility.h"
#include "core/save/state_json.h"
#include "mutator.h"
#include "support/log_capture.h"
#include "support/run_length.h"
#include "support/running_game.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

struct Rewards : testing::Test {
    Rewards() {
        // GIFT belongs to a group and works as a batch: GIFT-A7K2 matches it by its prefix.
        // Gift-VIP is a code of its own and must win over that batch, although it begins the same
        // way and stands later in the list. OLD is switched off, and BROKEN has an amount that
        // validation refuses.
        configs.RedeemCodes = {
            {.code = "GIFT", .reward = "stone:10", .group = "spring"},
            {.code = "Gift-VIP", .reward = "herb:2"},
            {.code = "OLD", .reward = "stone:1", .enabled = 0},
            {.code = "BROKEN", .reward = "stone:0"},
        };
    }

    std::string Redeem(std::string_view code) { return RedeemCodeService::TryRedeem(state, configs, code).message; }

    // Declared first, so that the host exists before the state is made and outlives it.
    TestHost host;
    GameState state = NewState();
    GameConfigs configs = SmallConfigs();
};

TEST_F(Rewards, ExpressionsAreValidatedDescribedAndApplied) {
    // The reason comes from TryValidate and is empty for a valid expression, the description from
    // Describe and the summary from Apply.
    const struct {
        std::string_view expression, reason, description, summary;
    } cases[] = {
        {"stone:100|stamina:6", "", "灵石 +100、真元 +6", "灵石+100、真元+6"},
        {" ", "奖励表达式为空", "暂无固定奖励", "暂无收获"},
        {"stone:100|stone:50", "同一奖励类型重复配置：stone", "灵石 +100、灵石 +50", "灵石+100、灵石+50"},
        {"Stone:100", "不支持的奖励类型：Stone", "奖励将在玩法结算时确认", ""},
        {" stone :100", "", "奖励将在玩法结算时确认", ""},
        {"stone:1||herb: +2", "奖励段格式错误：", "灵石 +1、灵草 +2", "灵石+1、灵草+2"},
        {"stone:-5", "奖励数量必须为正整数：stone:-5", "灵石 +-5", ""},
        {"ore:2147483648", "奖励数量必须为正整数：ore:2147483648", "奖励将在玩法结算时确认", ""},
    };
    // Describe and Apply also run on expressions that validation refuses. A repeated stone is
    // reported as a duplicate, yet both of its parts are described and paid.
    for (const auto& [expression, reason, description, summary] : cases) {
        const auto valid = RewardUtility::TryValidate(expression);
        EXPECT_EQ(valid.ok, reason.empty());
        EXPECT_EQ(valid.message, reason);
        EXPECT_EQ(RewardUtility::Describe(expression), description);
        EXPECT_EQ(RewardUtility::Apply(state, expression), summary);
    }
}

TEST_F(Rewards, EveryKeyPaysItsOwnResource) {
    // Empty stamina leaves room for the whole reward, which the cap would otherwise cut.
    state.stamina = 0;
    state.realmIndex = 2;
    EXPECT_EQ(RewardUtility::Apply(state,
                                   "cultivation:1|stone:2|stamina:3|herb:4|ore:5|sand:6|token:7|essence:8|jade:9|"
                                   "clue:10|contribution:11|pill:12|meridian:1|heart:1|body:2|soul:3|luck:4"),
              "修为+1、灵石+2、真元+3、灵草+4、玄铁+5、太初灵砂+6、契缘符+7、契灵精魄+8、破境玉+9、"
              "尘缘线索+10、四海声望+11、聚气散+12、经脉+1、道心+1、肉身+2、神魂+3、气运+4");
    // Listed in the order of the expression, so a key that pays into another's field shows up at
    // its position.
    const std::vector<int64_t> held = {state.cultivation,
                                       state.spiritStones,
                                       state.stamina,
                                       state.herbs,
                                       state.ore,
                                       state.artifactSand,
                                       state.fateTokens,
                                       state.companionEssence,
                                       state.breakthroughJade,
                                       state.storyClues,
                                       state.sectContribution,
                                       state.inventory[2].amount,
                                       state.meridian,
                                       state.daoHeart,
                                       state.body,
                                       state.soul,
                                       state.luck};
    // These are totals with the starting amounts included: 500 stones and 2 more make 502.
    EXPECT_THAT(held, ElementsAre(1, 502, 3, 12, 10, 6, 8, 38, 10, 10, 11, 14, 2, 6, 7, 8, 9));
}

TEST_F(Rewards, ScalingRoundsDownAndCapsHold) {
    // Half of 3 stones is 1.5 and pays 1. Half of 1 herb rounds to 0 and is left out of the
    // summary.
    EXPECT_EQ(RewardUtility::ApplyScaled(state, "stone:3|herb:1", 50), "灵石+1");
    // A scale above 100 percent counts as 100, so 3 stones stay 3 and do not become 7.
    EXPECT_EQ(RewardUtility::ApplyScaled(state, "stone:3", 250), "灵石+3");
    // Fills the heart to its cap, and would carry the herbs past the largest int if the sum did
    // not stop there.
    RewardUtility::Apply(state, "heart:9999|herb:2147483647");
    // A full heart gains nothing and is not mentioned. Stamina is named with the 50 granted, while
    // the amount held stops at 24.
    EXPECT_EQ(RewardUtility::Apply(state, "heart:5|stamina:50"), "真元+50");
    EXPECT_EQ(std::pair(state.stamina, state.herbs), std::pair(24, kIntMax));
}

TEST(ResourceCosts, ColourTheOwnedAmount) {
    using namespace ResourceCostFormatter;
    // The arguments are the name, the cost and the amount owned, and the label shows owned before
    // cost. Owning exactly the cost is enough for green, a negative amount shows as 0, and the
    // blank entry adds no line.
    EXPECT_EQ(Many({One("灵石", 25'000, 25'000), " ", One("灵草", 1, -1)}),
              "灵石（<color=#3b6d11>2.5万</color>/2.5万）\n灵草（<color=#a32d2d>0</color>/1）");
}

TEST_F(Rewards, ConditionsGiveTheFirstReason) {
    StoryConfig earlier, later;
    earlier.flagA = "met";
    earlier.choiceA = "旧约";
    later.flagB = " MET ";
    later.choiceB = " 赴约 ";
    // Both stories name the same flag once blanks and case are ignored. The later choice replaces
    // the earlier one, so a missing met is reported as 赴约.
    EventRuleService::ConfigureFlagNames(std::vector{earlier, later});
    state.realmIndex = 2;
    state.flags = {"a", "b"};
    // The second fellow is known but not owned, so a condition on it fails.
    state.fellows = {{"owned", true}, {"shards", false}};
    // Conditions are joined by & and the first that fails gives the reason. The long one passes
    // because empty parts, unknown words and a number that cannot be read are skipped, and because
    // flag A is not the held flag a. The keyword itself may be in capitals.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"realm>=2&& flag:a &!flag:A&fellow:owned&realm>=abc&nonsense", ""},
        {"REALM>=3&flag:met", "境界需达到3"},
        {"wins>=1", "主线首次通关需达到1"},
        {"region>=1", "需推进至更深地域"},
        {"flag:met", "缺少前置命途「赴约」"},
        {"flag:other", "缺少前置命途「一段尚未应验的前因」"},
        {"flag:a&!flag:b", "当前命途与事件冲突"},
        {"fellow:shards", "缺少指定契灵"},
    };
    for (const auto& [expression, reason] : cases) {
        const auto met = EventRuleService::Meets(state, expression);
        EXPECT_EQ(met.ok, reason.empty()) << expression;
        EXPECT_EQ(met.message, reason);
    }
}

TEST_F(Rewards, APackPaysEachPartAndRepeatsTurnIntoShards) {
    configs.Items.push_back({.id = "blade", .name = "青锋"});
    configs.Pills.push_back({.id = "pill_beast", .name = "饲灵丹"});
    configs.Fellows.push_back({.id = "crane", .name = "白鹤"});
    // The second pack repeats the fellow and the skill of the first, and the third has nothing but
    // a description.
    configs.RewardPacks = {
        {.id = "all",
         .rewards = "stone:100",
         .itemId = "blade",
         .fellowId = "crane",
         .skillId = "art",
         .flag = "paid",
         .itemAmount = 2},
        {.id = "again", .itemId = "pill_beast", .fellowId = "crane", .skillId = "art", .itemAmount = 3},
        {.id = "nothing", .description = "一无所获"},
    };
    // One id serves for both arguments, and each call leaves it among the flags, even when no pack
    // has that id.
    const auto apply = [&](std::string_view id) { return EventRuleService::ApplyRewardPack(state, configs, id, id); };
    // The skill has no config here and is shown by its id. The pattern accepts any six characters
    // as the item's colour.
    EXPECT_THAT(apply("all"),
                MatchesRegex("灵石\\+100、获得「<color=#.{6}>青锋</color>」×2、结缘「白鹤」、领悟「art」"));
    // The crane is already owned and turns into one shard, and the skill already learned is not
    // mentioned.
    EXPECT_EQ(apply("again"), "获得「饲灵丹」×3、「白鹤」命魂 +1");
    EXPECT_EQ(apply("nothing"), "一无所获");
    EXPECT_EQ(apply("missing"), "命途发生变化");
    EXPECT_THAT(state.flags, ElementsAre("paid", "all", "again", "nothing", "missing"));
    EXPECT_EQ(state.inventory[3].amount, 4);

    // Capturing starts here, so the list holds no warning from the packs above.
    LogCapture log;
    EventRuleService::AddInventory(state, configs, "ghost", 1);
    EXPECT_THAT(log.warnings, ElementsAre("[道具发放] 已拒绝不存在的道具ID：ghost"));
    EXPECT_EQ(state.inventory.size(), 6u);
}

TEST_F(Rewards, ACodeOrABatchPaysOnce) {
    // The order matters, as each attempt meets the state left by those before it. Blanks around a
    // code and its case are ignored, and a full-width space alone counts as no input.
    const std::pair<std::string_view, std::string_view> attempts[] = {
        {"　", "请输入兑换码"},
        {"old", "兑换码不存在或已失效"},
        {"broken", "兑换码奖励配置异常，请联系客服"},
        {" gift-vip ", "兑换成功：灵草+2"},
        {"GIFT-VIP", "该兑换码已经使用过了"},
        {"GIFT-A7K2", "兑换成功：灵石+10"},
        {"GIFT-B9Q1", "该批次礼包码已使用过，不能重复领取"},
    };
    for (const auto& [code, message] : attempts) EXPECT_EQ(Redeem(code), message);
    // Codes are kept as the config spells them, and a batch under its prefix. That is why
    // GIFT-B9Q1 is refused after GIFT-A7K2.
    EXPECT_THAT(state.redeemedCodes, ElementsAre("Gift-VIP", "GIFT"));
    EXPECT_EQ(state.spiritStones, 510);
}

TEST_F(Rewards, ABatchWithoutACodeMatchesNothing) {
    // Ahead of the real batch, so that a blank prefix would take every code typed.
    configs.RedeemCodes.insert(configs.RedeemCodes.begin(), {{.code = "", .reward = "stone:99", .group = "autumn"},
                                                             {.code = " \t", .reward = "stone:99", .group = "winter"}});
    EXPECT_EQ(Redeem("ANYTHING"), "兑换码不存在或已失效");
    EXPECT_EQ(Redeem("GIFT-A7K2"), "兑换成功：灵石+10");
    EXPECT_THAT(state.redeemedGroups, ElementsAre("spring"));
    // 500 and the 10 of the real batch, with none of the 99 from the blank ones.
    EXPECT_EQ(state.spiritStones, 510);
}

TEST_F(Rewards, TheRepairCodeNeedsAutomaticTimeAndWorksOnce) {
    state.timeAnomalyDetected = true;
    host.automaticTime = false;
    // A refusal does not use the code up: the same code succeeds below once automatic time is on.
    EXPECT_EQ(Redeem("relogap1958"), "请先在系统设置中开启自动日期和时间，再重新输入该修复码");
    host.automaticTime = true;
    EXPECT_TRUE(Redeem("relogap1958").starts_with("时间状态修复成功"));
    EXPECT_FALSE(state.timeAnomalyDetected);
    // Collecting starts again from the host's present time, so the span with the wrong clock pays
    // nothing.
    EXPECT_EQ(state.stoneLastCollectUtcTicks, host.utc);
    EXPECT_EQ(state.dailyKey, "2026-01-05");
    // The capitals make no new code of it.
    EXPECT_EQ(Redeem("RELOGAP1958"), "该兑换码已经使用过了");
}

TEST_F(Rewards, MutatedExpressionsNeverTakeAnythingAway) {
    // The damaged texts may log many warnings, and echoing from errors up keeps them out of the
    // output.
    Log::EchoFrom(Log::Level::Error);
    Mutator mutate(4);
    for (int i = RunLength(2'000, 100'000); i > 0; --i) {
        const std::string expression = mutate("stone:100|stamina:6|herb:2|pill:1|meridian:1|heart:3");
        const auto valid = RewardUtility::TryValidate(expression);
        ASSERT_EQ(valid.ok, valid.message.empty());
        ASSERT_NE(RewardUtility::Describe(expression), "");
        // The state is kept from one round to the next, so the amounts also climb towards their
        // caps.
        const auto before = std::tuple(state.spiritStones, state.herbs, state.meridian, state.daoHeart);
        RewardUtility::Apply(state, expression);
        ASSERT_GE(std::tuple(state.spiritStones, state.herbs, state.meridian, state.daoHeart), before);
    }
}

TEST_F(Rewards, MutatedConditionsAlwaysGiveAnAnswer) {
    Log::EchoFrom(Log::Level::Error);
    Mutator mutate(6);
    // Meets may only read the state, so its whole JSON is compared once all the conditions have
    // run.
    const std::string before = StateToJson(state);
    for (int i = RunLength(2'000, 100'000); i > 0; --i) {
        const auto met = EventRuleService::Meets(state, mutate("realm>=0&wins>=0&region>=0&!flag:a&flag:b&fellow:c"));
        ASSERT_EQ(met.ok, met.message.empty());
    }
    EXPECT_EQ(StateToJson(state), before);
}

TEST_F(Rewards, MutatedRedeemCodesPayAtMostOnceEach) {
    Log::EchoFrom(Log::Level::Error);
    Mutator mutate(7);
    // Damage can turn this text into either paying code: without the digits it is Gift-VIP, and
    // with other characters after the dash it still matches the GIFT batch. Whatever comes of it,
    // the player gets a message.
    for (int i = RunLength(2'000, 100'000); i > 0; --i) ASSERT_NE(Redeem(mutate("GIFT-VIP1958")), "");
    // Of the configured codes just GIFT and Gift-VIP can pay, so a third entry would mean that one
    // was taken twice.
    EXPECT_LE(state.redeemedCodes.size(), 2u);
}

}  // namespace
