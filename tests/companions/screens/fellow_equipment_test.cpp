#include <gtest/gtest.h>

#include "base/text.h"
#include "companions/screens/companion_detail_window.h"
#include "drive/driver.h"
#include "engine/widgets/scroll_view.h"
#include "equipment/rules/artifact_build_service.h"

namespace {

constexpr std::string_view kSelectorTitle = "为「陆青崖」选择灵兵";

/// The fellow wears the player's sword; a blade of a set and an artifact lie in the ring.
constexpr std::string_view kArmoury = R"(
    set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"eq_void_blade","instanceId":"gear_21","amount":1},{"id":"artifact_pagoda","instanceId":"gear_23","amount":1}]
    set fellows.0.weaponInstanceId "gear_1"
    set fellows.0.equippedWeaponId "eq_wood_sword"
)";

/// A fellow on the page of its equipment, and the player's sword in the ring.
class FellowEquipment : public testing::Test {
protected:
    void SetUp() override {
        Play(R"(
            enter
            set fellows [{"id":"fellow_luqingya","acquired":true}]
            set equippedWeaponInstanceId ""
            set equippedWeapon ""
            tap 导航_灵契
            tap RosterScroll/Content/Card0
            tap GrowthTab3
        )");
    }

    void Play(std::string_view script) {
        const Outcome played = driver.Run(script);
        ASSERT_TRUE(played) << played.message;
    }

    static CompanionDetailWindow& Window() { return *Scene::Current().First<CompanionDetailWindow>(); }

    static float CandidateScroll() {
        Node* card = Scene::Current().Find("主界面/契灵详情/EquipmentSelector/SelectorPanel/Cards/Item0");
        return card->FirstBelow<ScrollView>()->NormalizedPosition().y;
    }

    Driver driver;
};

TEST_F(FellowEquipment, TheSelectorBelongsToOneVisitOfTheWindow) {
    Play(fmt::format("tap Page3/WeaponSlot \n see {}", kSelectorTitle));
    Window().Open("fellow_luqingya");
    Play(fmt::format("not {} \n see 未穿戴 · 点击选择", kSelectorTitle));

    Play(fmt::format("tap Page3/WeaponSlot \n see {}", kSelectorTitle));
    Window().Close();
    Window().Open("fellow_luqingya");
    Play(fmt::format("not {}", kSelectorTitle));
}

TEST_F(FellowEquipment, ALookAtASlotStartsFromTheTopOfEachCard) {
    Play(kArmoury);
    Play("tap Page3/WeaponSlot \n drag Item0/Detail 0 240 \n wait 1");
    ASSERT_LT(CandidateScroll(), 0.99f);
    // A redraw keeps the reader's place.
    Play("grant stone:1");
    EXPECT_LT(CandidateScroll(), 0.99f);

    Play("tap SelectorPanel/Close \n tap Page3/WeaponSlot");
    EXPECT_FLOAT_EQ(CandidateScroll(), 1);
}

TEST_F(FellowEquipment, APieceThatNoLongerExistsIsTakenOffByAName) {
    Play(R"(
        set fellows.0.weaponInstanceId "gear_404"
        set fellows.0.equippedWeaponId "sword_lost"
        tap Page3/WeaponSlot
        see 当前槽位为空
        tap Unequip
        see 已卸下「未知装备」，该成品已回到纳戒可用状态
        expect fellows.0.weaponInstanceId ""
        expect fellows.0.equippedWeaponId ""
    )");
}

// The footer stays in view under the card's text, which would otherwise end with the same line.
TEST_F(FellowEquipment, ACandidateSaysItsComparisonOnce) {
    Play(kArmoury);
    const auto card = [](std::string_view part) {
        const Node* node =
            Scene::Current().Find("主界面/契灵详情/EquipmentSelector/SelectorPanel/Cards/Item0")->Find(part);
        const Text* text = node->Get<Text>();
        return (text ? text : node->FirstBelow<Text>())->GetText();
    };
    for (const auto& [slot, pinned] : {std::pair{"WeaponSlot", "对比当前"}, std::pair{"ArtifactSlot", "法宝效果："}}) {
        Play(fmt::format("tap Page3/{} \n wait 0.3", slot));
        EXPECT_TRUE(card("Verdict").starts_with(pinned)) << card("Verdict") << "|" << card("Detail");
        EXPECT_FALSE(Contains(card("Detail"), pinned)) << card("Detail");
        Play("tap SelectorPanel/Close");
    }
}

