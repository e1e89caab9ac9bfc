#include <gtest/gtest.h>

#include "engine/ui.h"
#include "equipment/screens/equipment_slot_growth_window.h"
#include "support/played_game.h"

namespace {

class SlotGrowthWindow : public PlayedGame {
protected:
    const Button& Control(std::string_view name) {
        return *The<EquipmentSlotGrowthWindow>().GetNode().FindDeep(name)->Get<Button>();
    }
    std::string Label(std::string_view name) { return Control(name).Label()->GetText(); }
    bool Shown(std::string_view name) { return Control(name).GetNode().IsShown(); }
};

// A fellow's armour slot is named for the fellow and grows towards the cap of the fellow's quality, 60 for 地阶.
TEST_F(SlotGrowthWindow, AFellowsArmourSlotIsTitledForTheFellowAndRefinedOneLevelAtATime) {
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
}

// An artifact slot grows to 20 in steps of five, each closed by a breakthrough; it awakens after ten levels and two
// breakthroughs, and is then tempered. Taken off, the artifact leaves all of that to the slot.
TEST_F(SlotGrowthWindow, AnArtifactSlotOffersWhatItsLevelAndBreakthroughsAllow) {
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
    Play("set artifactSlotTemperLevel 0");
    EXPECT_FALSE(Shown("突破"));

    Play(R"(set artifactSlotBranch ""
            set equippedArtifactInstanceId ""
            set equippedArtifact ""
            see 尚未选择觉醒方向，重新装备后按新法宝的对应方向生效。)");
    EXPECT_FALSE(Control("养成").Interactable());
}

}  // namespace
