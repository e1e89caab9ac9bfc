/*
 * Plays the fellow detail window through scripted taps and state changes, then compares what it
 * shows with the rules behind it. A test opens the window on the first roster card, reads labels,
 * buttons and red dots by node name, and mostly takes its expected numbers from the same services
 * the game uses, so balance changes seldom break it. Further windows, for refining soul stars and
 * for the dao seal, are reached from there. Scripts may change the state under an open window,
 * which must follow, or close the window and open it again around a change.
 */
#include <gtest/gtest.h>

#include "base/lists.h"
#include "base/text.h"
#include "battle/ally_units.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "companions/rules/soul_stars.h"
#include "companions/screens/companion_detail_window.h"
#include "companions/screens/dao_seal_window.h"
#include "companions/screens/soul_star_refine_window.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/root/game_bootstrap.h"
#include "engine/ui.h"
#include "support/played_game.h"

namespace {

class FellowDetail : public PlayedGame {
protected:
    // Takes the JSON of one fellow or of several separated by commas, as it goes inside the list
    // brackets. The tap lands on the first card, which after sorting need not be the first fellow
    // given.
    void Open(std::string_view fellow) {
        Play(fmt::format(R"(enter
                            set fellows [{}]
                            tap 导航_灵契
                            tap RosterScroll/Content/Card0)",
                         fellow));
    }

    const Button* Transmute() { return The<CompanionDetailWindow>().GetNode().FindDeep("Transmute")->Get<Button>(); }
    bool Pressable(std::string_view name) {
        return The<CompanionDetailWindow>().GetNode().FindDeep(name)->Get<Button>()->Interactable();
    }
    // Whether the close button is visible tells whether the player may leave the refinement
    // without choosing.
    bool RefinementCloses() { return The<SoulStarRefineWindow>().GetNode().Find("Card/Close")->IsShown(); }
    // Reads the first text below the named part, and markup is included; where colors or tags
    // would get in the way, tests use PlainText instead.
    std::string Shown(std::string_view part) {
        return The<CompanionDetailWindow>().GetNode().FindDeep(part)->FirstBelow<Text>()->GetText();
    }
    float LevelBar() { return The<CompanionDetailWindow>().GetNode().FindDeep("LevelBar")->Get<Slider>()->Value(); }
    // Runs the script between closing and reopening, so the window is filled from the new state.
    // It expects the detail window to be open already.
    void Reopen(std::string_view arrange) {
        Play(fmt::format("tap 契灵详情/DetailPanel/Close \n {} \n tap RosterScroll/Content/Card0", arrange));
    }
};

// The spacing is part of the expected text and differs between the two lines.
std::string StatsText(int hp, int attack, int defense, int speed) {
    return fmt::format("气血  {}    攻击  {}\n防御  {}     速度  {}", hp, attack, defense, speed);
}

TEST_F(FellowDetail, OnTheBenchAFellowShowsItsGrownStatsAndInTheFormationWhatItBringsToBattle) {
    // Two fellows are needed because the second, a beast, later joins the formation. The first has
    // no place in it yet, so the window shows growth alone.
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":7},{"id":"fellow_chidou","acquired":true})");
    const GameState& state = Game::Root().State();
    const auto grown = CompanionService::GrowthStats(*Game::Configs().Fellow("fellow_luqingya"), state.fellows[0]);
    EXPECT_EQ(Shown("Stats"), StatsText(grown.hp, grown.attack, grown.defense, grown.speed));

    // Beside a beast, the whole side strikes harder.
    Reopen(R"(set formation ["player","fellow_luqingya","fellow_chidou","",""])");
    const auto unit = AutoBattleEngine::BuildAllySnapshot(state, Game::Configs(), "fellow_luqingya");
    // Both are conditions for a meaningful check: the fellow must have a battle unit, and its
    // attack must differ from the bench figure, or showing the wrong one would go unnoticed.
    ASSERT_TRUE(unit);
    ASSERT_NE(unit->attack, grown.attack);
    EXPECT_EQ(Shown("Stats"), StatsText(unit->maxHp, unit->attack, unit->defense, unit->speed));
}