// The weapon and armour slots are refined up to the cap of the fellow's quality, 60 for 陆青崖 of 地阶; the artifact's
// slot is raised to level 20 through four breakthroughs, and only then tempered.
TEST_F(FellowEquipment, TheGrowthButtonsCountToTheirCapsAndTheArtifactIsTemperedLast) {
    const auto label = [this](std::string_view growth) {
        return Window().GetNode().FindDeep(growth)->FirstBelow<Button>()->Label()->GetText();
    };
    Play("set fellows.0.weaponSlotRefineLevel 12");
    EXPECT_EQ(label("WeaponGrowth"), "灵兵精炼\n12/60");
    EXPECT_EQ(label("ArmorGrowth"), "护甲精炼\n0/60");
    const struct {
        int level, breakthrough;
        const char* expected;
    } cases[] = {{19, 4, "法宝养炼\n19/20"}, {20, 3, "法宝养炼\n20/20"}, {20, 4, "法宝淬灵\n7/100"}};
    for (const auto& [level, breakthrough, expected] : cases) {
        Play(fmt::format(R"(
            set fellows.0.artifactSlotLevel {}
            set fellows.0.artifactSlotBreakthrough {}
            set fellows.0.artifactSlotTemperLevel 7
        )",
                         level, breakthrough));
        EXPECT_EQ(label("ArtifactGrowth"), expected);
    }
}

// The equipment tab's dot lights while a slot is empty and a piece of its kind is owned, worn by another or not; a
// full set of slots, or empty slots with nothing to fill them, leave it dark.
TEST_F(FellowEquipment, TheTabsDotLightsWhileAnEmptySlotCouldBeFilled) {
    const auto lit = [this] {
        const Node* dot = Window().GetNode().FindDeep("GrowthTab3")->FindDeep("RedDot");
        return dot && dot->IsActive();
    };
    Play(R"(
        set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1}]
        set equippedWeaponInstanceId ""
    )");
    EXPECT_TRUE(lit()) << "the sword in the ring fits the empty weapon slot";
    Play(R"(
        set fellows.0.weaponInstanceId "gear_1"
        set fellows.0.equippedWeaponId "eq_wood_sword"
    )");
    EXPECT_FALSE(lit()) << "the armour and artifact slots are empty, but nothing fits them";
    Play(R"(
        set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1}]
        set equippedArmorInstanceId "gear_2"
    )");
    EXPECT_TRUE(lit()) << "the player's armour would fit the empty armour slot";
    Play(R"(
        set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"armor_cloth","instanceId":"gear_2","amount":1},{"id":"artifact_pagoda","instanceId":"gear_23","amount":1}]
        set equippedArmorInstanceId ""
        set fellows.0.armorInstanceId "gear_2"
        set fellows.0.equippedArmorId "armor_cloth"
        set fellows.0.artifactInstanceId "gear_23"
        set fellows.0.equippedArtifactId "artifact_pagoda"
    )");
    EXPECT_FALSE(lit()) << "every slot is full";
}

