/*
 * Checks the realm hub, whose four tabs share one row of domain cards and one detail panel with a
 * status and an action button. A test opens a tab, changes the saved runs by script and reads how
 * the cards, the status and the action follow. Some tests then press on into the screen behind the
 * hub, to see that it opens on the domain the hub had named. Indices in scripts and card names
 * count from zero, while the texts shown to the player count from one.
 */
#include <gmock/gmock.h>

#include "modes/realms/screens/secret_realm_hub_module.h"
#include "modes/realms/screens/secret_realm_module.h"
#include "modes/realms/screens/secret_rogue_module.h"
#include "modes/realms/screens/weekly_guard_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

namespace {

/// 40 first clears open the first five domains (the sixth asks for 50).
class SecretRealmHub : public PlayedGame {
protected:
    // Tab 0 is the region's realm, 1 the rogue trial, 2 the endless realm and 3 the weekly guard.
    // The script enters the game itself, so a test calls this once and changes tabs by tapping.
    void Open(int tab) {
        Play(fmt::format(R"(enter
                            set mainStageClears 40
                            tap 游历
                            tap MainMap/SecretRealm
                            tap 秘境总览/ContentFrame/Tab{})",
                         tab));
    }

    ScreenReading Hub() { return ScreenReading(The<SecretRealmHubModule>().GetNode()); }
    // The whole label is returned, with the domain's number, its name and, where there is one, the
    // lock mark on a third line.
    std::string Card(int domain) { return Hub().TextOf(fmt::format("Domain{}/Card/Label", domain)); }
    bool CardPressable(int domain) { return Hub().Pressable(fmt::format("Domain{}/Card", domain)); }
    bool CardSelected(int domain) { return Hub().Selected(fmt::format("Domain{}/Card", domain)); }
    std::string Status() { return Hub().TextOf("DetailStatus"); }
    std::string Action() { return Hub().LabelOf("Detail/Action"); }
    bool ActionPressable() { return Hub().Pressable("Detail/Action"); }
};

TEST_F(SecretRealmHub, TheHighestOpenDomainIsCountedFromOne) {
    Open(0);
    EXPECT_EQ(Hub().TextOf("Progress"), "已开放最高域：第5域  ·  太初幻境、天衍无尽境每日重置");
    // Fewer clears close domains again at once: the figure is worked out from the clears, not kept
    // as a record.
    Play("set mainStageClears 22");
    EXPECT_EQ(Hub().TextOf("Progress"), "已开放最高域：第3域  ·  太初幻境、天衍无尽境每日重置");
}

TEST_F(SecretRealmHub, TheRegionTabEntersTheCurrentRegionsDomain) {
    Open(0);
    EXPECT_EQ(Hub().TextOf("DetailTitle"), "地域秘境");
    EXPECT_FALSE(Hub().Shown("DetailDesc")) << "the tab describes no domain";
    EXPECT_EQ(Action(), "进入当前域秘境");
    EXPECT_TRUE(ActionPressable());
    EXPECT_TRUE(CardSelected(0));
    EXPECT_EQ(Card(2), "第3域\n沉璧莲宫");
    EXPECT_TRUE(CardPressable(4));
    EXPECT_FALSE(CardPressable(5));
    Play("set mainStageClears 2");
    EXPECT_FALSE(ActionPressable()) << "the first domain asks for 3 clears";
}

TEST_F(SecretRealmHub, TheRegionTabFollowsTheRegionThePlayerIsIn) {
    Open(0);
    EXPECT_EQ(Hub().TextOf("TitlePlaque"), "秘境");
    // Region 5 is the sixth domain. It is highlighted because the player is there, even though 40
    // clears do not open it.
    Play("set currentRegion 5");
    EXPECT_TRUE(CardSelected(5));
    EXPECT_FALSE(CardSelected(0));
    EXPECT_FALSE(ActionPressable()) << "the sixth domain asks for 50 clears";

    // Region 2 is the third domain, so its name must head the screen that opens. Entering that
    // screen does not yet start a run, which the last line of the test confirms.
    Play("set currentRegion 2 \n tap 秘境总览/ContentFrame/Detail/Action");
    const ScreenReading expedition(The<SecretRealmModule>().GetNode());
    EXPECT_TRUE(expedition.Shown("TitlePlaque"));
    EXPECT_THAT(expedition.TextOf("TitlePlaque"), testing::StartsWith("沉璧莲宫 · "));
    Play("expect secretRealmRun.active false");
}