TEST_F(FellowDetail, TheHeaderNamesKindRoleStarsLevelPowerAndSkill) {
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":7,"stars":3})");
    // The power comes from the service, whereas the header is spelled out: three of eight stars
    // lit, and level 7 of a present limit of 10.
    const int power = CompanionService::DetailPower(Game::Root().State(), Game::Configs(), "fellow_luqingya");
    EXPECT_EQ(The<CompanionDetailWindow>().GetNode().FindDeep("Identity")->FirstBelow<Text>()->PlainText(),
              "地阶 · 异人 · 输出 · 五行「金」\n★★★☆☆☆☆☆   Lv.7/10\n奉命来捉你的太玄首徒，至今还在捉。");
    EXPECT_EQ(Shown("Power"), fmt::format("战力 {}", power));
    Play("see 【本命绝技】太玄正剑 · 1级");
}

// A beast at level 3 shows its 20 experience as a share of what the level needs. At level 10, its
// present limit, the bar is full whatever the experience. Another kind of fellow shows level over
// limit, 4 / 10, and its 20 experience has no effect.
TEST_F(FellowDetail, ABeastsBarFillsWithExperienceAndOthersWithLevels) {
    Open(R"({"id":"fellow_chidou","acquired":true,"level":3,"exp":20})");
    const FellowState& beast = Game::Root().State().fellows[0];
    EXPECT_FLOAT_EQ(LevelBar(), 20.f / static_cast<float>(CompanionService::ExperienceNeed(beast)));
    Reopen("set fellows.0.level 10");
    EXPECT_FLOAT_EQ(LevelBar(), 1);
    Reopen(R"(set fellows [{"id":"fellow_luqingya","acquired":true,"level":4,"exp":20}])");
    EXPECT_FLOAT_EQ(LevelBar(), 0.4f);
}

// The shared pool of 5 is left alone when the first card, not a beast, is opened. Opening the
// beast moves all of it into that beast and leaves 0, so there is nothing to hand over a second
// time.
TEST_F(FellowDetail, OnlyABeastTakesTheOldBeastExperienceAndOnlyOnce) {
    Open(R"({"id":"fellow_luqingya","acquired":true},{"id":"fellow_chidou","acquired":true})");
    Play(R"(expect beastExp 0
            set beastExp 5
            tap 契灵详情/DetailPanel/Close
            tap RosterScroll/Content/Card0
            expect beastExp 5
            tap 契灵详情/DetailPanel/Close
            tap RosterScroll/Content/Card1
            see 旧版灵兽经验已转入当前灵兽：经验 +5
            expect beastExp 0
            expect fellows.1.exp 5)");
}

TEST_F(FellowDetail, AResetAsksFirstAndNamesWhatItUndoes) {
    // Cancelling must leave level 7 as it was; after the confirmation the level is 1 and the
    // action is recorded for the guide.
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":7})");
    Play(R"(see 重置契灵（返还80%资源）
            tap 契灵详情/Reset
            see 确认重置契灵
            see 将「陆青崖」恢复为1级、1星并卸下装备。已消耗养成资源仅返还80%，确认后不可撤回。
            tap 取消
            expect fellows.0.level 7
            tap 契灵详情/Reset
            tap 确认重置
            expect fellows.0.level 1)");
    EXPECT_TRUE(Has(Game::Root().State().guideActions, "fellow_reset"));
}

// Level 49 hides the option and level 50 shows it. Essence and jade are set to 0 so that neither
// leveling nor a breakthrough can light the tab's red dot, which leaves transmutation as its
// cause. With one star the option stays visible but can't be pressed.
TEST_F(FellowDetail, TransmutationIsOfferedFromTheFiftiethLevel) {
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":49,"stars":3,"shards":500})");
    Play("not 命魂归真");
    Play(
        "set companionEssence 0 \n set breakthroughJade 0 \n set fellows.0.level 50 \n see 命魂归真 \n see 归真 0/10重 "
        "· 三维 +0%");
    ASSERT_NE(Transmute(), nullptr);
    EXPECT_TRUE(Transmute()->Interactable());
    // Nothing else can be done on the level page, yet its tab calls.
    ASSERT_FALSE(Pressable("LevelUp"));
    ASSERT_FALSE(Pressable("Breakthrough"));
    EXPECT_TRUE(The<CompanionDetailWindow>().GetNode().FindDeep("GrowthTab0")->FindDeep("RedDot")->IsActive());

    Play("set fellows.0.stars 1 \n see 提升星级后开放");
    EXPECT_FALSE(Transmute()->Interactable());
}

