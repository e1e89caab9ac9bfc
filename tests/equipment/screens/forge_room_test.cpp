#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "equipment/screens/equipment_module.h"
#include "support/played_game.h"

namespace {

class ForgeRoom : public PlayedGame {
protected:
    ForgeRoom() {
        Play(R"(enter
                set inventory [{"id":"pill_gather_qi","amount":1}]
                set equippedWeapon ""
                set equippedArmor ""
                set ore 100
                set spiritStones 0
                tap 洞府
                tap 洞府/Tab2)");
    }

    const Node& Room() { return The<EquipmentModule>().GetNode(); }
    /// Whether the child `mark` of the blueprint or tab `cell` shows.
    bool Marked(std::string_view cell, std::string_view mark) { return Room().FindDeep(cell)->Find(mark)->IsActive(); }
    bool Dotted(std::string_view tab) {
        const Node* dot = Room().FindDeep(tab)->FindDeep("RedDot");
        return dot && dot->IsActive();
    }
};

// Each tab's dot tells whether anything of its own kind can be forged, whichever tab is shown.
TEST_F(ForgeRoom, EachTabsDotTellsOfItsOwnBlueprints) {
    EXPECT_TRUE(Dotted("Category0"));
    EXPECT_FALSE(Dotted("Category2")) << "an artifact takes spirit stones";
    Play("set spiritStones 5000");
    EXPECT_TRUE(Dotted("Category2"));
    Play("set ore 0");
    EXPECT_FALSE(Dotted("Category0"));
}

// A blueprint not yet learnt is greyed; the product line names kind, tier and quality; the recast window opens only
// once there is a piece to recast.
TEST_F(ForgeRoom, ShowsWhatABlueprintMakesAndGreysWhatIsNotLearnt) {
    const auto tint = [this](int blueprint) {
        return Room().FindDeep(fmt::format("Blueprint{}", blueprint))->Find("Icon")->Get<Image>()->GetColor();
    };
    EXPECT_EQ(tint(1), kWhite);
    EXPECT_EQ(tint(13), (Color{0.45f, 0.45f, 0.45f, 1}));
    const auto recast = [this] { return Room().FindDeep("Recast")->Get<Button>()->Interactable(); };
    EXPECT_FALSE(recast());

    Play("tap Blueprint1 \n see 攻击 +8 \n tap ForgeRoom/Detail/Inner/Forge");
    EXPECT_TRUE(recast());
    Play(R"(tap Category2
            see 承露葫芦
            see 御器负载 1\n类型 法宝　品阶 1　品质)");
}

// The detail names what a blueprint makes and what it takes: stones and sand only for an artifact, each beside its
// own stores. A blueprint of a tier above the mastery is padlocked.
TEST_F(ForgeRoom, TheDetailPricesEachBlueprintAndTheMasteryUnlocksItsTier) {
    const auto padlocked = [this](int blueprint) { return Marked(fmt::format("Blueprint{}", blueprint), "Padlock"); };
    Play("see 炼器造诣 1");
    EXPECT_FALSE(padlocked(0));
    EXPECT_TRUE(padlocked(13));
    Play(R"(set spiritStones 4000
            set artifactSand 9
            tap Category2
            tap Blueprint4
            see 离火灯
            see 图纸未解锁
            see 每3回合以34%攻法引燃最低气血敌人\n御器负载 2\n类型 法宝　品阶 3　品质 精良
            see 玄铁（100/52）
            see 灵石（4000/4700）
            see 太初灵砂（9/2）
            set mainStageClears 16
            see 炼器造诣 3
            see 材料不足)");
    EXPECT_FALSE(padlocked(4));
    Play(R"(tap Category0
            tap Blueprint2
            see 雁翎刀
            see 攻击 +16　防御 +0\n类型 灵兵　品阶 2　品质 精良
            see 玄铁（100/14）
            not 灵石（
            not 太初灵砂（)");
}

// The forge button and a blueprint's dot wait for the whole price: the sword's 4 ore, not the axe's 6.
TEST_F(ForgeRoom, ABlueprintIsForgeableOnlyWithItsWholePrice) {
    const auto dotted = [this](int blueprint) {
        const Node* dot = Room().FindDeep(fmt::format("Blueprint{}", blueprint))->FindDeep("RedDot");
        return dot && dot->IsActive();
    };
    const auto forgeable = [this] { return Room().Find("Detail/Inner/Forge")->Get<Button>()->Interactable(); };
    Play("set ore 3 \n tap Blueprint0 \n see 桃木剑");
    EXPECT_FALSE(forgeable());
    EXPECT_FALSE(dotted(0));
    Play("set ore 4");
    EXPECT_TRUE(forgeable());
    EXPECT_TRUE(dotted(0));
    EXPECT_FALSE(dotted(1));
    Play("tap Blueprint1 \n see 青石斧");
    EXPECT_FALSE(forgeable());
}

// The selection frame follows the tapped blueprint; another tab starts again at its first; the result banner keeps
// the last forge's message.
TEST_F(ForgeRoom, TheFrameFollowsTheSelectionAndTheBannerKeepsTheLastForge) {
    const auto framed = [this](int blueprint) { return Marked(fmt::format("Blueprint{}", blueprint), "Selected"); };
    Play("tap Blueprint3 \n see 流云扇");
    EXPECT_TRUE(framed(3));
    EXPECT_FALSE(framed(0));
    Play("tap Category1 \n see 粗布短褐");
    EXPECT_TRUE(framed(0));
    EXPECT_FALSE(framed(3));
    EXPECT_EQ(
        std::tuple(Marked("Category0", "Selected"), Marked("Category1", "Selected"), Marked("Category2", "Selected")),
        std::tuple(false, true, false));
    Play("set worldProgress 5 \n tap Blueprint1 \n tap ForgeRoom/Detail/Inner/Forge \n wait 3");
    EXPECT_EQ(Room().Find("Anvil/Result")->FirstBelow<Text>()->PlainText(), "打造成功：「青石护心甲」已放入纳戒");
    // The roll is seeded with the world's progress.
    Play(R"(expect inventory.1.instanceId "gear_3"
            expect equipmentRolls.2 {"instanceId":"gear_3","itemId":"armor_stone_vest","affix1":"counter","affix2":"crit","rarity":2,"lockedAffix":-1,"rerolls":0,"recycleLocked":false})");
}

}  // namespace
