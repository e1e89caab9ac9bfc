/*
 * Plays the inner-core window through scripted taps and checks its three popups: the core
 * selector, the warming page and the recipe page. The fixture sets the game state and opens the
 * window; each test then goes on from there, reading the nodes after the script has changed them.
 * A slot stays chosen once its selector is closed, so the order of taps decides which slot the
 * warming page works on.
 */
#include <gtest/gtest.h>

#include "companions/screens/fellow_dan_window.h"
#include "engine/ui.h"
#include "support/played_game.h"

namespace {

/// A fellow of eight stars with three recipes learnt, two of them in its first and third slots.
class InnerCorePopups : public PlayedGame {
protected:
    InnerCorePopups() {
        // The fellow list is set before the danSlots lines because those reach into its entry 0.
        // Of the pills only pill_nourish is stocked, so the warming page has one pill to spend and
        // others at zero.
        Play(R"(enter
                set furnaceLevel 25
                set unlockedInnerCores ["core_quake","core_hunter","core_blaze"]
                set fellows [{"id":"fellow_luqingya","acquired":true,"stars":8}]
                set fellows.0.danSlots.0.coreId "core_quake"
                set fellows.0.danSlots.2.coreId "core_hunter"
                set inventory [{"id":"pill_nourish","amount":12}]
                tap 导航_灵契
                tap RosterScroll/Content/Card0
                tap DanEntry)");
    }

