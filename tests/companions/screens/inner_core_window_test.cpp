#include <fmt/format.h>
#include <gtest/gtest.h>

#include "companions/rules/fellow_dan_service.h"
#include "companions/screens/fellow_dan_window.h"
#include "engine/ui.h"
#include "support/played_game.h"

namespace {

/// 陆青崖's three inner-core slots, in the alchemy room's level `furnace`.
class InnerCoreWindow : public PlayedGame {
protected:
    void Open(int stars, int furnace, std::string_view arrange = "") {
        Play(fmt::format(R"(enter
                            set furnaceLevel {}
                            set fellows [{{"id":"fellow_luqingya","acquired":true,"stars":{}}}]
                            {}
                            tap 导航_灵契
                            tap RosterScroll/Content/Card0
                            tap DanEntry)",
                         furnace, stars, arrange));
    }
    /// The window draws itself again after an action of its own, such as a tap on a slot.
    void Redraw() { Play("tap DanSlot0 \n tap CoreSelector/Card/Close"); }
    void SetLevel(int level) {
        Play(fmt::format("set fellows.0.danSlots.0.totalEssence {}", FellowDanService::TotalEssenceAtLevel(level)));
    }

    const Node& Window() { return The<FellowDanWindow>().GetNode(); }
    bool Shown(std::string_view part) { return Window().FindDeep(part)->IsShown(); }
    std::string Breakthrough() { return Window().FindDeep("Breakthrough")->FirstBelow<Text>()->GetText(); }
};

TEST_F(InnerCoreWindow, AtOneStarEverySlotNamesTheStarsThatOpenIt) {
    Open(1, 1, R"(set fellows.0.danSlots.1.coreId "core_quake")");
    Play(R"(set fellows.0.danAbsorbedToday 120
            tap DanSlot0
            see 陆青崖 · 丹窍
            see 丹室 1阶　今日已炼化 120/740 丹蕴（本契灵三窍共享）
            see 一窍：命星达到2星\n二窍：命星达到4星\n三窍：命星达到6星
            see 第1丹窍\n命星达到2星
            see 第3丹窍\n命星达到6星)");
    EXPECT_FALSE(Shown("CoreSelector"));
    for (const char* slot : {"DanSlot0", "DanSlot1", "DanSlot2"}) {
        EXPECT_FALSE(Window().FindDeep(slot)->Find("Remove")->IsActive()) << slot;
        // A closed slot's picture is greyed and faint.
        EXPECT_EQ(Window().FindDeep(slot)->FindDeep("Icon")->Get<Image>()->GetColor(), (Color{0.4f, 0.4f, 0.4f, 0.65f}))
            << slot;
    }
    Play(R"(see 第1丹窍　未装入内丹　Lv.0/0\n丹蕴 0/0　突破 0/4　分支 未选择\n下一步：装入已参悟的内丹
            see 丹蕴 0/145　总进度 0/0)");
    EXPECT_FALSE(Shown("BranchA"));
    EXPECT_FALSE(Shown("Breakthrough"));
}

// The breakthrough button says what it opens, the level it waits for and the pills it takes, red while they fall short.
TEST_F(InnerCoreWindow, ACoreShowsItsLevelItsBranchesFromTwentyAndWhatItsBreakthroughTakes) {
    Open(8, 25, R"(set fellows.0.danSlots.0.coreId "core_quake"
                   set inventory [{"id":"pill_nourish","amount":3}])");
    SetLevel(5);
    Redraw();
    EXPECT_EQ(Window().FindDeep("DanSlot0")->FindDeep("Icon")->Get<Image>()->GetColor(), kWhite);
    Play(R"(see 第1丹窍\n撼岳丹　Lv.5
            see 第2丹窍\n点击装入内丹
            see 一窍：撼岳丹 Lv.5　)");
    EXPECT_TRUE(Window().FindDeep("DanSlot0")->Find("Remove")->IsActive());
    EXPECT_FALSE(Window().FindDeep("DanSlot1")->Find("Remove")->IsActive());
    EXPECT_EQ(Breakthrough(), "突破至1阶（需丹窍Lv.10）\n<color=#A32D2D>资源：培元丹（拥有 3 / 需要 12）</color>");
    Play("set inventory [{\"id\":\"pill_nourish\",\"amount\":12}]");
    Redraw();
    EXPECT_EQ(Breakthrough(), "突破至1阶（需丹窍Lv.10）\n<color=#3B6D11>资源：培元丹（拥有 12 / 需要 12）</color>");

    SetLevel(19);
    Play("set fellows.0.danSlots.0.breakthrough 2");
    Redraw();
    EXPECT_FALSE(Shown("BranchA"));
    SetLevel(20);
    Redraw();
    EXPECT_TRUE(Shown("BranchA"));
    Play("see 摧阵（免费切换） \n see 断甲（免费切换） \n see 下一步：选择一个分支（免费切换）");

    SetLevel(30);
    Play(R"(set fellows.0.danSlots.0.breakthrough 4
            set fellows.0.danSlots.0.branch "a")");
    Redraw();
    EXPECT_FALSE(Shown("Breakthrough"));
    Play(fmt::format("see 丹蕴 已圆满　总进度 {0}/{0} \n see 下一步：已圆满，追加圆满效果已生效",
                     FellowDanService::TotalEssenceAtLevel(30)));
}