TEST_F(SecretRealmHub, ARogueTierChosenTodayBarsTheOthersAndAFinishedDayHasNothingToEnter) {
    Open(1);
    EXPECT_EQ(Hub().TextOf("DetailTitle"), "太初幻境·竹雨幻境");
    EXPECT_FALSE(Hub().Shown("DetailDesc"));
    EXPECT_EQ(Status(), "今日未选域。进入后首次挑战才会锁定本域。");
    EXPECT_EQ(Action(), "进入所选域");
    EXPECT_TRUE(ActionPressable());
    EXPECT_TRUE(CardPressable(0));
    EXPECT_TRUE(CardPressable(2));
    EXPECT_FALSE(CardPressable(5));
    EXPECT_EQ(Card(0), "第1域\n竹雨幻境") << "the cards name the trial's own tiers";
    EXPECT_EQ(Card(4), "第5域\n茧梦幻境");

    // Tier 1 is the second domain. Once it is locked, the highlight moves from the first card to
    // the second and the other open cards are barred.
    Play("set secretRogueRun.selectedTier 1 \n set secretRogueRun.active true");
    EXPECT_EQ(Hub().TextOf("DetailTitle"), "太初幻境·枫烟幻境");
    EXPECT_EQ(Status(), "今日已锁定第2域  ·  进度 0/10");
    EXPECT_EQ(Action(), "进入太初幻境");
    EXPECT_TRUE(ActionPressable());
    EXPECT_TRUE(CardSelected(1));
    EXPECT_FALSE(CardSelected(0));
    for (const int other : {0, 2, 4}) EXPECT_FALSE(CardPressable(other)) << other;
    EXPECT_TRUE(CardPressable(1));

    // The steps add up on one run. In the second, `failed` is still true and the stage still 3,
    // yet the status speaks of the choice: a pending choice is shown ahead of a retry.
    const std::pair<const char*, std::pair<const char*, const char*>> steps[] = {
        {"set secretRogueRun.stage 3 \n set secretRogueRun.failed true",
         {"今日已锁定第2域  ·  进度 3/10  ·  当前关可重试", "进入太初幻境"}},
        {"set secretRogueRun.awaitingChoice true", {"今日已锁定第2域  ·  进度 3/10  ·  待选构筑", "继续选择构筑"}},
    };
    for (const auto& [arrange, shown] : steps) {
        Play(arrange);
        EXPECT_EQ(Status(), shown.first);
        EXPECT_EQ(Action(), shown.second);
        EXPECT_TRUE(ActionPressable());
    }

    // The choice and the failure are still set from the steps above, so this also shows that a
    // finished day outranks both.
    Play("set secretRogueRun.completed true");
    EXPECT_EQ(Status(), "今日十关已通关，次日重新生成。");
    EXPECT_EQ(Action(), "查看今日记录");
    EXPECT_FALSE(ActionPressable());
    EXPECT_TRUE(CardPressable(1)) << "the day's own tier still opens";
    EXPECT_FALSE(CardPressable(0));
    // The script above had set `active` to true; a completed run no longer counts as active.
    Play("expect secretRogueRun.active false");

    // The record is read on the trial's own screen, which the day's card opens.
    Play("tap Domain1/Card");
    const ScreenReading trial(The<SecretRogueModule>().GetNode());
    EXPECT_EQ(trial.TextOf("Status"), "第2域　今日已通关");
    EXPECT_EQ(trial.LabelOf("Challenge"), "今日已通关");
}