    // The control is sought only below the named popup. Both names must exist, as the pointers
    // found are used unchecked.
    bool Pressable(std::string_view popup, std::string_view control) {
        return The<FellowDanWindow>().GetNode().FindDeep(popup)->FindDeep(control)->Get<Button>()->Interactable();
    }
};

TEST_F(InnerCorePopups, TheSelectorNamesTheSlotThatHoldsEachRecipe) {
    // Node names count from 0 and the texts from 1: DanSlot1 is 第 2 丹窍. Core0 and Core1 sit in
    // slots 0 and 2, which leaves Core2 free to choose.
    Play("tap DanSlot1 \n see 为第 2 丹窍选择内丹 \n see 已在第1丹窍 \n see 已在第3丹窍 \n see 可装入 · 玄法");
    EXPECT_FALSE(Pressable("CoreSelector", "Core0"));
    EXPECT_FALSE(Pressable("CoreSelector", "Core1"));
    EXPECT_TRUE(Pressable("CoreSelector", "Core2"));
    const auto marked = [this](std::string_view core) {
        return The<FellowDanWindow>().GetNode().FindDeep("CoreSelector")->FindDeep(core)->Find("Selected")->IsActive();
    };
    Play("tap CoreSelector/Card/Close \n tap DanSlot0");
    EXPECT_TRUE(marked("Core0"));
    EXPECT_FALSE(marked("Core2"));
    // Seen from slot 2, Core1 is the slot's own core: it reads 当前已装入 and still cannot be pressed.
    Play("tap CoreSelector/Card/Close \n tap DanSlot2 \n see 当前已装入 \n see 已在第1丹窍");
    EXPECT_FALSE(Pressable("CoreSelector", "Core1"));
}

TEST_F(InnerCorePopups, PillsGoOnlyIntoASlotThatHoldsACore) {
    // The huge amount absorbed brings today's remainder to 0, yet ten pills can be queued further
    // down, so it is the empty slot that blocks Confirm here.
    Play("set fellows.0.danAbsorbedToday 100000 \n tap DanSlot1 \n tap CoreSelector/Card/Close \n tap WarmEntry");
    Play("tap Pill1 \n see 第2丹窍待炼化：空 \n see 今日剩余：0丹蕴 \n not 退回队列");
    EXPECT_FALSE(Pressable("WarmWindow", "Confirm"));
    Play("tap WarmWindow/Card/Close \n tap DanSlot0 \n tap CoreSelector/Card/Close \n tap WarmEntry \n tap Pill0");
    EXPECT_FALSE(Pressable("WarmWindow", "Confirm")) << "none of that pill";
    Play("tap Pill1 \n tap AmountTen \n tap Actions/Confirm \n see 第1丹窍待炼化：10枚 \n see 退回队列");
    // Each slot counts only its own queue.
    Play("tap WarmWindow/Card/Close \n tap DanSlot2 \n tap CoreSelector/Card/Close \n tap WarmEntry");
    Play("see 第3丹窍待炼化：空 \n not 退回队列");
}

TEST_F(InnerCorePopups, TheRecipesTellWhatIsLearnedAndWhatLearningTakes) {
    Play(R"(tap DanSlot0
            see 点击已参悟的丹谱装入；同一枚内丹不能同时装在两个丹窍
            tap CoreSelector/Card/Close
            tap UnlockEntry
            see 撼岳丹\n已参悟，可装入
            see 鹰瞳丹\n丹室 15阶可参悟)");
    const Node& recipes = *The<FellowDanWindow>().GetNode().FindDeep("UnlockWindow");
    // Looked up afresh at each call, so the same helper reads the page after every later tap.
    const auto unlock = [&] { return recipes.FindDeep("Unlock")->Get<Button>(); };
    const auto name = [&] { return recipes.FindDeep("DetailPanel")->Find("Name")->FirstBelow<Text>()->GetText(); };
    EXPECT_EQ(unlock()->Label()->GetText(), "已参悟");
    EXPECT_FALSE(unlock()->Interactable());

    // Furnace level 25 meets the 15 this recipe asks for. Holding 0 of the 15 金髓丹 does not grey
    // the button.
    Play("tap UnlockWindow/Card/Inner/Recipes/Cores/Core2 \n see 参悟消耗：金髓丹（持有 0/需要 15）");
    EXPECT_EQ(name(), "鹰瞳丹");
    EXPECT_EQ(unlock()->Label()->GetText(), "参悟丹谱");
    EXPECT_TRUE(unlock()->Interactable());
    // The next page opens on its own first recipe.
    Play("tap UnlockWindow/Card/Inner/Recipes/Pager/Next");
    EXPECT_EQ(name(), "定神丹");
}

TEST_F(InnerCorePopups, TheWarmingPageMarksTheAmountChosen) {
    Play("tap WarmEntry \n see 库存 0枚　每枚温养丹蕴 +2 \n tap Pill1 \n see 库存 12枚　每枚温养丹蕴 +5");
    const Node& warming = *The<FellowDanWindow>().GetNode().FindDeep("WarmWindow");
    const auto marked = [&](const char* amount) { return warming.FindDeep(amount)->Find("Selected")->IsActive(); };
    EXPECT_TRUE(marked("AmountOne"));
    Play("tap AmountTen");
    EXPECT_FALSE(marked("AmountOne"));
    EXPECT_TRUE(marked("AmountTen"));
    EXPECT_FALSE(marked("AmountAll"));
}

TEST_F(InnerCorePopups, APictureStaysWhiteOnACardThatCannotBeHad) {
    // A recipe held by another slot, a recipe out of the furnace's reach and a pill with none in stock.
    const auto icon = [this](std::string_view popup, std::string_view card) {
        return The<FellowDanWindow>().GetNode().FindDeep(popup)->FindDeep(card)->FindDeep("Icon")->Get<Image>();
    };
    // Level 1 puts the recipe that needs 15 out of reach. Each see first proves that the popup
    // shows the unavailable state, so the colour is not read from an ordinary card.
    Play("set furnaceLevel 1 \n tap DanSlot1 \n see 已在第1丹窍");
    EXPECT_EQ(icon("CoreSelector", "Core0")->GetColor(), kWhite);
    // The doubled backslash keeps \n inside the text sought; a single one ends a script line.
    Play("tap CoreSelector/Card/Close \n tap UnlockEntry \n see 鹰瞳丹\\n丹室 15阶可参悟");
    EXPECT_EQ(icon("UnlockWindow", "Core2")->GetColor(), kWhite);
    Play("tap UnlockWindow/Card/Close \n tap WarmEntry \n see 库存 0");
    EXPECT_EQ(icon("WarmWindow", "Pill0")->GetColor(), kWhite);
}

}  // namespace
