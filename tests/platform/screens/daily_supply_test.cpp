/*
 * Checks the daily supply card on the cave page: what its label, status and button say for the
 * day's count of videos, the player's consent and a video under way. The card is redrawn when the
 * game's state changes, so the tests change a field through the script and then read the card.
 */
#include <gtest/gtest.h>

#include "base/number_format.h"
#include "core/state/game_state.h"
#include "engine/ui.h"
#include "modes/adventure/rules/cave_economy.h"
#include "platform/ads/rewarded_ad_service.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

class DailySupply : public PlayedGame {
protected:
    void SetUp() override { Play("enter \n tap 导航_洞府"); }

    static Node& Card() { return *Scene::Current().Find("主界面")->FindDeep("SupplyHost"); }
    static Button& Watch() { return *Card().Find("Watch")->Get<Button>(); }
    static std::string Label() { return Card().Find("Watch")->FirstBelow<Text>()->GetText(); }
    static std::string Status() { return Card().Find("Status")->Get<Text>()->GetText(); }

    /// As after a refusal in the privacy dialog: neither copy of the answer is kept.
    void WithdrawConsent() {
        Machine().Settings().DeleteKey("veyr_privacy_consent_20260731_native_gate");
        Machine().DeleteFile(Machine().DataFolder() + "/privacy_consent");
    }
};

TEST_F(DailySupply, TheButtonTellsTheDaysViewsAndWhetherTheyMayGoOn) {
    const std::string reward =
        fmt::format("奖励：灵石 +{}　真元 +{}", FormatNumber(CaveEconomy::AdStoneReward(Game::State())),
                    CaveEconomy::AdStaminaGain(Game::State()));
    EXPECT_EQ(CaveEconomy::AdStaminaGain(Game::State()), 30);
    struct Case {
        bool consent;
        int views;
        const char* label;
    };
    // Counts outside the range are shown clipped: 12 as 10/10 and -3 as 0/10. The cases without
    // consent come last, because nothing here gives it back.
    const Case cases[] = {
        {true, 0, "观看视频\n0/10"},     {true, 9, "观看视频\n9/10"},  {true, 10, "今日已完成\n10/10"},
        {true, 12, "今日已完成\n10/10"}, {true, -3, "观看视频\n0/10"}, {false, 0, "已禁用\n0/10"},
        {false, 10, "已禁用\n10/10"},
    };
    for (const auto& [consent, views, label] : cases) {
        if (!consent) WithdrawConsent();
        // Setting the count also redraws the card, which is how it comes to show that consent was
        // withdrawn.
        Play(fmt::format("set adViewsToday {}", views));
        EXPECT_EQ(Label(), label) << consent << " " << views;
        EXPECT_EQ(Status(), consent ? reward : "未同意广告数据处理，当前已禁用") << consent << " " << views;
        // The last view allowed starts at 9; at 10 the button is locked.
        EXPECT_EQ(Watch().Interactable(), consent && views < 10) << consent << " " << views;
    }
}

TEST_F(DailySupply, ItWaitsForItsOwnVideoAndForAnyOther) {
    const std::string stones = FormatNumber(CaveEconomy::AdStoneReward(Game::State()));
    Play("tap SupplyHost/Watch");
    EXPECT_EQ(Label(), "视频加载中\n0/10");
    EXPECT_FALSE(Watch().Interactable());
    // The view is counted and the button freed once the reward has been told.
    Play(fmt::format("wait 5.2 \n waitfor 直接获得奖励：灵石 +{}，真元 +30", stones));
    EXPECT_EQ(Label(), "观看视频\n1/10");
    EXPECT_TRUE(Watch().Interactable());

    // The offline reward's video, say, which counts towards no day. The card is redrawn as the state changes.
    ASSERT_TRUE(RewardedAdService::Get().TryShow({.placement = "other", .countTowardsDailyCap = false}));
    // Ore has no bearing on the card and is changed just to have it redrawn.
    Play("set ore 1");
    // The label keeps the day's count, since the video under way is not the card's own, yet the
    // button is locked.
    EXPECT_EQ(Label(), "观看视频\n1/10");
    EXPECT_FALSE(Watch().Interactable());
    Play("wait 5.2");
    ASSERT_FALSE(RewardedAdService::Get().IsPending());
    // The video is over by now, and this change redraws the card with its button free.
    Play("set ore 2");
    EXPECT_TRUE(Watch().Interactable());
}

}  // namespace
