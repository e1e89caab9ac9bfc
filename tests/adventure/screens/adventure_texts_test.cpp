/*
 * Pins the wording that players read on the adventure, daily and cave screens. Each function is
 * called directly with literal input or a bare GameState, without starting a game, so the tests
 * share nothing. Most texts are compared whole, so a change of punctuation or colour fails here
 * too.
 */
#include "modes/adventure/screens/adventure_texts.h"

#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "modes/adventure/screens/cave_texts.h"
#include "modes/adventure/screens/daily_module.h"

TEST(AdventureTexts, ADescriptionEndsAtItsFirstMechanic) {
    // The cut also takes the semicolon, space and line break before the mechanic, but keeps the
    // full stop inside the description.
    EXPECT_EQ(AdventureTexts::ExplorationDescription("狼嚎。月落； \n强敌技能：撕咬。拒蛊阵势"), "狼嚎。月落");
    EXPECT_EQ(AdventureTexts::ExplorationDescription("蚀命咒"), "");
}

TEST(AdventureTexts, ElementsAreCounted) {
    // The order is not that of the input: fire comes first in the list, yet wood is shown first.
    EXPECT_EQ(AdventureTexts::Elements({"火", "木", "火"}), "木×1 火×2");
    EXPECT_EQ(AdventureTexts::Elements({}), "—");
}

TEST(AdventureTexts, TheRecommendedPowerIsRedOnlyWhileTheFormationFallsShort) {
    EXPECT_EQ(AdventureTexts::RecommendedPower(300, 299), "<color=#a32d2d>推荐阵力 300</color>");
    EXPECT_EQ(AdventureTexts::RecommendedPower(300, 300), "<color=#3b6d11>推荐阵力 300</color>");
}

TEST(AdventureTexts, RewardLinesDropTheHeadingAndAnEmptyHaul) {
    EXPECT_EQ(AdventureTexts::RewardLines("本场实际收获\n灵石 +5、修为 +2"), "灵石 +5\n修为 +2");
    EXPECT_EQ(AdventureTexts::RewardLines("本场实际收获\n暂无直接资源奖励"), "");
}

TEST(DailyTexts, UnknownRewardKeysStayAsTheyAre) {
    EXPECT_EQ(DailyModule::ReadableReward("stone:200|token:1|sand:2"), "灵石 200、契缘符 1、sand:2");
}

TEST(CaveTexts, APreviewShowsTheNextLevelUntilTheCap) {
    GameState state;
    state.caveLevel = 3;
    state.maxStamina = 34;
    EXPECT_NE(CaveTexts::FacilityCurrentInfo(state, 0).find("真元上限：34"), std::string::npos);
    EXPECT_NE(CaveTexts::FacilityPreviewInfo(state, 0).find("真元上限：36"), std::string::npos);
    state.caveLevel = 25;
    EXPECT_EQ(CaveTexts::FacilityPreviewInfo(state, 0), "已达满级，无升级预览。");
    EXPECT_EQ(CaveTexts::FacilityCostInfo(state, 0), "已达满级");
    EXPECT_EQ(CaveTexts::FormatInterval(360), "6分");
    // 450 seconds are 7.5 minutes, and only whole minutes are shown as minutes.
    EXPECT_EQ(CaveTexts::FormatInterval(450), "450秒");
}

TEST(CaveTexts, TheSummaryTellsTheTokenRateAfterTheNextStepUntilTheCap) {
    // The rows fit the sum of the four levels plus 6, held at 60: 4 gives 10, 53 gives 59, 54
    // gives 60. The third row is at the cap though two facilities could still rise.
    const struct {
        int cave, field, furnace, array;
        std::string_view rate;
    } cases[] = {
        {1, 1, 1, 1, "\n契缘符 10枚/时 → 升阶后 11枚/时\n"},
        {25, 25, 2, 1, "\n契缘符 59枚/时 → 升阶后 60枚/时\n"},
        {25, 25, 2, 2, "\n契缘符 60枚/时（已达产量上限）\n"},
        {25, 25, 25, 25, "\n契缘符 60枚/时（已达产量上限）\n"},
    };
    for (const auto& [cave, field, furnace, array, rate] : cases) {
        GameState state;
        state.caveLevel = cave;
        state.spiritFieldLevel = field;
        state.furnaceLevel = furnace;
        state.arrayLevel = array;
        // The line breaks around each rate make the whole line match, not just its start.
        EXPECT_NE(CaveTexts::Summary(state).find(rate), std::string::npos) << CaveTexts::Summary(state);
    }
}
