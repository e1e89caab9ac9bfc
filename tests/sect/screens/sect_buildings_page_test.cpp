/*
 * Checks the sect's buildings page: the rows with their prices and buttons, the detail popup, and
 * the seats for staff. The tests change the sect through Arrange and expect the open page to
 * follow, then compare it with texts fixed here or worked out by the sect's services from the same
 * state. Orders and dismissals go through real taps, so both the screen and the state behind it
 * are checked. A test has to arrange the state before it asks for a price or an effect, because
 * these are computed from the sect as it is at that moment.
 */
#include <gmock/gmock.h>

#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_service.h"
#include "support/founded_sect.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class BuildingsPage : public FoundedSect {
protected:
    // The base class has to set up its sect before the tab can be tapped.
    void SetUp() override {
        FoundedSect::SetUp();
        Play("tap 宗门底部导航/Tab1");
    }

    /// `remaining` turns of building stand between the level and the next.
    void Stand(std::string_view id, int level, int remaining = 0) {
        // The record is replaced as a whole, so no earlier order lingers in it; the id is copied
        // from the old record first. Stand("gate", 2, 3) gives level 2, target 3 and three turns
        // left, while no remaining turns make the target equal the level.
        Arrange([&](SectState& sect) {
            SectBuildingState& building = *sect.Building(id);
            building = {.id = building.id,
                        .level = level,
                        .targetLevel = remaining > 0 ? level + 1 : level,
                        .remainingTurns = remaining};
        });
    }

    static const SectBuildingConfig& Row(std::string_view id) { return *SectConfigs::Load().Building(id); }
    static SectBuildingCost Cost(std::string_view id) {
        // The price is that of the next level and depends on the sect's present state, so it must
        // be asked for after the building has been set.
        return SectService::BuildingCost(Game::State().sect, SectConfigs::Load(), Row(id));
    }
    static std::string Benefit(std::string_view id, int level) {
        return SectService::BuildingBenefitText(Game::State(), Game::Configs(), SectConfigs::Load(), id, level);
    }
    static std::string CostLine(int funds, int needFunds, int materials, int needMaterials) {
        // Owning exactly what is needed counts as enough: 3 of 3 is green, 2 of 3 red.
        const auto colour = [](int owned, int needed) { return owned < needed ? "#C43B32" : "#2F8F45"; };
        return fmt::format("灵资（<color={}>{}</color>/{}）\n灵材（<color={}>{}</color>/{}）", colour(funds, needFunds),
                           funds, needFunds, colour(materials, needMaterials), materials, needMaterials);
    }
    static std::string PriceNow(std::string_view id) {
        const SectState& sect = Game::State().sect;
        const auto cost = Cost(id);
        return CostLine(sect.funds, cost.funds, sect.materials, cost.materials);
    }

    // The short wait lets the popup open before its parts are read.
    void OpenDetail(int row) { Play(fmt::format("tap Building{}/Detail \n wait 0.3", row)); }
};