TEST_F(FellowDetail, TransmutationStopsAtItsCapWhateverTheShards) {
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":50,"stars":3,"shards":500,"soulTransmutationLevel":9})");
    // Looks the part up again on each call, so later reads show the window as it is then.
    const auto part = [this](std::string_view name) {
        return The<CompanionDetailWindow>().GetNode().FindDeep("TransmuteAction")->Find(name)->FirstBelow<Text>();
    };
    const auto cost = [&] { return part("Cost"); };
    // Each step is worth half a percent: nine give 4.5% and the tenth 5%.
    ASSERT_EQ(part("Preview")->GetText(), "归真 9/10重 · 三维 +4.5%");
    const FellowState& fellow = Game::Root().State().fellows[0];
    EXPECT_EQ(cost()->GetText(),
              ResourceCostFormatter::One(
                  "命魂", CompanionService::SoulTransmutationNeed(*Game::Configs().Fellow(fellow.id), fellow), 500));
    EXPECT_TRUE(Transmute()->Interactable());

    // The 500 shards are still there, so it is the cap that disables the button and replaces the
    // cost.
    Play("set fellows.0.soulTransmutationLevel 10 \n see 归真 10/10重 · 三维 +5%");
    EXPECT_EQ(cost()->GetText(), "已达当前上限");
    EXPECT_FALSE(Transmute()->Interactable());
}

TEST_F(FellowDetail, ARefinementNeedsItsShardsAndOncePendingCanOnlyBeKeptOrReplaced) {
    // Eight stars are needed here, because only then does the star button lead to the refinement.
    Open(R"({"id":"fellow_luqingya","acquired":true,"stars":8,"shards":500})");
    Play("tap GrowthTab1 \n tap StarUp \n set fellows.0.shards 10");
    const auto& window = The<SoulStarRefineWindow>().GetNode();
    EXPECT_FALSE(window.FindDeep("Refine")->Get<Button>()->Interactable()) << "too few shards";
    // Taken from the rules, so the boundary is tested on both sides: one shard fewer is refused
    // and the exact cost is accepted.
    const int cost = CompanionService::SoulStarRefineCost(*Game::Configs().Fellow("fellow_luqingya"));
    Play(fmt::format("set fellows.0.shards {}", cost - 1));
    EXPECT_FALSE(window.FindDeep("Refine")->Get<Button>()->Interactable()) << "one shard short";
    Play(fmt::format("set fellows.0.shards {}", cost));
    EXPECT_TRUE(window.FindDeep("Refine")->Get<Button>()->Interactable()) << "the last shard pays";
    Play(
        "set fellows.0.shards 500 \n tap 开始洗炼 \n see 命星洗炼 · 陆青崖 \n see "
        "确认消耗命魂后将立即生成并保存候选结果。");
    // The question alone has spent nothing, so the window may still be closed. Confirming takes
    // the shards and saves a candidate, and from then on the player has to keep the old effects or
    // replace them.
    EXPECT_TRUE(RefinementCloses());
    Play("tap 确认消耗 \n see 本次命魂已消耗");
    EXPECT_FALSE(RefinementCloses());
    Play("not 确认消耗 \n see 保留原词条");
    // Walks the whole way back after the restart. RefinementCloses looks the window up anew, which
    // matters because the reference taken above belongs to the window from before the restart.
    Play("restart \n enter \n tap 导航_灵契 \n tap RosterScroll/Content/Card0 \n tap GrowthTab1 \n tap StarUp");
    EXPECT_FALSE(RefinementCloses()) << "the choice outlives a restart";
}