TEST_F(SecretRealmHub, AnEndlessDomainLockedTodayMarksEveryOther) {
    Open(2);
    EXPECT_EQ(Hub().TextOf("DetailDesc"), "每日选择一域 · 三路问道 · 逐层消耗真元 · 三十层资源封顶");
    EXPECT_EQ(Hub().TextOf("Build"), "请选择今日要挑战的域");
    EXPECT_EQ(Action(), "进入第1域");
    EXPECT_EQ(Card(0), "第1域\n听雨竹海");
    EXPECT_FALSE(CardPressable(5));

    // Confirming locks the domain and opens the endless screen; closing that screen leads back to
    // the hub, whose texts are read next.
    Play(R"(tap Domain2/Card
            tap 确认入域
            tap 天衍无尽境/ContentFrame/Close)");
    EXPECT_EQ(Status(), "今日最高第0层 · 当前第1层 · 奖励封顶第30层 · 今日锁定第3域 · 沉璧莲宫");
    EXPECT_EQ(Hub().TextOf("Build"), "今日已锁定第3域，次日可重新选择");
    EXPECT_EQ(Action(), "继续第3域");
    EXPECT_TRUE(ActionPressable());
    EXPECT_EQ(Card(2), "第3域\n沉璧莲宫");
    EXPECT_EQ(Card(0), "第1域\n听雨竹海\n今日已锁定");
    // The eighth domain is not open at 40 clears, but it carries the day's lock mark like the open
    // ones.
    EXPECT_EQ(Card(7), "第8域\n百鬼夜市\n今日已锁定");
    EXPECT_TRUE(CardPressable(2));
    EXPECT_TRUE(CardSelected(2));
    // Domains 0 and 4 were open before the lock, so it is the lock that bars them; 7 was shut
    // already.
    for (const int other : {0, 4, 7}) EXPECT_FALSE(CardPressable(other)) << other;
    Play("expect endlessSecretRealmRun.bracket 2");
}

TEST_F(SecretRealmHub, TheWeeklyGuardTabHighlightsTheLockedDomainElseTheEndlessOne) {
    Open(2);
    // The tap picks the fourth domain and the cancel keeps it from being locked. The hub still
    // remembers it, and the weekly tab falls back on it.
    Play(R"(tap Domain3/Card
            tap 取消
            tap 秘境总览/ContentFrame/Tab3)");
    EXPECT_EQ(Hub().TextOf("DetailTitle"), "镇脉守关");
    EXPECT_EQ(Status(), "本周尚未锁定地域");
    EXPECT_EQ(Hub().TextOf("Build"), "地域决定敌阵与奖励档，关卡决定道印阶位与机制复杂度。");
    EXPECT_EQ(Action(), "打开镇脉守关");
    EXPECT_TRUE(CardSelected(3)) << "the domain last shown in the endless tab";
    EXPECT_FALSE(CardSelected(0));
    EXPECT_EQ(Card(1), "第2域\n丹枫古观");
    EXPECT_TRUE(CardPressable(4));
    EXPECT_FALSE(CardPressable(5));
    EXPECT_TRUE(Hub().Selected("Tab3"));
    for (const char* other : {"Tab0", "Tab1", "Tab2"}) EXPECT_FALSE(Hub().Selected(other)) << other;

    // A weekly lock takes over the highlight from the remembered domain: card 1 is selected and
    // card 3 is barred, although the endless tab last showed 3.
    Play("set weeklyGuardRun.lockedDomain 1 \n set weeklyGuardRun.active true \n set weeklyGuardRun.highestStage 4");
    EXPECT_EQ(Status(), "本周已锁定第2域，进度 4/30");
    EXPECT_TRUE(CardSelected(1));
    EXPECT_FALSE(CardSelected(3));
    EXPECT_EQ(Card(1), "第2域\n丹枫古观\n本周挑战域");
    EXPECT_EQ(Card(3), "第4域\n洗剑寒池\n本周已锁定");
    EXPECT_TRUE(CardPressable(1));
    EXPECT_FALSE(CardPressable(3));

    // The action opens the week's own domain, whichever the endless tab showed last.
    Play("tap 秘境总览/ContentFrame/Detail/Action");
    // This reading is taken after the tap, when the guard's screen is open. Its status must name
    // the second domain, not the fourth, and opening it must leave the lock as it was.
    const ScreenReading guard(The<WeeklyGuardModule>().GetNode());
    EXPECT_TRUE(guard.Shown("Status"));
    EXPECT_EQ(guard.TextOf("Status"), "本周锁定第2域　进度 4/30　真元 24/24");
    Play("expect weeklyGuardRun.lockedDomain 1");
}

}  // namespace
