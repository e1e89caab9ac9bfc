#include <gtest/gtest.h>

#include "companions/screens/companion_detail_window.h"
#include "drive/driver.h"
#include "engine/widgets/scroll_view.h"

namespace {

constexpr std::string_view kSelectorTitle = "为「陆青崖」选择灵兵";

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

}  // namespace