// A worn weapon reads its slot, its name in its quality's colour, the quality and its base figures; the selector for
// the slot offers the unworn pieces of its kind, four to a page, and takes off the worn one.
// A worn artifact is named with what it does and the load it puts on the formation.
TEST_F(FellowEquipment, AWornArtifactNamesItsEffectAndItsLoad) {
    Play(R"(
        set inventory [{"id":"artifact_tiger_tally","instanceId":"gear_40","amount":1}]
        set fellows.0.artifactInstanceId "gear_40"
        set fellows.0.equippedArtifactId "artifact_tiger_tally"
    )");
    const std::string worn =
        Window().GetNode().Find("DetailPanel/Growth/Page3/ArtifactSlot/Label")->FirstBelow<Text>()->GetText();
    EXPECT_TRUE(worn.starts_with("法宝 · <color=#")) << worn;
    EXPECT_TRUE(worn.ends_with(
        fmt::format(">伏虎铜符</color> · 凡品\n{} · 负载 1", ArtifactBuildService::EffectText("attack_pct", 4))))
        << worn;
}

TEST_F(FellowEquipment, AWornPieceIsNamedAndTheSelectorOffersTheRest) {
    std::string inventory = R"({"id":"eq_wood_sword","instanceId":"gear_1","amount":1})";
    for (int i = 0; i < 9; ++i)
        inventory += fmt::format(R"(,{{"id":"eq_wood_sword","instanceId":"gear_{}","amount":1}})", 30 + i);
    Play(fmt::format(R"(
        set inventory [{}]
        set fellows.0.weaponInstanceId "gear_1"
        set fellows.0.equippedWeaponId "eq_wood_sword"
    )",
                     inventory));
    const auto text = [this](std::string_view path) {
        return Window().GetNode().Find(path)->FirstBelow<Text>()->GetText();
    };
    const std::string worn = text("DetailPanel/Growth/Page3/WeaponSlot/Label");
    EXPECT_TRUE(worn.starts_with("灵兵 · <color=#")) << worn;
    EXPECT_TRUE(worn.ends_with(">桃木剑</color> · 凡品\n攻击 +6　防御 +0")) << worn;
    EXPECT_EQ(text("DetailPanel/Growth/Page3/ArmorSlot/Label"), "护甲\n未穿戴 · 点击选择");

    Play("tap Page3/WeaponSlot \n wait 0.3");
    Node& panel = *Scene::Current().Find("主界面/契灵详情/EquipmentSelector/SelectorPanel");
    const auto pressable = [&](std::string_view path) {
        return panel.Find(path)->FirstBelow<Button>()->Interactable();
    };
    EXPECT_EQ(panel.Find("Hint")->FirstBelow<Text>()->GetText(),
              "仅显示未穿戴装备；上下滑动卡片查看详情，点击立即替换。");
    EXPECT_EQ(panel.Find("Unequip")->FirstBelow<Text>()->GetText(), "卸下当前装备");
    EXPECT_TRUE(pressable("Unequip"));
    EXPECT_EQ(panel.Find("Pager/Page")->FirstBelow<Text>()->GetText(), "1 / 3");
    EXPECT_FALSE(pressable("Pager/Previous"));
    Play("tap SelectorPanel/Pager/Next \n tap SelectorPanel/Pager/Next");
    EXPECT_FALSE(pressable("Pager/Next"));
    EXPECT_TRUE(panel.Find("Cards/Item0")->IsActive());
    EXPECT_FALSE(panel.Find("Cards/Item1")->IsActive()) << "the third page holds the ninth piece alone";
    // Pieces that leave the ring while the last page is shown take the page with them.
    Play(
        R"(set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"eq_wood_sword","instanceId":"gear_30","amount":1}]
            wait 0.1)");
    EXPECT_EQ(panel.Find("Pager/Page")->FirstBelow<Text>()->GetText(), "1 / 1");
    EXPECT_TRUE(panel.Find("Cards/Item0")->IsActive());

    Play("tap SelectorPanel/Close \n tap Page3/ArmorSlot \n wait 0.3");
    EXPECT_EQ(panel.Find("Hint")->FirstBelow<Text>()->GetText(),
              "暂无未穿戴的同类成品，可先卸下其他角色装备或前往炼器室打造。");
    EXPECT_FALSE(pressable("Unequip"));
    EXPECT_EQ(panel.Find("Unequip")->FirstBelow<Text>()->GetText(), "当前槽位为空");
}

}  // namespace
