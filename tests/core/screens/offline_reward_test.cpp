#include <gtest/gtest.h>

#include "base/numbers.h"
#include "core/screens/offline_reward_popup.h"
#include "core/state/game_state.h"
#include "engine/ui.h"
#include "growth/rules/cultivation_economy.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class OfflineRewards : public PlayedGame {
protected:
    void SetUp() override { Play("enter"); }

    /// Opens the popup on pools filled by `fill`.
    void ShowPools(const std::function<void(GameState&)>& fill) {
        Game::Change([&](GameState& state) {
            state.pendingOfflineStoneReward = 30;
            fill(state);
        });
        The<OfflineRewardPopup>().Show();
        Play("wait 0.1");
    }

    Node& Card() { return *driver.Session().GetScene().Root().Find("主界面/OfflineRewardPopup/Window/Card"); }
    std::string Shown(std::string_view path) { return Card().Find<Text>(path)->PlainText(); }
    Button& Pressed(std::string_view name) { return *Card().Find<Button>(name); }
};

TEST_F(OfflineRewards, EachPoolsTimeIsInMinutesUntilAnHourThenInHoursAndMinutes) {
    const std::tuple<int64_t, int64_t, std::string_view> cases[] = {
        {12000, 0, "普通池 3小时20分钟 / 视频池 0分钟"},
        {59, 3599, "普通池 0分钟 / 视频池 59分钟"},
        {3600, 2 * 3600 + 5 * 60 + 40, "普通池 1小时0分钟 / 视频池 2小时5分钟"},
    };
    for (const auto& [base, video, shown] : cases) {
        ShowPools([&](GameState& state) {
            state.pendingOfflineSeconds = base;
            state.pendingOfflineBonusSeconds = video;
        });
        EXPECT_EQ(Shown("Duration"), shown);
    }
}

// The cave's ready stores go into both pools without any time away, as the cave's own entry moves them: a pool that
// pays for no time is not said to hold 0 minutes, while one that pays nothing still reads as empty.
TEST_F(OfflineRewards, APoolThatPaysTheCavesStoresForNoTimeIsLeftOutOfTheTimes) {
    const struct {
        int64_t base, baseStones, video, videoStones;
        std::string_view shown;
    } cases[] = {
        {0, 50, 0, 50, ""},
        {12000, 30, 0, 50, "普通池 3小时20分钟"},
        {0, 30, 12000, 0, "视频池 3小时20分钟"},
        {0, 0, 12000, 50, "普通池 0分钟 / 视频池 3小时20分钟"},
    };
    for (const auto& [base, baseStones, video, videoStones, shown] : cases) {
        ShowPools([&](GameState& state) {
            state.pendingOfflineSeconds = base;
            state.pendingOfflineStoneReward = baseStones;
            state.pendingOfflineBonusSeconds = video;
            state.pendingOfflineStoneAdBonus = videoStones;
        });
        EXPECT_EQ(Shown("Duration"), shown) << base << " " << video;
    }
}

// A video would pay nothing once the video share is claimed, so its button stands greyed until the pool fills again.
TEST_F(OfflineRewards, TheVideoButtonActsOnlyWhileTheVideoPoolPays) {
    ShowPools([](GameState& state) { state.pendingOfflineSeconds = 12000; });
    EXPECT_FALSE(Pressed("Double").Interactable());
    EXPECT_TRUE(Pressed("Claim").Interactable());
    Game::Change([](GameState& state) { state.pendingOfflineStoneAdBonus = 50; });
    Play("wait 0.1");
    EXPECT_TRUE(Pressed("Double").Interactable());
}

// At the gate of the tribulation the stored cultivation stops at a cap, and a video pays the pool's cultivation only up
// to it: a pool of nothing but cultivation pays nothing there, and its button is greyed until the cap leaves room.
TEST_F(OfflineRewards, AtTheCultivationCapAVideoThatWouldPayNothingIsGreyed) {
    const auto atCap = [](GameState& state, int64_t below) {
        state.realmIndex = 2;
        state.realmStage = 3;
        state.cultivation = CultivationEconomy::StoredCultivationCap(state, Game::Configs()) - below;
    };
    ShowPools([&](GameState& state) {
        atCap(state, 0);
        state.pendingOfflineBonusSeconds = 3600;
        state.pendingOfflineCultivationAdBonus = 500;
    });
    ASSERT_LT(CultivationEconomy::StoredCultivationCap(Game::State(), Game::Configs()), kInt64Max);
    EXPECT_EQ(Shown("Bonus/Lines"), "视频领取奖励\n暂无可领取资源");
    EXPECT_FALSE(Pressed("Double").Interactable());
    EXPECT_TRUE(Pressed("Claim").Interactable());

    Game::Change([&](GameState& state) { atCap(state, 100); });
    Play("wait 0.1");
    EXPECT_EQ(Shown("Bonus/Lines"), "视频领取奖励\n修为  +100");
    EXPECT_TRUE(Pressed("Double").Interactable());
}

TEST_F(OfflineRewards, EachColumnListsWhatItsPoolPaysOneLineAField) {
    ShowPools([](GameState& state) {
        state.pendingOfflineSeconds = 12000;
        state.pendingOfflineCultivationReward = 1234567;
        state.pendingOfflineStaminaReward = 3;
    });
    EXPECT_EQ(Shown("Rewards/Lines"), "普通领取奖励\n修为  +123.46万\n真元  +3\n灵石  +30");
    EXPECT_EQ(Shown("Bonus/Lines"), "视频领取奖励\n暂无可领取资源");
    EXPECT_TRUE(Pressed("Claim").GetNode().IsActive());

    ShowPools([](GameState& state) {
        state.pendingOfflineSeconds = 0;
        state.pendingOfflineCultivationReward = 0;
        state.pendingOfflineStaminaReward = 0;
        state.pendingOfflineStoneReward = 0;
        state.pendingOfflineBonusSeconds = 12000;
        state.pendingOfflineStoneAdBonus = 60;
        state.pendingOfflineHerbAdBonus = 2;
        state.pendingOfflineTokenAdBonus = 4;
    });
    EXPECT_EQ(Shown("Rewards/Lines"), "普通领取奖励\n普通部分已领取");
    EXPECT_EQ(Shown("Bonus/Lines"), "视频领取奖励\n灵石  +60\n灵草  +2\n契缘符  +4");
    EXPECT_FALSE(Pressed("Claim").GetNode().IsActive());
}

TEST_F(OfflineRewards, BothClaimsWaitWhileAVideoIsBeingRequested) {
    ShowPools([](GameState& state) {
        state.pendingOfflineSeconds = 12000;
        state.pendingOfflineBonusSeconds = 12000;
        state.pendingOfflineStoneAdBonus = 60;
    });
    EXPECT_TRUE(Pressed("Claim").Interactable());
    Play("tap OfflineRewardPopup/Window/Card/Double");
    EXPECT_EQ(Pressed("Double").Label()->PlainText(), "广告请求中");
    EXPECT_FALSE(Pressed("Claim").Interactable());
    EXPECT_FALSE(Pressed("Double").Interactable());
    Play("tap 放弃奖励 \n waitfor 广告未完整观看，洞府收益仍为你保留");
    EXPECT_EQ(Pressed("Double").Label()->PlainText(), "观看视频领取");
    EXPECT_TRUE(Pressed("Claim").Interactable());
    Play("expect pendingOfflineStoneAdBonus 60");
}

}  // namespace
