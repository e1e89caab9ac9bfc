/*
 * Checks the words and the order of the fellow codex against small tables written in each test.
 * How a fellow is won comes from its recruitment row if there is one, and otherwise from the
 * fellow's own entry; role, skill and biography fall back in the same way when their rows are
 * missing. Detail joins all this into one text, so the tests look for pieces of it and not for the
 * whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "companions/rules/fellow_codex_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace {

using namespace FellowCodexService;

TEST(Codex, ThePoolRowDecidesHowAFellowIsWon) {
    const FellowConfig config{.id = "a", .unlockWins = 7};
    GameConfigs configs;
    EXPECT_EQ(UnlockCondition(configs, config), "主线通关 7 次后解锁");

    // Once a pool row exists, its own count of wins applies. This row has none set, so the 7 of
    // the fellow is no longer mentioned.
    configs.RecruitmentPoolEntries.push_back({.fellowId = "a"});
    EXPECT_EQ(UnlockCondition(configs, config), "完成引导后解锁");
    EXPECT_EQ(AcquisitionSource(configs, config), "契缘池");

    // A disabled row still tells its plan, here the 12 wins and the pool, but worded as not yet
    // open.
    configs.RecruitmentPoolEntries[0] = {.fellowId = "a", .unlockWins = 12, .enabled = 0};
    EXPECT_EQ(UnlockCondition(configs, config), "暂未开放（计划主线通关 12 次后开放）");
    EXPECT_EQ(AcquisitionSource(configs, config), "尚未投放；计划来源：契缘池");
}

// A role row speaks for the fellow only where it says something; a row kept out of the pool says so first.
TEST(Codex, TheRoleRowNamesTheSourceAndTheRoleOnlyWhereItHasThem) {
    const FellowConfig config{.id = "a", .unlockWins = 7};
    GameConfigs configs;
    configs.RecruitmentPoolEntries.push_back({.fellowId = "a", .enabled = 0});
    EXPECT_EQ(UnlockCondition(configs, config), "暂未开放");

    const struct {
        // A shard source of one blank counts as missing and falls back to the pool, just as an
        // empty role falls back to 均衡.
        FellowRoleConfig row;
        const char* source;
        const char* role;
    } cases[] = {
        {{.fellowId = "a", .role = "", .shardSource = " "}, "尚未投放；计划来源：契缘池", "定位：均衡"},
        {{.fellowId = "a", .role = "守御", .shardSource = "剧情"}, "尚未投放；计划来源：剧情", "定位：守御"},
    };
    for (const auto& [row, source, role] : cases) {
        configs.FellowRoles = {row};
        EXPECT_EQ(AcquisitionSource(configs, config), source);
        EXPECT_TRUE(Contains(Detail({}, configs, config), role)) << role;
    }
}

// The entry shows the table's own figures, each under its name, and the skill as it is at its first level.
TEST(Codex, AnEntryShowsTheTablesFiguresAndTheSkillAtItsFirstLevel) {
    const FellowConfig config{.id = "a", .hp = 900, .attack = 70, .defense = 40, .speed = 13};
    GameConfigs configs;
    // 120 + 30 = 150 would be the rate with one step of growth, so finding 150% in the entry would
    // mean that the growth was applied too early.
    configs.FellowSkills.push_back({.fellowId = "a", .name = "一剑", .damageRate = 120, .damageGrowth = 30});
    const std::string entry = Detail({}, configs, config);
    EXPECT_TRUE(Contains(entry, "气血：900　攻击：70　防御：40　速度：13")) << entry;
    EXPECT_TRUE(Contains(entry, "【主要技能】\n一剑\n")) << entry;
    EXPECT_TRUE(Contains(entry, "120%")) << entry;
    EXPECT_FALSE(Contains(entry, "150%")) << entry;
}

TEST(Codex, TheRarestComeFirstThenTheEarliestToUnlock) {
    GameConfigs configs;
    // a and b tie in quality and wins and stand here in reverse, so the id has to settle their
    // order.
    configs.Fellows = {{.id = "c", .quality = "玄阶"},
                       {.id = "b", .quality = "神阶", .unlockWins = 5},
                       {.id = "a", .quality = "神阶", .unlockWins = 5},
                       {.id = "d", .quality = "神阶", .unlockWins = 2},
                       {.id = "e", .quality = "地阶"}};
    std::vector<std::string> order;
    for (const FellowConfig* config : Entries(configs)) order.push_back(config->id);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "a", "b", "e", "c"}));
}

TEST(Codex, AnEntryDoesWithoutRoleSkillAndBiography) {
    // The type 契灵 is shown as 异人. With no skill row, the fellow's own skill name is used, and the
    // description stands in for the biography.
    const FellowConfig config{.id = "a", .type = "契灵", .skill = "无名一击", .description = "一句话"};
    const std::string entry = Detail({}, {}, config);
    for (const char* piece : {"类型：异人", "定位：均衡", "【主要技能】\n无名一击", "【传记】\n一句话"}) {
        EXPECT_TRUE(Contains(entry, piece)) << piece;
    }
}

}  // namespace
