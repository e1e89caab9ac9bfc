/*
 * Plays the character sheet through a Driver: scripts of taps, waits and state changes bring the
 * sheet to a moment, and their own checks cover the words on screen and the stored state. What a
 * script does not compare, such as whether a button takes input, how far a card is scrolled or
 * which sprite is shown, is read from the widgets below the window 主角详情窗口. Each test builds its
 * own Driver and sets the state before the tap on the avatar opens the sheet. The opening script
 * is asserted first, because the widget lookups after it count on the sheet being there.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companions/screens/companion_card_view.h"
#include "core/root/game_bootstrap.h"
#include "core/state/game_state.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/shell/game_screen.h"

namespace {

/// The long texts of a selector, each scrolled down to its end; those too short to scroll are left out.
std::vector<ScrollView*> ScrolledToTheEnd(Driver& driver, std::string_view selector) {
    // Fellows have selectors of the same names.
    Node* sheet = driver.Session().GetScene().Root().FindDeep("主角详情窗口");
    // A missing sheet or selector gives an empty list rather than a crash, and the caller's check
    // for emptiness then fails the test.
    Node* root = sheet ? sheet->Find(selector) : nullptr;
    std::vector<ScrollView*> scrolled;
    if (!root) return scrolled;
    for (ScrollView* scroll : root->AllBelow<ScrollView>()) {
        scroll->ScrollToBottom();
        // The position runs from 1 at the top to 0 at the bottom. A text that fits its card does
        // not move, so half way is enough to tell the two apart without asking for an exact 0.
        if (scroll->NormalizedPosition().y < 0.5f) scrolled.push_back(scroll);
    }
    return scrolled;
}

/// A button of the sheet by its path below the sheet's window.
Button& SheetButton(Driver& driver, std::string_view path) {
    // Neither lookup is checked, so the sheet must be open and the path must exist. Callers keep
    // the reference over later scripts and read it anew, which counts on the sheet changing its
    // buttons rather than rebuilding them.
    return *driver.Session().GetScene().Root().FindDeep("主角详情窗口")->Find<Button>(path);
}

// One selector to try: its node's name, the tab that holds its slot, and the slot whose tap opens
// it.
struct Reopening {
    const char* selector;
    const char* page;
    const char* slot;
};

class SelectorReopening : public testing::TestWithParam<Reopening> {};

// The same ScrollView pointers are read before the close and after the reopening, so the test
// counts on the cards outliving a closed selector. That is also why a scroll position could be
// carried over at all.
TEST_P(SelectorReopening, StartsEveryCardFromItsTop) {
    const Reopening& reopening = GetParam();
    Driver driver;
    // Kept apart so that the second opening takes the very same steps as the first; the tab stays
    // chosen and need not be tapped again.
    const std::string open = fmt::format("tap {}\nwait 0.3\n", reopening.slot);
    // One state serves both parameters: the skills fill the technique selector, the pieces the
    // equipment one. The tab has to be tapped before the slot that lies on it.
    const Outcome opened = driver.Run(R"(
        enter
        set learnedSkills ["skill_basic_sword","skill_breath","skill_flame_palm","skill_earthbody"]
        set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"eq_cloud_fan","instanceId":"gear_7","amount":1},{"id":"eq_maple_bow","instanceId":"gear_8","amount":1}]
        tap 全局顶栏/Avatar
        wait 0.3
    )" + fmt::format("tap {}\n", reopening.page) +
                                      open);
    ASSERT_TRUE(opened) << opened.message;

    const auto scrolled = ScrolledToTheEnd(driver, reopening.selector);
    // Without a scrolled card the loop at the end would have nothing to check and the test would
    // pass for no reason.
    ASSERT_FALSE(scrolled.empty()) << "no card of " << reopening.selector << " is long enough to scroll";
    const Outcome reopened = driver.Run(fmt::format("tap {}/SelectorPanel/Close\n", reopening.selector) + open);
    ASSERT_TRUE(reopened) << reopened.message;
    // 1 is the top. The check does not stop at the first failure, so every card that kept its
    // place is named by its path.
    for (ScrollView* scroll : scrolled) EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << scroll->GetNode().Path();
}

// The last argument names each case after its selector. GoogleTest takes only letters, digits and
// underscores there and wants no name twice, so a second case for the same selector would need
// another naming.
INSTANTIATE_TEST_SUITE_P(CharacterSheet, SelectorReopening,
                         testing::Values(Reopening{"TechniqueSelector", "DetailPanel/Tab2", "TechniqueSlot0"},
                                         Reopening{"EquipmentSelector", "DetailPanel/Tab1", "WeaponSlot"}),
                         [](const auto& info) { return std::string(info.param.selector); });

// Nine techniques are learned, one more than a page holds: eight on the first page, 9 - 8 = 1 on
// the second.
TEST(CharacterSheet, TheTechniqueGrowthListShowsEightCardsAPage) {
    Driver driver;
    const Outcome opened = driver.Run(R"(
        enter
        set learnedSkills ["skill_basic_sword","skill_breath","skill_flame_palm","skill_earthbody","skill_goldenneedle","skill_waterstep","skill_beastheart","skill_greenwood","skill_thunder_finger"]
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab2
        tap TechniqueGrowth
        wait 0.3
        see 1 / 2
    )");
    ASSERT_TRUE(opened) << opened.message;
    const Node& cards =
        *driver.Session().GetScene().Root().FindDeep("TechniqueGrowthListViewport")->FindDeep("Content");
    // Counts the active children, not all of them, since cards not needed on a page may stay below
    // Content switched off. It looks at the live node, so each call counts the page shown at that
    // time.
    const auto shownCards = [&] {
        int shown = 0;
        for (int i = 0; i < cards.ChildCount(); ++i) shown += cards.Child(i).IsActive();
        return shown;
    };
    EXPECT_EQ(shownCards(), 8);
    Button& previous = SheetButton(driver, "TechniqueGrowthPopup/Card/ListPage/Pager/Previous");
    Button& next = SheetButton(driver, "TechniqueGrowthPopup/Card/ListPage/Pager/Next");
    EXPECT_FALSE(previous.Interactable());
    EXPECT_TRUE(next.Interactable());
    const Outcome turned = driver.Run("tap TechniqueGrowthPopup/Card/ListPage/Pager/Next \n see 2 / 2");
    ASSERT_TRUE(turned) << turned.message;
    EXPECT_EQ(shownCards(), 1);
    // The second page fills the cards from Item0 again: the ninth technique is not found under
    // Item8.
    EXPECT_TRUE(cards.Find("Item0")->IsActive());
    EXPECT_TRUE(previous.Interactable());
    EXPECT_FALSE(next.Interactable());

    // Back from a technique to the same page; a category, or opening again, starts from the first.
    const Outcome browsed = driver.Run(R"(
        tap TechniqueGrowthListViewport/Content/Item0
        tap DetailPage/Back
        see 2 / 2
        tap ListPage/Category0
        see 1 / 2
        tap TechniqueGrowthPopup/Card/ListPage/Pager/Next
        tap ListPage/Category1
        tap TechniqueGrowthPopup/Card/Close
        tap TechniqueGrowth
        see 1 / 2
    )");
    EXPECT_TRUE(browsed) << browsed.message;

    // Only the chosen category is marked.
    const Node& list = *driver.Session().GetScene().Root().FindDeep("TechniqueGrowthPopup")->Find("Card/ListPage");
    // Gives the indices rather than a number, so that no mark, two marks and a mark on the wrong
    // category all fail, and the failure shows which were lit.
    const auto marked = [&] {
        std::vector<int> categories;
        for (int i = 0; i < 7; ++i) {
            if (list.FindDeep(fmt::format("Category{}", i))->Find("Selected")->IsActive()) categories.push_back(i);
        }
        return categories;
    };
    ASSERT_TRUE(driver.Run("tap ListPage/Category2"));
    EXPECT_EQ(marked(), std::vector{2});
    // Going back to the first category shows that the mark of the third is taken away again, not
    // only that new marks are set.
    ASSERT_TRUE(driver.Run("tap ListPage/Category0"));
    EXPECT_EQ(marked(), std::vector{0});
}

// The main slot keeps its technique; an empty auxiliary slot with nothing left to learn says so.
TEST(CharacterSheet, TheTechniqueSelectorTellsWhatTheSlotAllows) {
    Driver driver;
    // Inside a raw string the \n after the slot's name reaches the driver as a backslash and a
    // letter, while the real line ends part the steps. The only technique learned sits in the main
    // slot, so nothing is left for the first auxiliary one.
    const Outcome opened = driver.Run(R"(
        enter
        set learnedSkills ["skill_basic_sword"]
        set equippedTechniques ["skill_basic_sword","",""]
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab2
        see 辅助功法 1\n空位 · 点击选择
        see 点击“功法提升”可查看全部已领悟功法。
        tap TechniqueSlot1
        wait 0.3
        see 选择辅助功法 1
        see 没有其他可装配功法，可前往修炼页继续参悟。
        see 当前槽位为空
        see 从下方已领悟功法中选择一门即可装配。
    )");
    ASSERT_TRUE(opened) << opened.message;
    // All slots share this one button; its label and state are read again after each slot is
    // opened.
    Button& unequip = SheetButton(driver, "TechniqueSelector/SelectorPanel/Unequip");
    EXPECT_FALSE(unequip.Interactable());
    EXPECT_EQ(unequip.Label()->GetText(), "当前槽位为空");

    const Outcome main = driver.Run(R"(
        tap TechniqueSelector/SelectorPanel/Close
        tap TechniqueSlot0
        wait 0.3
        see 选择本命绝技
        see 上下滑动卡片查看完整属性，点击卡片立即装配。
        see 1 / 1
        tap TechniqueSelector/SelectorPanel/Cards/Item0
        see 该功法当前正在佩戴
    )");
    ASSERT_TRUE(main) << main.message;
    // The main slot is filled and still cannot be emptied, so the button is closed as for an empty
    // slot but gives another reason.
    EXPECT_FALSE(unequip.Interactable());
    EXPECT_EQ(unequip.Label()->GetText(), "本命位不可卸下");

    // With the sword technique worn in the main slot, the first card offered to slot 2 is the
    // newly learned one. It lands in the third entry and the second stays empty: the index in the
    // list is the slot's number.
    const Outcome learned = driver.Run(R"(
        set learnedSkills ["skill_basic_sword","skill_breath"]
        tap TechniqueSelector/SelectorPanel/Close
        tap TechniqueSlot2
        wait 0.3
        tap TechniqueSelector/SelectorPanel/Cards/Item0
        waitfor 已装配功法「龟息吐纳术」
        expect equippedTechniques ["skill_basic_sword","","skill_breath"]
        tap TechniqueSlot2
        wait 0.3
    )");
    ASSERT_TRUE(learned) << learned.message;
    EXPECT_TRUE(unequip.Interactable());
    EXPECT_EQ(unequip.Label()->GetText(), "卸下当前功法");
    // Taking a technique off leaves an empty string in its place, so the list keeps its three
    // entries. The selector stays open on the same slot.
    const Outcome removed = driver.Run(R"(
        tap 卸下当前功法
        waitfor 已卸下辅助功法
        expect equippedTechniques ["skill_basic_sword","",""]
        see 选择辅助功法 2
    )");
    EXPECT_TRUE(removed) << removed.message;
}

// A card tells the technique's level; the rules text is a toggle whose label says the way back.
TEST(CharacterSheet, TheGrowthDetailTogglesBetweenSummaryAndRules) {
    Driver driver;
    // The line end after 7级 in the first check makes the level the last thing on the card's title
    // line.
    const Outcome opened = driver.Run(R"(
        enter
        set learnedSkills ["skill_basic_sword"]
        set techniqueProgress [{"skillId":"skill_basic_sword","level":7}]
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab2
        tap TechniqueGrowth
        wait 0.3
        see 引气剑诀 · 7级\n
        tap TechniqueGrowthListViewport/Content/Item0
        see 引气剑诀 · 
    )");
    ASSERT_TRUE(opened) << opened.message;
    // The label names what a tap leads to, not what is shown: 完整效果 stands over the summary, 返回简表
    // over the rules.
    Button& rules = SheetButton(driver, "TechniqueGrowthPopup/Card/DetailPage/Rules");
    EXPECT_EQ(rules.Label()->GetText(), "完整效果");
    ASSERT_TRUE(driver.Run("tap DetailPage/Rules"));
    EXPECT_EQ(rules.Label()->GetText(), "返回简表");
    ASSERT_TRUE(driver.Run("tap DetailPage/Rules"));
    EXPECT_EQ(rules.Label()->GetText(), "完整效果");
    // Leaves while the rules are open, which is the only way to see whether the page forgets the
    // toggle.
    ASSERT_TRUE(
        driver.Run("tap DetailPage/Rules \n tap DetailPage/Back \n tap TechniqueGrowthListViewport/Content/Item0"));
    EXPECT_EQ(rules.Label()->GetText(), "完整效果") << "back on the list, the rules are put away";
}

// Raising waits at every tenth level for a breakthrough; the branches open at 20 and 60, each letter until chosen.
TEST(CharacterSheet, TheGrowthStepsOpenOnlyWhereTheRulesAllow) {
    // One state of the technique and the steps it should leave open.
    struct Case {
        int realm, level, breakthroughs;
        const char *branch, *advanced;
        // The order must match that of the paths in `steps` below, since the two are compared
        // index by index.
        std::array<bool, 6> open;  // upgrade, breakthrough, branch A and B, advanced A and B
    };
    // At level 10 with no breakthrough made, one is due and raising is shut. At level 20 with two
    // made none is due, yet the first realm goes no higher, so raising stays shut until realm 7. A
    // chosen letter closes only itself: with A taken, B remains open.
    const Case cases[] = {{0, 7, 0, "", "", {true, false, false, false, false, false}},
                          {0, 10, 0, "", "", {false, true, false, false, false, false}},
                          {0, 20, 2, "", "", {false, false, true, true, false, false}},
                          {7, 20, 2, "A", "", {true, false, false, true, false, false}},
                          {7, 60, 6, "B", "", {true, false, true, false, true, true}},
                          {7, 60, 6, "B", "A", {true, false, true, false, false, true}}};
    Driver driver;
    ASSERT_TRUE(driver.Run(R"(
        enter
        set learnedSkills ["skill_basic_sword"]
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab2
        tap TechniqueGrowth
        wait 0.3
    )"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.realm << " " << c.level << c.branch << c.advanced);
        // The doubled braces are fmt's way to write single ones in the JSON. The state is set
        // while the list is shown, and the tap then opens the detail on it.
        const Outcome shown = driver.Run(fmt::format(
            R"(set realmIndex {}
               set techniqueProgress [{{"skillId":"skill_basic_sword","level":{},"breakthrough":{},"branch":"{}","advancedBranch":"{}"}}]
               tap TechniqueGrowthListViewport/Content/Item0)",
            c.realm, c.level, c.breakthroughs, c.branch, c.advanced));
        ASSERT_TRUE(shown) << shown.message;
        std::array<bool, 6> open;
        const char* steps[] = {"Raise/Upgrade", "Raise/Breakthrough", "Style/BranchA",
                               "Style/BranchB", "Trait/AdvancedA",    "Trait/AdvancedB"};
        for (int i = 0; i < 6; ++i) {
            open[i] =
                SheetButton(driver, fmt::format("TechniqueGrowthPopup/Card/DetailPage/{}", steps[i])).Interactable();
        }
        // Whole arrays are compared, so a failure prints all six steps at once.
        EXPECT_EQ(open, c.open);
        // The next case taps a card of the list, so the detail page has to be left first.
        ASSERT_TRUE(driver.Run("tap DetailPage/Back"));
    }
}

// Four candidates a page, with the worn piece as the base; unequipping is offered only while something is worn.
TEST(CharacterSheet, TheEquipmentSelectorOffersOnlyWhatCanBeDone) {
    Driver driver;
    // Five pieces are owned and gear_1 is worn, which leaves four candidates: exactly one full
    // page.
    const Outcome opened = driver.Run(R"(
        enter
        set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"eq_stone_axe","instanceId":"gear_3","amount":1},{"id":"eq_iron_sabre","instanceId":"gear_4","amount":1},{"id":"eq_cloud_fan","instanceId":"gear_5","amount":1},{"id":"eq_maple_bow","instanceId":"gear_6","amount":1}]
        set equippedWeaponInstanceId "gear_1"
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab1
        tap WeaponSlot
        wait 0.3
        see 待穿戴装备：上下滑动卡片查看完整详情，点击卡片立即替换。
        see 1 / 1
    )");
    ASSERT_TRUE(opened) << opened.message;
    Button& unequip = SheetButton(driver, "EquipmentSelector/SelectorPanel/Unequip");
    Button& previous = SheetButton(driver, "EquipmentSelector/SelectorPanel/Pager/Previous");
    Button& next = SheetButton(driver, "EquipmentSelector/SelectorPanel/Pager/Next");
    EXPECT_TRUE(unequip.Interactable());
    EXPECT_EQ(unequip.Label()->GetText(), "卸下当前装备");
    EXPECT_FALSE(previous.Interactable());
    EXPECT_FALSE(next.Interactable());

    // The sword that comes off makes the fifth candidate, on a page of its own.
    const Outcome unequipped = driver.Run(R"(
        tap 卸下当前装备
        waitfor 已卸下「桃木剑」
        expect equippedWeaponInstanceId ""
        see 选择主角灵兵
        see 1 / 2
    )");
    ASSERT_TRUE(unequipped) << unequipped.message;
    EXPECT_FALSE(unequip.Interactable());
    EXPECT_EQ(unequip.Label()->GetText(), "当前槽位为空");
    EXPECT_FALSE(previous.Interactable());
    EXPECT_TRUE(next.Interactable());
    // The second tap on Next comes on the last page, where the button is closed: the script goes
    // on and the page stays 2 / 2.
    const Outcome turned = driver.Run(R"(
        tap EquipmentSelector/SelectorPanel/Pager/Next
        see 2 / 2
        tap EquipmentSelector/SelectorPanel/Pager/Next
        see 2 / 2
    )");
    ASSERT_TRUE(turned) << turned.message;
    EXPECT_TRUE(previous.Interactable());
    EXPECT_FALSE(next.Interactable());
}

// The portrait's widget is looked up once and read before and after the switch, so it must be the
// same Image that takes the new sprite.
TEST(CharacterSheet, ThePortraitFollowsTheAppearanceChosen) {
    Driver driver;
    ASSERT_TRUE(driver.Run("enter \n tap 全局顶栏/Avatar \n wait 0.3"));
    const Image* portrait = driver.Session()
                                .GetScene()
                                .Root()
                                .FindDeep("主角详情窗口")
                                ->Find<Image>("DetailPanel/Header/Niche/Portrait/Picture");
    ASSERT_NE(portrait, nullptr);
    const Sprite* plain = CompanionCardView::LoadPlayerPortrait("default", "Logo");
    const Sprite* female = CompanionCardView::LoadPlayerPortrait("female", "Logo");
    // Were both looks to load the same sprite, the last check would pass without any change of
    // portrait.
    ASSERT_NE(plain, female);
    // Sprites are compared by address, which counts on a portrait loaded twice being one and the
    // same Sprite.
    EXPECT_EQ(portrait->GetSprite(), plain);
    const Outcome switched = driver.Run(R"(
        tap SwitchSkin
        wait 0.3
        tap AppearanceSelector/SelectorPanel/Inner/Items/Item1
        waitfor 已切换主角形象：云瑶
    )");
    ASSERT_TRUE(switched) << switched.message;
    EXPECT_EQ(portrait->GetSprite(), female);
}

// The script never sets the player's weapon; the gear_1 expected at the end is the one a new game
// starts with.
TEST(CharacterSheet, APieceAFellowPutOnMeanwhileStaysWithTheFellow) {
    Driver driver;
    const Outcome opened = driver.Run(R"(
        enter
        set fellows [{"id":"fellow_xiaoman","acquired":true}]
        set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},{"id":"eq_stone_axe","instanceId":"gear_9","amount":1}]
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab1
        tap WeaponSlot
        wait 0.3
    )");
    ASSERT_TRUE(opened) << opened.message;
    // Behind the open selector's back, as no screen of the game could.
    FellowState& fellow = Game::Root().State().fellows.at(0);
    // The two fields must speak of the same piece: gear_9 is the stone axe of the inventory above.
    fellow.equippedWeaponId = "eq_stone_axe";
    fellow.weaponInstanceId = "gear_9";

    // gear_1 is worn, so gear_9 is the only candidate and stands in Item0. The tap is refused,
    // both wearers keep what they have, and the list is drawn again without the piece.
    const Outcome tapped = driver.Run(R"(
        tap EquipmentSelector/SelectorPanel/Cards/Item0
        see 该件装备刚刚已被其他角色穿戴
        expect equippedWeaponInstanceId "gear_1"
        expect fellows.0.weaponInstanceId "gear_9"
        see 暂无待穿戴成品，可前往炼器室打造或从其他角色卸下。
    )");
    EXPECT_TRUE(tapped) << tapped.message;
}

// The new inventory lacks the weapon that a new game wears, so the slot holds the id of a piece
// that is gone. The unequip button still works then, and clears the id with a message of its own.
TEST(CharacterSheet, AVanishedPieceIsClearedFromItsSlotWithTheSelectorOpen) {
    Driver driver;
    const Outcome played = driver.Run(R"(
        enter
        set inventory [{"id":"armor_cloth","instanceId":"gear_2","amount":1}]
        tap 全局顶栏/Avatar
        wait 0.3
        tap DetailPanel/Tab1
        tap WeaponSlot
        wait 0.3
        tap 卸下当前装备
        waitfor 已清理失效装备
        expect equippedWeaponInstanceId ""
        see 选择主角灵兵
        see 当前槽位为空
    )");
    EXPECT_TRUE(played) << played.message;
}

}  // namespace