TEST_F(BuildingsPage, EachRowSaysWhatItsButtonWouldDoAndOffersItOnlyWhenItCan) {
    struct Case {
        const char* id;
        int row, level, remaining, hall;
        const char *info, *label, *cost;  // a null cost is the price of the next level
        bool upgradable, appointable;
    };
    // The gate shows the usual course: build, wait, upgrade, and nothing more at level 8. A member
    // can be appointed from level 1 on, even while the next level is being built, but not during
    // the first construction. The array needs a hall of level 2, and until then the button's label
    // says so even if an order is running.
    const Case cases[] = {
        {"gate", 1, 0, 0, 1, "迎客山门\n当前0级 / 上限8级", "建造", nullptr, true, false},
        {"gate", 1, 0, 1, 1, "迎客山门\n建设中，剩余1回合", "建造中…", "还剩 1 回合\n建造完成", false, false},
        {"gate", 1, 2, 3, 3, "迎客山门\n建设中，剩余3回合", "升级中…", "还剩 3 回合\n升级完成", false, true},
        {"gate", 1, 2, 0, 3, "迎客山门\n当前2级 / 上限8级", "升级", nullptr, true, true},
        {"gate", 1, 8, 0, 8, "迎客山门\n当前8级 / 上限8级", "已满级", "已达最高等级", false, true},
        // The array's hall: the label names the table's level, whatever the rest of the row says.
        {"array", 5, 0, 0, 1, "护山阵枢\n当前0级 / 上限8级", "大殿2级解锁", nullptr, false, false},
        {"array", 5, 0, 1, 1, "护山阵枢\n建设中，剩余1回合", "大殿2级解锁", "还剩 1 回合\n建造完成", false, false},
        {"array", 5, 0, 0, 2, "护山阵枢\n当前0级 / 上限8级", "建造", nullptr, true, false},
    };
    for (const Case& wanted : cases) {
        SCOPED_TRACE(fmt::format("{} {}+{} hall {}", wanted.id, wanted.level, wanted.remaining, wanted.hall));
        // Both buildings are set for every case, so nothing carries over from the one before.
        Stand("hall", wanted.hall);
        Stand(wanted.id, wanted.level, wanted.remaining);
        const auto part = [&](std::string_view name) { return fmt::format("Building{}/{}", wanted.row, name); };
        EXPECT_EQ(TextOf(part("Info")), wanted.info);
        EXPECT_EQ(TextOf(part("Upgrade")), wanted.label);
        // The price is worked out here, after the levels are in place, not when the table is
        // written.
        EXPECT_EQ(TextOf(part("UpgradeCost")), wanted.cost ? std::string(wanted.cost) : PriceNow(wanted.id));
        EXPECT_EQ(Pressable(part("Upgrade")), wanted.upgradable);
        EXPECT_EQ(TextOf(part("Assign")), "主持");
        EXPECT_EQ(Pressable(part("Assign")), wanted.appointable);
        // The detail's buttons follow the same rules.
        OpenDetail(wanted.row);
        EXPECT_EQ(TextOf("BuildingDetailPopup/Card/Upgrade"), wanted.label);
        EXPECT_EQ(Pressable("BuildingDetailPopup/Card/Upgrade"), wanted.upgradable);
        EXPECT_EQ(Pressable("BuildingDetailPopup/Card/Assign"), wanted.appointable);
        EXPECT_EQ(TextOf("BuildingDetailPopup/Card/Cost"),
                  wanted.cost ? std::string(wanted.cost) : PriceNow(wanted.id));
        // The popup is closed so that the next case starts from the bare page.
        Play("tap BuildingDetailPopup/Card/Close");
    }
}

TEST_F(BuildingsPage, APriceThatCanBePaidToTheLastIsGreenAndBuysTheOrder) {
    const auto cost = Cost("gate");
    // Funds are exact and materials one short, so a single missing piece must turn one figure red
    // and stop the order.
    Arrange([&](SectState& sect) {
        sect.funds = cost.funds;
        sect.materials = cost.materials - 1;
    });
    EXPECT_EQ(TextOf("Building1/UpgradeCost"), CostLine(cost.funds, cost.funds, cost.materials - 1, cost.materials));
    // The button does not wait for the price; the order tells what is short, and takes nothing.
    ASSERT_TRUE(Pressable("Building1/Upgrade"));
    Play(fmt::format("tap Building1/Upgrade \n see 资源不足，需要灵资{}、灵材{}。", cost.funds, cost.materials));
    EXPECT_EQ(Game::State().sect.Building("gate")->remainingTurns, 0);
    EXPECT_EQ(Game::State().sect.funds, cost.funds);
    EXPECT_FALSE(SectGuideService::Has(Game::State(), SectGuideService::kBuilding))
        << "a refused order teaches nothing";

    // With the missing piece added, both amounts match the price to the last unit, so the order
    // must go through and leave 0 of each. The building then has the full number of turns ahead of
    // it.
    Arrange([&](SectState& sect) { sect.materials = cost.materials; });
    EXPECT_EQ(TextOf("Building1/UpgradeCost"), CostLine(cost.funds, cost.funds, cost.materials, cost.materials));
    Play("tap Building1/Upgrade \n wait 0.3");
    const SectState& sect = Game::State().sect;
    EXPECT_EQ(std::pair(sect.funds, sect.materials), std::pair(0, 0));
    EXPECT_EQ(sect.Building("gate")->remainingTurns, cost.turns);
    EXPECT_TRUE(SectGuideService::Has(Game::State(), SectGuideService::kBuilding));
    EXPECT_EQ(TextOf("Building1/Upgrade"), "建造中…");
    EXPECT_FALSE(Pressable("Building1/Upgrade"));
}