TEST_F(FellowDetail, TheDaoSealShowsItsRankAndTheProgressWithinIt) {
    // A rank takes 10 points, so 57 points are rank 5 with 7 of the 10 toward the next.
    Open(R"({"id":"fellow_luqingya","acquired":true,"daoSealPoints":57,"daoSealWeekPoints":12})");
    Play(R"(tap DaoSealEntry
            see 阶位　5/20阶
            see 永久进度　57/200点　（本阶 7/10）
            see 本周来源　12/30点，仅来自镇脉守关首通
            not 尚未激活，首次获得10点后升至1阶)");
    // The milestones reached are inked as reached, the next ones faded.
    const auto milestones =
        Split(The<DaoSealWindow>().GetNode().FindDeep("Milestones")->FirstBelow<Text>()->GetText(), "\n");
    const auto inkOf = [&](std::string_view rank) -> std::string {
        // The opening tag is part of the search, as a plain "5阶" would also match the 15阶 line.
        // The result is used without a check, so the rank asked for must be among the milestones.
        const auto& line = *std::ranges::find_if(milestones, [&](const auto& line) { return Contains(line, rank); });
        return Contains(line, kit::kJadeInk.ToHex()) ? "jade" : Contains(line, kit::kFadedInk.ToHex()) ? "faded" : "";
    };
    EXPECT_EQ(std::pair(inkOf("<b>5阶</b>"), inkOf("<b>10阶</b>")),
              std::pair(std::string("jade"), std::string("faded")));
    // Nine points are one short of the first rank, and the hint for a seal not yet active appears.
    Play(R"(
            set fellows.0.daoSealPoints 9
            see 阶位　0/20阶
            see 尚未激活，首次获得10点后升至1阶
            see 20阶)");
    // Beyond the caps the window shows the caps; the seal is titled by the fellow's name.
    Play(R"(set fellows.0.daoSealPoints 250
            set fellows.0.daoSealWeekPoints 45
            see 道印·陆青崖
            see 阶位　20/20阶
            see 永久进度　200/200点
            see 本周来源　30/30点，仅来自镇脉守关首通)");
    // At the highest rank the list must still hold all five milestones.
    const std::string shown = The<DaoSealWindow>().GetNode().FindDeep("Milestones")->FirstBelow<Text>()->GetText();
    for (const char* rank : {"<b>1阶</b>", "<b>5阶</b>", "<b>10阶</b>", "<b>15阶</b>", "<b>20阶</b>"}) {
        EXPECT_TRUE(Contains(shown, rank)) << rank;
    }
}

// The refinement window lists the extra effects a fellow holds, passing over an empty one, or says that it holds none.
TEST_F(FellowDetail, TheRefinementListsTheExtraEffectsHeldOrSaysThereAreNone) {
    Open(R"({"id":"fellow_luqingya","acquired":true,"stars":8,"shards":500})");
    // A real line break ends a script command, so a break within the text looked for is written as
    // an escaped one.
    Play("tap GrowthTab1 \n tap StarUp \n see 当前词条\\n尚未获得额外命星词条");
    // The empty effect comes first, so the list has to go on past it to reach the real one.
    Play(R"(tap 命星洗炼窗口/Card/Close
            set fellows.0.soulStarEffects [{"effect":"","value":0},{"effect":"crit","value":5}]
            tap StarUp)");
    EXPECT_EQ(The<SoulStarRefineWindow>().GetNode().FindDeep("Current")->FirstBelow<Text>()->PlainText(),
              "当前词条\n" + CompanionService::SoulStarEffectDescription({"crit", 5}));
}

