/*
 * Plays the mortal journey screen through scripts in a running game and compares what its nodes
 * show with the game's state and tables. Each test opens the screen, writes state straight into
 * the save or taps buttons, and then reads the texts, selections and buttons by their node paths.
 * Expected texts are either spelled out or built from the same config rows that the game uses. The
 * tests cover a life from the offer of identities to its ending and reward, then the achievement
 * and codex pages.
 */
#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "modes/trade_story/screens/mortal_journey_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

using testing::StartsWith;

namespace {

/// The game's first day is 2026-01-05; three ending rewards may be claimed a day.
class MortalJourneyScreen : public PlayedGame {
protected:
    // Each test calls this first, because the later taps and readings need the screen that it
    // brings up.
    void Open() { Play("enter \n set mainStageClears 10 \n tap MortalJourney"); }

    /// A life that ended in the ordinary way, its reward not yet claimed.
    void Finish() {
        // The ending is written straight into the state instead of being played to. The run number
        // is 1 on every call, so a second finished life in the same test looks like the same run
        // as the first.
        Play(R"(set mortalJourneyRun.active false
                set mortalJourneyRun.complete true
                set mortalJourneyRun.endingId "ending_ordinary"
                set mortalJourneyRun.runNumber 1)");
    }
    // The date is set along with the count, so that the claims belong to the game's current first
    // day.
    void ClaimedToday(int claims) {
        Play(
            fmt::format("set mortalJourneyRewardDate \"2026-01-05\" \n set mortalJourneyRewardClaimsToday {}", claims));
    }