// The bar and its figures measure the way to the slot's present cap, which the first breakthrough holds at 10; at level
// 10 the breakthrough waits for nothing but its pills.
TEST_F(InnerCoreWindow, TheGrowthPanelCountsToThePresentCap) {
    using FellowDanService::TotalEssenceAtLevel;
    Open(8, 25, R"(set fellows.0.danSlots.0.coreId "core_quake")");
    SetLevel(5);
    Redraw();
    Play(fmt::format("see 撼岳丹　Lv.5/10\\n丹蕴 {}/{}", TotalEssenceAtLevel(5), TotalEssenceAtLevel(10)));
    SetLevel(10);
    Redraw();
    EXPECT_TRUE(Breakthrough().starts_with("突破至1阶\n")) << Breakthrough();

    // With no cap at all the bar stays empty, whatever essence the slot holds.
    Play("set furnaceLevel 3");
    Redraw();
    Play(fmt::format("see 总进度 {}/0", TotalEssenceAtLevel(10)));
    EXPECT_FLOAT_EQ(Window().FindDeep("CurrentGrowth")->FindDeep("Progress")->Get<Slider>()->Value(), 0);
}

// Only the slot chosen is marked; the branch chosen is named in the panel and marked on its button; a slot's own
// remove button empties that slot and no other.
TEST_F(InnerCoreWindow, MarksTheSlotAndTheBranchChosenAndRemovesFromTheSlotTapped) {
    Open(8, 25, R"(set fellows.0.danSlots.0.coreId "core_quake"
                   set fellows.0.danSlots.1.coreId "core_hunter"
                   set fellows.0.danSlots.0.branch "b")");
    SetLevel(20);
    Redraw();
    const auto marked = [this](std::string_view part) { return Window().FindDeep(part)->Find("Selected")->IsActive(); };
    Play("see 分支 断甲");
    EXPECT_TRUE(marked("BranchB"));
    EXPECT_FALSE(marked("BranchA"));
    EXPECT_TRUE(marked("DanSlot0"));

    Play("tap DanSlot1 \n tap CoreSelector/Card/Close");
    EXPECT_TRUE(marked("DanSlot1"));
    EXPECT_FALSE(marked("DanSlot0"));
    Play(R"(tap DanSlot1/Remove
            expect fellows.0.danSlots.1.coreId ""
            expect fellows.0.danSlots.0.coreId "core_quake")");
}

TEST_F(InnerCoreWindow, OpensAgainOnTheFirstSlotAndOnePill) {
    Open(8, 25);
    Play(R"(see 一窍：未装入内丹\n二窍：未装入内丹\n三窍：未装入内丹
            tap DanSlot1
            tap CoreSelector/Card/Close
            see 第2丹窍　未装入内丹
            tap WarmEntry
            tap AmountTen
            tap WarmWindow/Card/Close
            tap 契灵丹窍窗口/Card/Close
            tap DanEntry
            see 第1丹窍　未装入内丹
            tap WarmEntry)");
    EXPECT_TRUE(Window().FindDeep("AmountOne")->Find("Selected")->IsActive());
}

}  // namespace