// Each growth button is named for what it does; the line over it says what it costs, or what holds it back.
TEST_F(FellowDetail, TheGrowthButtonsSayWhatTheyDoAndWhatHoldsThemBack) {
    const auto cost = [this](std::string_view action) {
        return The<CompanionDetailWindow>().GetNode().FindDeep(action)->Find("Cost")->FirstBelow<Text>()->GetText();
    };
    // A missing dot and a hidden one both count as no dot.
    const auto dotted = [this](std::string_view control) {
        const Node* dot = The<CompanionDetailWindow>().GetNode().FindDeep(control)->FindDeep("RedDot");
        return dot && dot->IsActive();
    };
    // Everything is at a limit: level 10 is the present cap, the realm is too low for a
    // breakthrough, and the skill is at its highest. With eight stars the star button turns into
    // the refinement.
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":10,"stars":8,"skillLevel":10})");
    EXPECT_EQ(cost("LevelUpAction"), "已达当前上限");
    EXPECT_EQ(cost("BreakthroughAction"), "境界不足");
    EXPECT_EQ(cost("SkillUpAction"), "已达最高境界");
    EXPECT_EQ(Shown("StarUp"), "命星洗炼");
    EXPECT_EQ(Shown("Source"), "命星洗炼：八星开放，整组替换两条额外命星词条｜命魂来源：契缘重复结缘");

    // One star and a low level hold the skill back, and the star button offers an ordinary star
    // again.
    Reopen(R"(set fellows [{"id":"fellow_luqingya","acquired":true,"stars":1,"skillLevel":1}])");
    EXPECT_EQ(cost("SkillUpAction"), "等级或星级不足");
    EXPECT_EQ(Shown("StarUp"), "命魂升星");
    EXPECT_EQ(Shown("Source"), "定位：输出｜命魂来源：契缘重复结缘");
    Play("tap GrowthTab1 \n see 升星：1星→2星");
    EXPECT_FALSE(dotted("GrowthTab2"));

    EXPECT_FALSE(dotted("GrowthTab1"));
    EXPECT_EQ(cost("BreakthroughAction"), "境界不足");

    // Essence is plentiful, so the skill can rise and lights both its button and its tab. Leveling
    // stays dark in spite of it, since level 10 is the cap, and the star tab stays dark until
    // shards are added.
    Reopen(R"(set companionEssence 100000
              set fellows [{"id":"fellow_luqingya","acquired":true,"level":10,"stars":3,"skillLevel":1}])");
    EXPECT_TRUE(dotted("SkillUp"));
    EXPECT_TRUE(dotted("GrowthTab2"));
    EXPECT_FALSE(dotted("LevelUp"));
    EXPECT_FALSE(dotted("GrowthTab1"));
    Reopen("set fellows.0.shards 100000");
    EXPECT_TRUE(dotted("StarUp"));
    EXPECT_TRUE(dotted("GrowthTab1"));

    // The breakthrough counts the jade held, whatever the essence.
    Reopen(R"(set realmIndex 2
              set breakthroughJade 2)");
    EXPECT_EQ(cost("BreakthroughAction"),
              ResourceCostFormatter::One("破境玉", CompanionService::BreakthroughNeed(Game::State().fellows[0]), 2));
}

// The inner-core entry calls while a slot that is open stands empty, or while pills wait to be absorbed.
TEST_F(FellowDetail, TheInnerCoreEntryCallsForAnOpenEmptySlotOrWaitingPills) {
    // Fills all three slots, so that no empty slot can light the dot in the cases that use it.
    constexpr const char* kFull = R"([{"coreId":"core_quake"},{"coreId":"core_hunter"},{"coreId":"core_blaze"}])";
    const struct {
        int stars;
        const char* slots;
        const char* queue;
        // One star has no slot open, so nothing calls; two stars open a slot that is empty. With
        // eight stars and full slots it is the waiting pills that make the difference.
        bool calls;
    } cases[] = {
        {1, "[]", "[]", false},
        {2, "[]", "[]", true},
        {8, kFull, "[]", false},
        {8, kFull, R"([{"slotIndex":1,"pillId":"pill_nourish","count":3}])", true},
    };
    Open(R"({"id":"fellow_luqingya","acquired":true})");
    for (const auto& [stars, slots, queue, calls] : cases) {
        Reopen(fmt::format(R"(set fellows.0.stars {}
                              set fellows.0.danSlots {}
                              set fellows.0.danQueue {})",
                           stars, slots, queue));
        const Node* dot = The<CompanionDetailWindow>().GetNode().FindDeep("DanEntry")->FindDeep("RedDot");
        EXPECT_EQ(dot && dot->IsActive(), calls) << stars << " " << queue;
    }
}