    // Built anew on each call, so a reading is taken from the screen as the last script left it.
    ScreenReading Screen() { return ScreenReading(The<MortalJourneyModule>().GetNode()); }
    // The number is a place on the page being shown, not an achievement: Entry(0) reads another
    // one after a page turn or a claim.
    std::string Entry(int entry) { return Screen().ReadOf(fmt::format("AchievementPage/Entries/Entry{}", entry)); }
    // Returns a path to look up, unlike Entry, which returns the text itself.
    std::string Claim(int entry) { return fmt::format("AchievementPage/Entries/Entry{}/Claim", entry); }
};

TEST_F(MortalJourneyScreen, TheDayTellsWhatIsLeftToClaimUntilItIsFull) {
    Open();
    // What is left is 3 minus the claims: 0 claims leave 3/3 and 2 leave 1/3, while 3 switch to
    // the line for a full day.
    const std::pair<int, const char*> days[] = {
        {0, "今日尚可领取 3/3 次结局奖励；奖励领取前可继续尝试不同人生"},
        {2, "今日尚可领取 1/3 次结局奖励；奖励领取前可继续尝试不同人生"},
        {3, "今日结局奖励已领满 3 次，明日可再来；图鉴与成就不受限制"},
    };
    for (const auto& [claims, status] : days) {
        // The count changes while the screen is open, and the line has to follow without a tap or
        // a reopening.
        ClaimedToday(claims);
        EXPECT_EQ(Screen().TextOf("DailyStatus"), status) << claims;
    }
    Play("expect mortalJourneyRewardClaimsToday 3");
}

TEST_F(MortalJourneyScreen, TheOfferDescribesTheChosenIdentityAndTheLifeShowsItsEvent) {
    Open();
    const auto& offered = Game::State().mortalJourneyRun.offeredIdentities;
    ASSERT_EQ(offered.size(), 3u);
    // The button Identity1 stands for the offer's index 1. The pointer leads into the configs, so
    // it can still be used once the taps below have changed the run.
    const auto* who = Game::Configs().MortalIdentity(offered[1]);
    ASSERT_TRUE(who);
    Play("tap Identity1");
    EXPECT_EQ(Screen().ReadOf("Identity1/Label"), who->name + "\n" + who->title);
    EXPECT_TRUE(Screen().Selected("Identity1"));
    EXPECT_FALSE(Screen().Selected("Identity0"));
    // The panel gives name and title, the description, and then the seven starting values in this
    // fixed order.
    EXPECT_EQ(Screen().ReadOf("IdentityPanel/Detail/Text"),
              fmt::format("{} · {}\n{}\n初始：体魄 {}  才智 {}  声望 {}  家资 {}  善恶 {}  心境 {}  仙缘 {}", who->name,
                          who->title, who->description, who->physique, who->wisdom, who->reputation, who->wealth,
                          who->karma, who->mind, who->affinity));
    EXPECT_TRUE(Screen().Pressable("IdentityPanel/Start"));

    Play("tap 入世历练");
    EXPECT_TRUE(Screen().Shown("EventPanel"));
    EXPECT_EQ(Screen().TextOf("Life/Identity"), who->name + " · " + who->title);
    EXPECT_EQ(Screen().TextOf("Life/Progress"), "凡尘进度  1/11");
    // Before the first answer the echo holds a standing hint; the answer below replaces it with
    // its result.
    EXPECT_EQ(Screen().TextOf("Echo/Text"), "每一次抉择都会改变后续事件与最终判词。");
    const auto* event = Game::Configs().MortalEvent(Game::State().mortalJourneyRun.currentEventId);
    ASSERT_TRUE(event);
    EXPECT_EQ(Screen().TextOf("Event/Plate/Title"), "「" + event->category + "」" + event->title);
    Play("tap Choice0");
    EXPECT_THAT(Screen().TextOf("Echo/Text"), StartsWith("本次结果 · "));
    EXPECT_THAT(Screen().TextOf("EventPanel/History"), StartsWith("因果经历\n"));
    // One answer moves the life from 1/11 to 2/11, and the step in the state, checked next, agrees
    // with the number shown.
    EXPECT_EQ(Screen().TextOf("Life/Progress"), "凡尘进度  2/11");
    Play("expect mortalJourneyRun.step 2");

    // The examination asks a wisdom of 6 for its first answer and wealth of 4 for its second.
    Play(R"(set mortalJourneyRun.currentEventId "exam"
            set mortalJourneyRun.wisdom 0
            set mortalJourneyRun.wealth 0)");
    // The service is asked about the same state that the screen shows, so the labels are compared
    // with the rules' own texts.
    const auto choices = MortalJourneyService::Choices(Game::State(), Game::Configs());
    ASSERT_EQ(choices.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string button = fmt::format("Choices/Choice{}", i);
        // With wisdom and wealth both at 0, the first two answers fall short of 6 and 4, and only
        // the third can be pressed.
        EXPECT_EQ(Screen().Pressable(button), i == 2) << i;
        if (i < 2) {
            EXPECT_EQ(Screen().LabelOf(button), choices[i].text + "\n需：" + choices[i].condition);
        }
    }
    // Were the condition empty, the label check above would still pass with nothing after "需：".
    EXPECT_FALSE(choices[0].condition.empty());

    // An event id that the tables lack must give placeholder texts instead of a row.
    Play(R"(set mortalJourneyRun.currentEventId "nowhere")");
    EXPECT_EQ(Screen().TextOf("Event/Plate/Title"), "因果未明");
    EXPECT_EQ(Screen().TextOf("Event/Body"), "当前事件配置不存在");
}

TEST_F(MortalJourneyScreen, AShorterOfferPullsTheSelectionBackAndAnEmptyOneCannotStart) {
    Open();
    // Copied, not referenced, because the script below replaces the list that it comes from.
    const std::string first = Game::State().mortalJourneyRun.offeredIdentities.at(0);
    // The selection stands at index 2 when the offer shrinks to one identity, so it points past
    // the end and has to fall back to index 0.
    Play(fmt::format("tap Identity2 \n set mortalJourneyRun.offeredIdentities [\"{}\"]", first));
    EXPECT_TRUE(Screen().Shown("Identity0"));
    EXPECT_TRUE(Screen().Selected("Identity0"));
    for (const char* gone : {"Identity1", "Identity2"}) EXPECT_FALSE(Screen().Shown(gone)) << gone;
    const auto* who = Game::Configs().MortalIdentity(first);
    ASSERT_TRUE(who);
    EXPECT_THAT(Screen().ReadOf("IdentityPanel/Detail/Text"), StartsWith(who->name + " · " + who->title + "\n"));
    EXPECT_TRUE(Screen().Pressable("IdentityPanel/Start"));

    // With nobody to choose, the detail shows a notice and no life can be started.
    Play("set mortalJourneyRun.offeredIdentities []");
    EXPECT_EQ(Screen().TextOf("IdentityPanel/Detail/Text"), "暂无可用身份");
    EXPECT_FALSE(Screen().Pressable("IdentityPanel/Start"));
    Play("expect mortalJourneyRun.active false");
}

TEST_F(MortalJourneyScreen, ANewLifeWarnsOnlyOfARewardThatCouldStillBeClaimed) {
    Open();
    Finish();
    EXPECT_TRUE(Screen().Shown("ResultPanel"));
    EXPECT_EQ(Screen().TextOf("Verdict/Title"), "「普通」寻常一生");
    const auto* ending = Game::Configs().MortalEnding("ending_ordinary");
    ASSERT_TRUE(ending);
    EXPECT_EQ(Screen().TextOf("Verdict/Description"), ending->description + "\n\n" + ending->epilogue);
    EXPECT_THAT(Screen().TextOf("Verdict/History"), StartsWith("此世关键经历\n"));
    EXPECT_THAT(Screen().TextOf("Verdict/Reward"), testing::EndsWith("\n结局奖励每日限领3次；图鉴与成就不受限制。"));
    EXPECT_EQ(Screen().LabelOf("ClaimReward"), "领取今日结局奖励");
    EXPECT_TRUE(Screen().Pressable("ClaimReward"));
    EXPECT_THAT(Screen().TextOf("Verdict/Reward"), StartsWith("今日可领取："));
    // The first tap only warns, since the reward is still open: the ended life stays complete
    // until the second tap confirms.
    Play("tap 再次历练 \n see 再次历练会替换尚未领取的本次结局；再次点击确认 \n expect mortalJourneyRun.complete true");

    Play("tap 再次历练 \n expect mortalJourneyRun.complete false");
    EXPECT_TRUE(Screen().Shown("IdentityPanel"));

    Finish();
    // The claim counts as the first of three, so the day's line goes from 3/3 to 2/3.
    Play("settle \n tap 领取今日结局奖励 \n see 领取「寻常一生」今日结局奖励（第1/3次）：灵石+");
    EXPECT_EQ(Screen().TextOf("DailyStatus"), "今日尚可领取 2/3 次结局奖励；奖励领取前可继续尝试不同人生");
    EXPECT_EQ(Screen().LabelOf("ClaimReward"), "今日奖励已领取");
    // With the reward taken there is nothing to lose, and a single tap is enough.
    Play("tap 再次历练 \n expect mortalJourneyRun.complete false");

    Finish();
    // Clearing the rewarded run makes this life count as unclaimed again, so the closed button
    // below comes from the day's three claims alone. No reward could be had today, so one tap
    // starts anew without a warning.
    Play("set mortalJourneyRewardedRun 0");
    ClaimedToday(3);
    EXPECT_EQ(Screen().LabelOf("ClaimReward"), "今日奖励已领取");
    EXPECT_FALSE(Screen().Pressable("ClaimReward"));
    EXPECT_THAT(Screen().TextOf("Verdict/Reward"), StartsWith("今日结局奖励状态："));
    Play("tap 再次历练 \n expect mortalJourneyRun.complete false");
    EXPECT_TRUE(Screen().Shown("IdentityPanel"));
}

TEST_F(MortalJourneyScreen, AchievementsListTheClaimableFirstWithTheirProgressCapped) {
    Open();
    // Three runs meet the goal of one life but not that of five, and the second achievement is
    // unlocked by id, which makes 2 of 20.
    Play("set mortalJourneyRuns 3 \n set mortalUnlockedAchievements [\"r_soft_cake\"] \n tap 凡尘成就");
    EXPECT_THAT(Screen().TextOf("AchievementPage/Summary"), StartsWith("凡尘成就 2/20   已领取 0"));
    // Three runs against a goal of 1 read 1/1, not 3/1.
    EXPECT_THAT(Entry(0), StartsWith("初入红尘\n过完一世人生\n进度 1/1   "));
    EXPECT_THAT(Entry(1), StartsWith("饼要软的\n再一次遇见桥洞里的老丐\n进度 1/1   "));
    EXPECT_THAT(Entry(2), StartsWith("几度春秋\n过完5世人生\n进度 3/5   "));
    for (const int entry : {0, 1}) {
        EXPECT_EQ(Screen().LabelOf(Claim(entry)), "领取");
        EXPECT_TRUE(Screen().Pressable(Claim(entry)));
    }
    EXPECT_EQ(Screen().LabelOf(Claim(2)), "未达成");
    EXPECT_FALSE(Screen().Pressable(Claim(2)));

    // A page holds seven entries, so 20 fill 7, 7 and 6, and two turns lead to the last page with
    // places 0 to 5.
    Play("tap AchievementPage/Pages/Next \n tap AchievementPage/Pages/Next");
    // A hidden achievement gives away neither its name nor its condition until it is reached.
    EXPECT_THAT(Entry(4), StartsWith("隐藏成就\n条件尚未显现\n进度 1/1   "));
    EXPECT_FALSE(Screen().Shown("AchievementPage/Entries/Entry6")) << "20 achievements fill two pages and six";

    Play(
        "tap AchievementPage/Pages/Previous \n tap AchievementPage/Pages/Previous \n tap "
        "AchievementPage/Entries/Entry0/Claim");
    EXPECT_EQ(Screen().LabelOf(Claim(0)), "领取") << "the other claimable one moves up";
    EXPECT_THAT(Entry(0), StartsWith("饼要软的"));
    EXPECT_THAT(Screen().TextOf("AchievementPage/Summary"), StartsWith("凡尘成就 2/20   已领取 1"));
    Play("tap AchievementPage/Pages/Next \n tap AchievementPage/Pages/Next");
    // The claimed one is now last of 20: behind the 14 on the first two pages it stands sixth, at
    // place 5.
    EXPECT_THAT(Entry(5), StartsWith("初入红尘\n")) << "the claimed come last";
    EXPECT_EQ(Screen().LabelOf(Claim(5)), "已领取");
    EXPECT_FALSE(Screen().Pressable(Claim(5)));
    Play("expect mortalClaimedAchievements [\"a_first_life\"]");
}

TEST_F(MortalJourneyScreen, TheCodexMasksWhatIsNotYetSeenInTableOrder) {
    Open();
    // The rare count is set by hand, though the one unlocked ending is an ordinary one: the
    // summary's "稀有 1" comes from that counter, not from the list.
    Play("set mortalUnlockedEndings [\"ending_ordinary\"] \n set mortalJourneyRareEndings 1 \n tap 结局图鉴");
    EXPECT_EQ(Screen().TextOf("CodexPage/Summary"), "凡尘结局 1/20   稀有 1   隐藏 0");
    EXPECT_EQ(Screen().TextOf("CodexPage/Pages/Page"), "1/3");
    EXPECT_EQ(Screen().ReadOf("CodexPage/Entries/Entry0"), "「普通」寻常一生\n你没做成什么大事，也没躲过什么小事。");
    // An ending not yet reached still keeps its place in the table, so the unlocked one does not
    // have to be moved to the front.
    EXPECT_EQ(Screen().ReadOf("CodexPage/Entries/Entry1"), "未解锁结局\n继续尝试不同身份与抉择");
    EXPECT_FALSE(Screen().Pressable("CodexPage/Pages/Previous"));

    Play("tap CodexPage/Pages/Next \n tap CodexPage/Pages/Next");
    EXPECT_EQ(Screen().TextOf("CodexPage/Pages/Page"), "3/3");
    // The last page starts at table index 14, so place 2 is index 16, an ordinary locked ending,
    // and places 3 to 5 are indexes 17 to 19, hidden ones with a text of their own.
    EXPECT_EQ(Screen().ReadOf("CodexPage/Entries/Entry2"), "未解锁结局\n继续尝试不同身份与抉择");
    for (const int entry : {3, 4, 5}) {
        EXPECT_EQ(Screen().ReadOf(fmt::format("CodexPage/Entries/Entry{}", entry)), "隐藏判词\n达成特殊因果后显现");
    }
    EXPECT_FALSE(Screen().Shown("CodexPage/Entries/Entry6"));
    EXPECT_FALSE(Screen().Pressable("CodexPage/Pages/Next"));
    // Turning the pages unlocks nothing.
    Play("expect mortalUnlockedEndings [\"ending_ordinary\"]");
}

}  // namespace
