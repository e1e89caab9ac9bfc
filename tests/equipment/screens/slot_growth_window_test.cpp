/*
 * Checks what the slot growth window shows and offers for weapon, armour and artifact slots as the
 * game state changes. Each test plays a script that sets the state and taps its way to the window,
 * then changes single fields while the window stays open and reads its labels, prices and buttons
 * again. The expectations thus rely on the window following the state without being reopened, and
 * each step builds on the fields left by the one before.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/ui.h"
#include "equipment/screens/equipment_slot_growth_window.h"
#include "support/played_game.h"

namespace {

class SlotGrowthWindow : public PlayedGame {
protected:
    // The window must be open and hold a button of that name. A hidden button is found as well,
    // which is what lets Shown report false.
    const Button& Control(std::string_view name) {
        return *The<EquipmentSlotGrowthWindow>().GetNode().FindDeep(name)->Get<Button>();
    }
    std::string Label(std::string_view name) { return Control(name).Label()->GetText(); }
    bool Shown(std::string_view name) { return Control(name).GetNode().IsShown(); }
    /// The player wears the dew gourd; `arranged` sets the rest before the artifact slot's window opens.
    void OpenGourdSlot(std::string_view arranged) {
        // The script is joined with + rather than fmt::format, whose syntax would need each brace
        // of the JSON doubled.
        Play(std::string(R"(enter
            set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"artifact_dew_gourd","instanceId":"gear_3","amount":1}]
            set equippedArtifactInstanceId "gear_3"
            set equippedArtifact "artifact_dew_gourd"
            )") +
             std::string(arranged) +
             R"(
            tap 全局顶栏/Avatar
            tap 装备
            tap ArtifactGrowth)");
    }
    // Gives the sprite's whole name; the tests compare only its ending.
    std::string Picture() {
        const Node& stand = *The<EquipmentSlotGrowthWindow>().GetNode().FindDeep("展台");
        return stand.FindDeep("Icon")->Get<Image>()->GetSprite()->Name();
    }
};

// A fellow's armour slot is named for the fellow and grows towards the cap of the fellow's quality, 60 for 地阶.
TEST_F(SlotGrowthWindow, AFellowsArmourSlotIsTitledForTheFellowAndRefinedOneLevelAtATime) {
    // In a raw string `\n` stays two characters inside one `see` command, while in the plain
    // literals below it is a real line break that parts two commands. Each refine level adds 0.5%,
    // so level 3 gives 1.5% and level 4 gives 2%.
    Play(R"(enter
            set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"armor_cloud_robe","instanceId":"gear_3","amount":1}]
            set fellows [{"id":"fellow_luqingya","acquired":true,"equippedArmorId":"armor_cloud_robe","armorInstanceId":"gear_3","armorSlotRefineLevel":3}]
            tap 导航_灵契
            tap RosterScroll/Content/Card0
            tap GrowthTab3
            tap Page3/ArmorGrowth
            see 陆青崖 · 护甲位养成
            see 器位精炼 3 / 60
            see 当前装备基础攻击与防御额外提高 1.5%\n提升后：1.5% → 2%)");
    EXPECT_EQ(Label("养成"), "精炼至 4 级");
    EXPECT_FALSE(Shown("突破"));

    Play("set fellows.0.armorInstanceId \"\" \n set fellows.0.equippedArmorId \"\" \n see 请先装备对应类型的成品");
    EXPECT_FALSE(Control("养成").Interactable());
    EXPECT_TRUE(Picture().ends_with("IconRing")) << Picture();
}

// The price of the next refine climbs with the level; the last level before the cap is still offered, the cap is not.
TEST_F(SlotGrowthWindow, TheRefinePriceAndButtonFollowTheLevelToTheCap) {
    // The stores hold exactly the price of level 10, 15 ore and 1800 stones, so both readings show
    // equal figures.
    Play(R"(enter
            set ore 15
            set spiritStones 1800
            set weaponSlotRefineLevel 9
            tap 全局顶栏/Avatar
            tap 装备
            tap WeaponGrowth
            see 器位精炼 9 / 100
            see 精炼消耗
            see 玄铁（15/15）
            see 灵石（1800/1800）
            see 精炼绑定器位，更换装备无需转移。\n当前装备基础攻击与防御额外提高 4.5%\n提升后：4.5% → 5%\n契灵品质决定器位上限：玄阶40、地阶60、天阶80、仙阶100、神阶120。)");
    EXPECT_EQ(Label("养成"), "精炼至 10 级");
    EXPECT_TRUE(Control("养成").Interactable());

    // Level 99 asks for 167 ore with 15 in store, and 万 counts ten thousands, so 3.96万 is about
    // 39,600 stones.
    Play("set weaponSlotRefineLevel 99 \n see 玄铁（15/167） \n see 灵石（1800/3.96万）");
    EXPECT_EQ(Label("养成"), "精炼至 100 级");
    EXPECT_TRUE(Control("养成").Interactable()) << "the button waits for the level, not for the stores";
    Play("set weaponSlotRefineLevel 100 \n see 器位精炼 100 / 100");
    EXPECT_EQ(Label("养成"), "已达品质上限");
    EXPECT_FALSE(Control("养成").Interactable());
}

// An artifact slot grows to 20 in steps of five, each closed by a breakthrough; it awakens after ten levels and two
// breakthroughs, and is then tempered. Taken off, the artifact leaves all of that to the slot.
TEST_F(SlotGrowthWindow, AnArtifactSlotOffersWhatItsLevelAndBreakthroughsAllow) {
    // Here the gourd is put on by tapping through the selector, not by setting the equipped fields
    // as OpenGourdSlot does. Level 7 with one breakthrough has passed the step at 5 and not yet
    // reached the one at 10.
    Play(R"(enter
            set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"artifact_dew_gourd","instanceId":"gear_3","amount":1}]
            set artifactSlotLevel 7
            set artifactSlotBreakthrough 1
            tap 全局顶栏/Avatar
            tap 装备
            tap ArtifactSlot
            tap EquipmentSelector/SelectorPanel/Cards/Item0
            tap ArtifactGrowth
            see 法宝位养炼 7/20 · 突破 1/4)");
    EXPECT_EQ(Label("突破"), "未到突破节点");
    EXPECT_FALSE(Control("突破").Interactable());
    EXPECT_FALSE(Shown("觉醒甲"));

    // Level 10 alone is not enough: with one breakthrough the branches stay hidden until the
    // second is set.
    Play("set artifactSlotLevel 10");
    EXPECT_FALSE(Shown("觉醒甲"));
    Play("set artifactSlotBreakthrough 2");
    EXPECT_TRUE(Shown("觉醒甲"));
    EXPECT_FALSE(Control("养成").Interactable()) << "from the tenth level on, a branch is chosen first";
    EXPECT_EQ(Label("觉醒甲"), "甘霖");
    EXPECT_EQ(Label("觉醒乙"), "藤络");
    Play("set artifactSlotBranch \"a\"");
    EXPECT_TRUE(Control("养成").Interactable());
    EXPECT_EQ(Label("养成"), "养炼至 11 级");
    EXPECT_EQ(Label("觉醒甲"), "已觉醒 · 甘霖");
    EXPECT_FALSE(Control("觉醒甲").Interactable()) << "only the branch not chosen is offered";
    EXPECT_TRUE(Control("觉醒乙").Interactable());

    // With level 20 and all four breakthroughs the same button turns from raising the level to
    // tempering. The second `see` starts at the percent sign, so the chance itself is left to the
    // test of the temper bands.
    Play(R"(set artifactSlotLevel 20
            set artifactSlotBreakthrough 4
            set artifactSlotBranch "a"
            set artifactSlotTemperFails 2
            see 法宝位养炼 20/20 · 突破 4/4\n淬灵 0/100 · 火候 2/4
            see %　火候 2/4\n连续失败四次后，下次淬灵必定成功。)");
    EXPECT_EQ(Label("养成"), "尝试淬灵至 1 重");
    const Node& reading = *The<EquipmentSlotGrowthWindow>().GetNode().FindDeep("资源");
    EXPECT_TRUE(reading.IsShown()) << "a cost in sand alone is read as any other";
    EXPECT_EQ(reading.FirstBelow<Text>()->GetText(), "括号内为：持有数量 / 本次需要");
    Play(
        "set artifactSlotTemperLevel 99 \n see 尝试淬灵至 100 重 \n set artifactSlotTemperLevel 100 \n see "
        "法宝位淬灵已达百重圆满");
    EXPECT_EQ(Label("养成"), "淬灵圆满");
    EXPECT_FALSE(Control("养成").Interactable());
    // Back at temper 0 the button is hidden because no breakthrough is left, not because tempering
    // is complete.
    Play("set artifactSlotTemperLevel 0");
    EXPECT_FALSE(Shown("突破"));

    Play(R"(set artifactSlotBranch ""
            set equippedArtifactInstanceId ""
            set equippedArtifact ""
            see 尚未选择觉醒方向，重新装备后按新法宝的对应方向生效。)");
    EXPECT_FALSE(Control("养成").Interactable());
}

// Before each fifth level is passed the cost block prices the breakthrough, sand included; between them, the next
// level. Without the artifact nothing can be pressed.
TEST_F(SlotGrowthWindow, TheCostIsOfTheBreakthroughAtEachFifthLevelAndOfTheNextLevelBetween) {
    // Empty stores make each price read as 0/n.
    OpenGourdSlot("set ore 0 \n set spiritStones 0 \n set artifactSand 0");
    // `cost` holds the expected lines parted by |, `raise` is the label of the level button, and
    // `breakthrough` tells which of the two buttons is open.
    struct Case {
        int level;
        int breakthroughs;
        const char* cost;
        bool sand;
        const char* raise;
        bool breakthrough;
    };
    // A breakthrough is due while fewer have been made than level / 5: 0 of 1 at level 5 and 3 of
    // 4 at level 20, but 1 of 1 at level 7, where the next level is priced instead.
    for (const auto& [level, breakthroughs, cost, sand, raise, breakthrough] :
         {Case{5, 0, "突破消耗|玄铁（0/17）|灵石（0/2100）|太初灵砂（0/1）", true, "等待突破", true},
          Case{7, 1, "养炼消耗|玄铁（0/10）|灵石（0/2960）", false, "养炼至 8 级", false},
          Case{20, 3, "突破消耗|玄铁（0/32）|灵石（0/4800）|太初灵砂（0/4）", true, "等待突破", true}}) {
        Play(fmt::format("set artifactSlotLevel {} \n set artifactSlotBreakthrough {}", level, breakthroughs));
        for (const auto& line : Split(cost, "|")) Play(fmt::format("see {}", line));
        if (!sand) Play("not 太初灵砂（");
        EXPECT_EQ(Label("养成"), raise) << level;
        EXPECT_EQ(Control("养成").Interactable(), !breakthrough) << level;
        EXPECT_EQ(Label("突破"), breakthrough ? "突破法宝位" : "未到突破节点") << level;
        // The breakthrough opens although the stores are empty, so this button too waits for the
        // level and not for the price.
        EXPECT_EQ(Control("突破").Interactable(), breakthrough) << level;
    }

    // The loop leaves level 20 with three breakthroughs, where the breakthrough would be open with
    // the gourd on. Level 7 with one would likewise open the level button, so in both checks only
    // the missing artifact closes it.
    Play("set equippedArtifactInstanceId \"\" \n set equippedArtifact \"\" \n see 请先装备法宝");
    EXPECT_FALSE(Control("突破").Interactable());
    Play("set artifactSlotLevel 7 \n set artifactSlotBreakthrough 1");
    EXPECT_FALSE(Control("养成").Interactable());
}

// Each twenty temper levels cost more sand and succeed less often.
TEST_F(SlotGrowthWindow, TemperingPricesAndOddsGoByBandsOfTwentyLevels) {
    OpenGourdSlot(R"(set artifactSlotLevel 20
                     set artifactSlotBreakthrough 4
                     set artifactSlotBranch "a"
                     set artifactSand 0)");
    struct Case {
        int temper;
        int sand;
        int chance;
    };
    // One case falls in each band. 19 and 20, like 59 and 60, stand on either side of a border:
    // the step from 19 to 20 raises the sand from 10 to 15 and lowers the chance from 80 to 65.
    for (const auto& [temper, sand, chance] :
         {Case{19, 10, 80}, Case{20, 15, 65}, Case{59, 20, 50}, Case{60, 30, 35}, Case{80, 50, 20}}) {
        Play(fmt::format("set artifactSlotTemperLevel {} \n see 太初灵砂（0/{}） \n see 成功率 {}%　火候 0/4", temper,
                         sand, chance));
        EXPECT_EQ(Label("养成"), fmt::format("尝试淬灵至 {} 重", temper + 1));
    }
    // Temper 80 is still below the cap of 100, so it is the empty slot that closes the button.
    Play("set equippedArtifactInstanceId \"\" \n set equippedArtifact \"\"");
    EXPECT_FALSE(Control("养成").Interactable());
}

// Taken off, the artifact leaves its awakening to the slot, and the window says which one is kept.
TEST_F(SlotGrowthWindow, AnEmptyArtifactSlotSaysWhichAwakeningItKeeps) {
    Play(R"(enter
            set artifactSlotLevel 12
            set artifactSlotBreakthrough 2
            tap 全局顶栏/Avatar
            tap 装备
            tap ArtifactGrowth
            see 法宝位养炼 12/20 · 突破 2/4)");
    // With no artifact worn, the kept branch is called direction one or two, not by an effect's
    // name such as 甘霖.
    for (const auto& [branch, kept] :
         {std::pair{"a", "觉醒方向一已保留"}, std::pair{"b", "觉醒方向二已保留"}, std::pair{"", "尚未选择觉醒方向"}}) {
        Play(fmt::format("set artifactSlotBranch \"{}\" \n see {}，重新装备后按新法宝的对应方向生效。", branch, kept));
    }
    // Level 12 with two breakthroughs would show the branches if an artifact were worn.
    EXPECT_FALSE(Shown("觉醒甲"));
    EXPECT_TRUE(Picture().ends_with("IconTreasure")) << Picture();
}

}  // namespace