// Each cost line sets what the step takes against what is held, so neither figure can stand in for the other.
TEST_F(FellowDetail, EachCostLineSetsTheNeedAgainstWhatIsHeld) {
    // The amounts held, 33 shards and 777 essence, are unlike each other, so a line that reads the
    // wrong resource shows up. Leveling and the skill both draw on the essence and therefore share
    // the 777.
    Open(R"({"id":"fellow_luqingya","acquired":true,"level":9,"stars":3,"shards":33,"skillLevel":1})");
    Reopen("set companionEssence 777");
    const GameState& state = Game::Root().State();
    const FellowConfig& config = *Game::Configs().Fellow("fellow_luqingya");
    const FellowState& fellow = state.fellows[0];
    const auto cost = [this](std::string_view action) {
        return The<CompanionDetailWindow>().GetNode().FindDeep(action)->Find("Cost")->FirstBelow<Text>()->GetText();
    };
    using ResourceCostFormatter::One;
    EXPECT_EQ(cost("LevelUpAction"), One("契灵精魄", CompanionService::LevelCost(fellow), 777));
    EXPECT_EQ(cost("StarUpAction"), One("命魂", CompanionService::StarNeed(config, fellow), 33));
    EXPECT_EQ(cost("SkillUpAction"),
              One("契灵精魄",
                  FellowProgressionService::SkillCost(fellow, Game::Configs().FellowSkill("fellow_luqingya")), 777));
    // The bond tab explains the combinations in general terms, even though no formation was
    // arranged here.
    Play("tap GrowthTab4 \n see 上阵组合自动生效 \n see 阵缘可以叠加；围绕主攻、守御或续航选择搭档。");
}

// A beast is fed with its pills: without one nothing can be fed, and experience gained short of a level is growth.
TEST_F(FellowDetail, ABeastIsFedWithItsPillsAndExperienceAloneIsGrowth) {
    Open(R"({"id":"fellow_chidou","acquired":true,"level":9})");
    Reopen(R"(set inventory [{"id":"pill_beast","amount":0}])");
    const auto cost = [this] {
        return The<CompanionDetailWindow>().GetNode().FindDeep("LevelUpAction")->Find("Cost")->FirstBelow<Text>();
    };
    EXPECT_EQ(Shown("LevelUp"), "一键喂养");
    // 435 experience to level 10, 240 a pill.
    EXPECT_EQ(cost()->GetText(), ResourceCostFormatter::One("饲灵丸", 2, 0));
    EXPECT_FALSE(Pressable("LevelUp"));

    // Copied before feeding, so the count afterwards can be compared with it.
    const int progress = Game::Root().State().dailyGrowthProgress;
    Reopen(R"(set inventory [{"id":"pill_beast","amount":1}])");
    // One pill isn't enough for a level: experience goes from 0 to 240 and the level stays at 9.
    // It still counts as one step of daily growth and is recorded for the guide.
    Play("see 经验 0 / 435\\n喂养后 240 / 435 \n tap LevelUp \n expect fellows.0.exp 240 \n expect fellows.0.level 9");
    EXPECT_EQ(Game::Root().State().dailyGrowthProgress, progress + 1);
    EXPECT_TRUE(Has(Game::Root().State().guideActions, "fellow_growth"));

    // A pill that brings a level shows the next level's need.
    Reopen(R"(set fellows.0.level 3
              set fellows.0.exp 0
              set inventory [{"id":"pill_beast","amount":1}])");
    // Level 3 needs 225, so a pill of 240 completes it and carries 15 over; the preview sets that
    // against the 260 of level 4.
    Play("see 喂养后 15 / 260");
}

// The signature skill is described at the level it has reached.
TEST_F(FellowDetail, TheSkillIsDescribedAtItsOwnLevel) {
    Open(R"({"id":"fellow_luqingya","acquired":true,"skillLevel":4})");
    const FellowSkillConfig* skill = Game::Configs().FellowSkill("fellow_luqingya");
    // If both levels read alike, the check below would also pass for a window that describes level
    // 1.
    ASSERT_NE(FellowProgressionService::SkillDetail(skill, 4), FellowProgressionService::SkillDetail(skill, 1));
    // Compares the end of the text, because the skill's name and level stand before the
    // description.
    EXPECT_TRUE(Shown("Skill").ends_with(FellowProgressionService::SkillDetail(skill, 4))) << Shown("Skill");
}

}  // namespace
