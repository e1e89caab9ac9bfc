#include <gmock/gmock.h>

#include "modes/realms/screens/secret_realm_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

namespace {

/// The first domain: open from 3 first clears, 6 stamina to enter, 30 at the fivefold rate.
class ExpeditionScreen : public PlayedGame {
protected:
    void Open(int stamina) {
        Play(fmt::format(R"(enter
                            set mainStageClears 30
                            set stamina {}
                            tap 游历
                            tap MainMap/SecretRealm
                            tap Domain0/Card)",
                         stamina));
    }

    ScreenReading Screen() { return ScreenReading(The<SecretRealmModule>().GetNode()); }
};

TEST_F(ExpeditionScreen, TheEntranceOffersEachRateOnlyForItsStamina) {
    Open(29);
    EXPECT_EQ(Screen().TextOf("Status"), "解锁进度：主线首次通关 30/3    入境消耗：真元 6");
    EXPECT_EQ(Screen().TextOf("Loot"), "尚未获得战利品。入境后的收获会暂存在这里。");
    EXPECT_EQ(Screen().LabelOf("Enter"), "进入秘境 · 消耗6真元");
    EXPECT_EQ(Screen().LabelOf("EnterFivefold"), "5倍探索\n消耗30真元");
    EXPECT_TRUE(Screen().Pressable("Enter"));
    EXPECT_TRUE(Screen().Shown("EnterFivefold"));
    EXPECT_FALSE(Screen().Pressable("EnterFivefold"));
    EXPECT_TRUE(Screen().Shown("ContentFrame/Close"));
    EXPECT_FALSE(Screen().Shown("Extract"));
    for (const char* lane : {"Route0", "Route1", "Route2"}) EXPECT_FALSE(Screen().Pressable(lane)) << lane;

    const std::tuple<const char*, bool, bool> cases[] = {
        {"set stamina 30", true, true},
        {"set stamina 5", false, false},
        {"set stamina 60 \n set mainStageClears 2", false, false},
    };
    for (const auto& [arrange, enter, fivefold] : cases) {
        Play(arrange);
        EXPECT_EQ(Screen().Pressable("Enter"), enter) << arrange;
        EXPECT_EQ(Screen().Pressable("EnterFivefold"), fivefold) << arrange;
    }
    Play("expect secretRealmRun.active false");
}

TEST_F(ExpeditionScreen, ARunHidesTheEntranceAndExtractsOnlyAfterTheFirstFloor) {
    Open(60);
    Play("tap ContentFrame/Enter \n settle");
    EXPECT_FALSE(Screen().Shown("EnterFivefold"));
    EXPECT_FALSE(Screen().Shown("ContentFrame/Close"));
    EXPECT_EQ(Screen().LabelOf("Enter"), "探索进行中");
    EXPECT_FALSE(Screen().Pressable("Enter"));
    EXPECT_TRUE(Screen().Shown("Extract"));
    EXPECT_EQ(Screen().LabelOf("Extract"), "携宝撤离");
    EXPECT_FALSE(Screen().Pressable("Extract")) << "nothing is gained on the first floor";
    EXPECT_THAT(Screen().TextOf("Loot"), testing::StartsWith("本轮所得："));

    Play("set secretRealmRun.depth 2 \n set secretRealmRun.maxDepth 6 \n set secretRealmRun.threat 3");
    EXPECT_EQ(Screen().TextOf("Status"), "探索进度：2/6层    威胁：3    真元：54/24    奖励：1倍");
    EXPECT_TRUE(Screen().Pressable("Extract"));
    Play("set secretRealmRun.bossDefeated true");
    EXPECT_EQ(Screen().LabelOf("Extract"), "完成通关撤离");
    Play("expect secretRealmRun.rewardMultiplier 1");
}

}  // namespace