TEST_F(BuildingsPage, TheDetailShowsTheEffectNowAndAtTheNextLevelUntilTheLast) {
    constexpr std::string_view kText = "BuildingDetailPopup/Card/Detail";
    const SectBuildingConfig& gate = Row("gate");
    const auto detail = [&](int level, std::string_view now, std::string_view next) {
        return fmt::format(
            "迎客山门　{}级\n\n{}\n\n当前效果：{}\n下级预览：{}\n任职收益已计入；养伤、修行或事务中的成员不提供收益。",
            level, gate.description, now, next);
    };
    // The gate starts at level 0, so there is no effect yet and the preview is that of level 1.
    OpenDetail(1);
    EXPECT_EQ(TextOf(kText), detail(0, "尚未建成，暂无效果", Benefit("gate", 1)));
    // The popup stays open while the level changes beneath it, and its text has to follow. At
    // level 7 the preview is the last one; at 8 a fixed sentence replaces it.
    Stand("gate", 7);
    EXPECT_EQ(TextOf(kText), detail(7, Benefit("gate", 7), Benefit("gate", 8))) << "an open detail is redrawn";
    Stand("gate", 8);
    EXPECT_EQ(TextOf(kText), detail(8, Benefit("gate", 8), "已达最高等级"));
}

// Seat 0 is the head's and seats 1 and 2 the deputies'. Seat 1 gets a real member and seat 2 one
// who is not in the sect, which the page shows as empty but can still clear.
TEST_F(BuildingsPage, ASeatNamesItsMemberAndIsEmptiedOnlyWhileATurnIsOpen) {
    Arrange([](SectState& sect) {
        SectDiscipleState& disciple = sect.disciples.emplace_back();
        disciple = {.id = "disciple_0090", .name = "林青", .quality = "良才"};
        // The power shown on the seat is read from the member's record, so it is computed before
        // the test compares it.
        SectService::RecalculateDisciple(disciple);
        sect.assignments.push_back({"hall", SectMemberKind::kDisciple, "disciple_0090", 1});
        // An office whose holder has left.
        sect.assignments.push_back({"hall", SectMemberKind::kDisciple, "disciple_0404", 2});
    });
    OpenDetail(0);
    const int power = Game::State().sect.Disciple("disciple_0090")->power;
    EXPECT_EQ(TextOf("StaffSlot0/Label"), "主持\n点击派遣");
    EXPECT_FALSE(Shown("StaffSlot0/Unassign"));
    // The colour of the name is left open here; the name and the power after it are checked next.
    EXPECT_THAT(TextOf("StaffSlot1/Label"), StartsWith("协理1\n<color=#"));
    EXPECT_THAT(TextOf("StaffSlot1/Label"),
                HasSubstr(fmt::format(">林青</color>\n<color=#D69B16>战力 {}</color>", power)));
    EXPECT_EQ(TextOf("StaffSlot2/Label"), "协理2\n点击派遣");
    // An empty seat's picture is faint.
    const auto alpha = [](int seat) {
        return Part(fmt::format("StaffSlot{}/Portrait", seat)).Get<Image>()->GetColor().a;
    };
    // The stale seat 2 is as faint as the vacant seat 0: the picture depends on a member being
    // found, not on an assignment existing.
    EXPECT_FLOAT_EQ(alpha(1), 1);
    EXPECT_FLOAT_EQ(alpha(0), 0.38f);
    EXPECT_FLOAT_EQ(alpha(2), 0.38f);
    EXPECT_TRUE(Shown("StaffSlot2/Unassign")) << "so that the stale office can be removed";
    for (const char* seat : {"StaffSlot1/Unassign", "StaffSlot2/Unassign"}) EXPECT_TRUE(Pressable(seat)) << seat;

    // With no turn open the buttons stay in view but cannot be pressed, so an office cannot be
    // emptied between turns.
    Arrange([](SectState& sect) { sect.turnInProgress = false; });
    for (const char* seat : {"StaffSlot1/Unassign", "StaffSlot2/Unassign"}) {
        EXPECT_TRUE(Shown(seat)) << seat;
        EXPECT_FALSE(Pressable(seat)) << seat;
    }

    Arrange([](SectState& sect) { sect.turnInProgress = true; });
    Play("tap StaffSlot1/Unassign \n see 已卸任宗门大殿协理1，门人可重新安排。");
    // One assignment is left, the stale one of seat 2; removing a member must not touch the other
    // seats.
    EXPECT_EQ(Game::State().sect.assignments.size(), 1);
    EXPECT_EQ(TextOf("StaffSlot1/Label"), "协理1\n点击派遣");
    EXPECT_FALSE(Shown("StaffSlot1/Unassign"));
}

}  // namespace
