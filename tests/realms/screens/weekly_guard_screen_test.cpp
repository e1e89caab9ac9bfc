/*
 * Plays the weekly guard's screen with the second domain locked, and checks the ladder of thirty
 * stages, the detail, the enemy preview, the choice buttons and the notices. Most steps write
 * fields of weeklyGuardRun by script and read the screen after it; the refusals, the reset and the
 * two fights go through the real buttons. Expected texts that depend on configuration are built
 * from the same service the rules use, so that they follow the tables. The lock must come first,
 * because without it the ladder is shut and there is no line-up to show.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "modes/realms/rules/weekly_guard_builds.h"
#include "modes/realms/rules/weekly_guard_stages.h"
#include "modes/realms/screens/weekly_guard_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

namespace {

/// The second domain, locked for the week.
class WeeklyGuardScreen : public PlayedGame {
protected:
    // The three `see` lines check that the question names the domain and warns that the week's
    // choice is final before it is confirmed. Domain1 is the second domain, and 30 clears are
    // enough to open it.
    void Lock() {
        Play(R"(enter
                set mainStageClears 30
                tap 游历
                tap MainMap/SecretRealm
                tap 秘境总览/ContentFrame/Tab3
                tap Domain1/Card
                see 锁定镇脉地域
                see 确认进入第2域？
                see 确认后本周不可更换。
                tap 确认锁域
                settle)");
    }

    ScreenReading Screen() { return ScreenReading(The<WeeklyGuardModule>().GetNode()); }
    // Rows are numbered from one here, so Stage(1) is the first stage; the domains still count
    // from zero.
    std::string Stage(int stage) { return Screen().TextOf(fmt::format("Stage{}/Label", stage)); }
    bool StagePressable(int stage) { return Screen().Pressable(fmt::format("Stage{}", stage)); }
    bool StageSelected(int stage) { return Screen().Selected(fmt::format("Stage{}", stage)); }
};

TEST_F(WeeklyGuardScreen, TheLadderMarksWhatIsWonAndOffersOnlyTheCurrentStage) {
    Lock();
    EXPECT_EQ(Screen().TextOf("Status"), "本周锁定第2域　进度 0/30　真元 24/24");
    EXPECT_EQ(Stage(1), "第1关　当前可挑战");
    EXPECT_EQ(Stage(2), "第2关　尚未开启");
    EXPECT_TRUE(StagePressable(1));
    EXPECT_TRUE(StageSelected(1));
    EXPECT_FALSE(StagePressable(2));
    EXPECT_FALSE(StageSelected(2));
    EXPECT_EQ(Screen().LabelOf("ContentFrame/Challenge"), "挑战");
    EXPECT_TRUE(Screen().Pressable("ContentFrame/Reset"));
    // One try costs 6 here, and the 24 owned are shown in green as they cover it.
    EXPECT_EQ(Screen().TextOf("Figures/Cost"), "真元（<color=#3b6d11>24</color>/6）");

    // Stage 2 is left out of the first clears on purpose: it is passed, being below the highest
    // stage, but carries no mark of a reward received.
    Play("set weeklyGuardRun.highestStage 3 \n set weeklyGuardRun.firstClearStages [1,3]");
    EXPECT_EQ(Screen().TextOf("Status"), "本周锁定第2域　进度 3/30　真元 24/24");
    const std::pair<int, const char*> ladder[] = {
        {1, "第1关　已通过·首通已领"}, {2, "第2关　已通过"},   {3, "第3关　已通过·首通已领"},
        {4, "第4关　当前可挑战"},      {5, "第5关　尚未开启"},
    };
    // With three stages won, the fourth alone can be pressed and is selected; those behind it are
    // closed as firmly as those ahead.
    for (const auto& [stage, label] : ladder) {
        EXPECT_EQ(Stage(stage), label);
        EXPECT_EQ(StagePressable(stage), stage == 4) << stage;
        EXPECT_EQ(StageSelected(stage), stage == 4) << stage;
    }
    EXPECT_THAT(Screen().ReadOf("Detail"), testing::StartsWith("第4关　"));

    // The ladder ends at 30. The current stage stays there and does not become 31, and the last
    // row is shut like the others that have been won.
    Play("set weeklyGuardRun.highestStage 30");
    EXPECT_EQ(Stage(30), "第30关　已通过");
    for (const int stage : {1, 29, 30}) EXPECT_FALSE(StagePressable(stage)) << stage;
    Play("expect weeklyGuardRun.currentStage 30");
}

TEST_F(WeeklyGuardScreen, TheStageDetailNamesTheWeeksBuildsAndTheNoticeSaysWhatAFirstClearPays) {
    Lock();
    EXPECT_EQ(Screen().TextOf("TitlePlaque"), "镇脉守关");
    EXPECT_EQ(Screen().TextOf("Result/Label"), "首次通关发放地域奖励，并为当场参战契灵各增加1点道印。");
    // Domain 1 and stage 1 ask for the second domain's first stage. A stage without a description
    // gets a fixed sentence in its place, so the expected text allows for both.
    const auto description = WeeklyGuardService::StageConfig(Game::Configs(), 1, 1).description;
    EXPECT_EQ(Screen().ReadOf("Detail"), fmt::format("第1关　{}\n周构筑：本周尚未取得镇脉构筑",
                                                     description.empty() ? "地域怪物与契灵混合守关" : description));
    Play(R"(set weeklyGuardRun.builds ["black_armor"])");
    // The option comes back as a pointer; the assertion ends the test before a missing one would
    // be read.
    const auto* build = WeeklyGuardService::GetBuildOption("black_armor");
    ASSERT_TRUE(build);
    EXPECT_THAT(Screen().ReadOf("Detail"), testing::EndsWith("\n周构筑：" + std::string(build->name)));
}

// Cancelling must change nothing, which is why 3 is checked before the second try. Confirming sets
// the highest stage back to 0 but keeps the first clears, so the stages can be fought again
// without paying twice.
TEST_F(WeeklyGuardScreen, AResetIsAskedFirstAndKeepsTheWeeksGains) {
    Lock();
    Play(R"(set weeklyGuardRun.highestStage 3
            set weeklyGuardRun.firstClearStages [1,2,3]
            tap ContentFrame/Reset
            see 重置镇脉进度
            see 确认从第1关重新挑战？
            see 本周锁域、首通记录、已选构筑和永久道印都会保留。
            tap 取消
            expect weeklyGuardRun.highestStage 3
            tap ContentFrame/Reset
            tap 确认重置
            expect weeklyGuardRun.highestStage 0
            expect weeklyGuardRun.firstClearStages [1,2,3]
            expect weeklyGuardRun.lockedDomain 1)");
    EXPECT_EQ(Stage(1), "第1关　当前可挑战");
    EXPECT_EQ(Stage(2), "第2关　尚未开启");
}

TEST_F(WeeklyGuardScreen, AChoiceOrAnAwaitedBattleNamesTheChallenge) {
    Lock();
    // Both cases run on one screen, so the second has to clear the awaited battle first. A battle
    // that is awaited but not being fought is offered for resumption; compare 战斗中 while one is
    // really under way.
    const std::pair<const char*, const char*> cases[] = {
        {"set weeklyGuardRun.awaitingBattle true", "恢复挑战"},
        {"set weeklyGuardRun.awaitingBattle false \n set weeklyGuardRun.highestStage 3 \n "
         "set weeklyGuardRun.awaitingChoice true \n set weeklyGuardRun.offeredBuilds [\"black_armor\"]",
         "选择构筑"},
    };
    for (const auto& [arrange, label] : cases) {
        Play(arrange);
        EXPECT_EQ(Screen().LabelOf("ContentFrame/Challenge"), label);
        EXPECT_TRUE(Screen().Pressable("ContentFrame/Challenge"));
    }
    EXPECT_EQ(Stage(4), "第4关　等待选择构筑");
    const auto* build = WeeklyGuardService::GetBuildOption("black_armor");
    ASSERT_TRUE(build);
    EXPECT_EQ(Screen().ReadOf("Choice0/Label"), std::string(build->name) + "\n" + std::string(build->description));
    // One build is on offer, so the second button stays hidden.
    EXPECT_FALSE(Screen().Shown("Choice1"));
}

TEST_F(WeeklyGuardScreen, AChallengeIsRefusedForWantOfStaminaOrOfALineUp) {
    Lock();
    // The first case is one stamina short of the 6 needed. The second restores the stamina, so
    // that the empty line-up is the sole reason left for refusing.
    const std::pair<const char*, const char*> refusals[] = {
        {"set stamina 5", "真元不足，需要 6"},
        {"set stamina 24 \n set formation [\"\",\"\",\"\",\"\",\"\"]", "当前没有上阵角色，请先设置阵容"},
    };
    for (const auto& [arrange, refusal] : refusals) {
        Play(arrange);
        Play(fmt::format("tap ContentFrame/Challenge \n see {}", refusal));
        Play("settle \n expect weeklyGuardRun.awaitingBattle false");
    }
    // The 24 set by the second case is untouched and the serial is still 0: neither refusal paid
    // or began anything.
    Play("expect stamina 24 \n expect weeklyGuardRun.challengeSerial 0");
}

TEST_F(WeeklyGuardScreen, AChallengeTakesExactlyTheDomainsCostAndHoldsTheButtonsWhileItIsFought) {
    Lock();
    // Exactly 6 must be enough, and it is taken when the battle starts, not when it is settled.
    Play(R"(set stamina 6
            tap ContentFrame/Challenge
            expect stamina 0
            expect weeklyGuardRun.awaitingBattle true)");
    EXPECT_EQ(Screen().LabelOf("ContentFrame/Challenge"), "战斗中");
    EXPECT_FALSE(Screen().Pressable("ContentFrame/Challenge"));
    EXPECT_FALSE(Screen().Pressable("ContentFrame/Reset"));
}

TEST_F(WeeklyGuardScreen, AWonStageLeavesItsSettlementOnTheScreen) {
    Lock();
    // The player's figures are raised far above what the first stage needs, so the win does not
    // hang on chance. The skip, the waits and the confirmation bring the battle to its settlement.
    Play(R"(set attack 900000
            set defense 90000
            set maxHp 9000000
            tap ContentFrame/Challenge
            tap BattleTop/Skip
            waitfor 战斗回合
            wait 0.3
            tap BattleResultPanel/Card/Confirm
            expect weeklyGuardRun.highestStage 1)");
    EXPECT_TRUE(Screen().Shown("Result/Label"));
    EXPECT_THAT(Screen().ReadOf("Result/Label"), testing::StartsWith("第1关胜利，首次奖励："));
}

TEST_F(WeeklyGuardScreen, WithoutALockNothingCanBeReset) {
    Lock();
    // A domain of -1 stands for no lock. The challenge can still be pressed in order to explain
    // itself, but the tap must not lock anything.
    Play("set weeklyGuardRun.lockedDomain -1");
    EXPECT_EQ(Screen().TextOf("Status"), "本周尚未锁定地域　进度 0/30　真元 24/24");
    EXPECT_EQ(Screen().TextOf("Detail"), "选择十二域之一，确认后本周不可更换。");
    EXPECT_EQ(Screen().TextOf("Enemy"), "敌阵：锁定地域后生成\n道印：进入对应地域后可预览");
    EXPECT_EQ(Screen().LabelOf("ContentFrame/Challenge"), "请先锁域");
    EXPECT_TRUE(Screen().Pressable("ContentFrame/Challenge")) << "it says what is missing";
    EXPECT_FALSE(Screen().Pressable("ContentFrame/Reset"));
    EXPECT_FALSE(StagePressable(1));
    EXPECT_EQ(Stage(1), "第1关　尚未开启");
    Play("tap ContentFrame/Challenge \n see 请先在秘境列表选择并锁定本周地域");
    Play("expect weeklyGuardRun.lockedDomain -1");
}

TEST_F(WeeklyGuardScreen, TheEnemyPreviewNamesTheLineUpAndItsSeals) {
    Lock();
    // The first stage whose line-up carries two seals or more.
    const auto& run = Game::State().weeklyGuardRun;
    // The counter lives outside the loop because the stage found is needed afterwards. If none
    // qualifies it ends at 31, and the assertion below stops the test.
    int stage = 1;
    std::vector<std::string> names;
    std::vector<std::string> seals;
    for (; stage <= 30; ++stage) {
        names.clear();
        seals.clear();
        for (const auto& enemy : WeeklyGuardService::BuildEncounterSnapshot(run, Game::Configs(), stage)) {
            names.push_back(enemy.name);
            // Seals are gathered without repeats, while the names keep theirs: two equal enemies
            // are named twice, two equal seals once.
            if (enemy.isFellow && !IsBlank(enemy.daoSealName)) AddUnique(seals, enemy.daoSealName);
        }
        if (seals.size() > 1) break;
    }
    ASSERT_LE(stage, 30);
    // The stage found becomes the current one when the one before it is the highest won; stage 4,
    // say, needs a highest stage of 3.
    Play(fmt::format("set weeklyGuardRun.highestStage {}", stage - 1));
    EXPECT_EQ(Screen().TextOf("Enemy"), fmt::format("敌阵：{}\n道印：{}", Join(names, "、"), Join(seals, "、")));
    Play(fmt::format("expect weeklyGuardRun.currentStage {}", stage));
}

TEST_F(WeeklyGuardScreen, ALineUpWithoutSealedFellowsSaysSo) {
    Lock();
    // Only a fellow's seal counts; a monster's is not shown.
    Play(R"(set weeklyGuardRun.enemySnapshot [{"name":"山魈","daoSealName":"裂山"},{"name":"青鸾","isFellow":true}])");
    // The screen shows the snapshot held by the run. The monster's seal is passed over and the
    // fellow has none, so the fixed sentence appears.
    EXPECT_EQ(Screen().TextOf("Enemy"), "敌阵：山魈、青鸾\n道印：本关无契灵道印");
}

}  // namespace
