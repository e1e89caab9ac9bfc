/*
 * Plays the divination page from introduction to result and checks its wording at each stage. A
 * session is opened from the top bar, goes on through Attack or Observe and ends when the Result
 * panel appears, whose card then has to be confirmed before another start. The waits in the
 * scripts give each step time to finish before the page is read. Amounts are derived from the
 * stones missing from the state, so the cases hold for different steals.
 */
#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "modes/trade_story/screens/tianji_divination_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

using testing::StartsWith;

namespace {

constexpr const char* kEscaped = "卦灵成功遁去，却按末爻留下天机偿报。";
// One verse out of three is shown, so the cases ask only that it belongs to the right list.
const std::vector<std::string> kRewardedVerses = {"星盘归正，卦落有声。\n今日所得，不止灵石。",
                                                  "一诀镇卦，万象归心。\n失而复得，亦是机缘。",
                                                  "卦灵伏形，天机留痕。\n此签宜藏，以证此刻。"};
const std::vector<std::string> kEmptyVerses = {"卦影随风，来去无踪。\n得失一念，且待下签。",
                                               "观象未尽，灵踪已远。\n今日留白，亦成一卦。",
                                               "星光散尽，卦不留人。\n失去之数，权当问天。"};

class DivinationScreen : public PlayedGame {
protected:
    void Start() { Play("tap 全局顶栏/Tianji \n tap 开始起卦 \n wait 1.6"); }
    /// Observes until the session ends; false if it had not after `rounds`.
    bool ObserveToTheEnd(int rounds) {
        // Checking Ended first keeps the script from tapping Observe after the result has covered
        // the round.
        for (int round = 0; round < rounds && !Ended(); ++round) Play("tap Actions/Observe \n wait 4");
        return Ended();
    }
    bool Ended() { return Screen().Shown("Result"); }

    ScreenReading Screen() { return ScreenReading(The<TianjiDivinationModule>().GetNode()); }
    std::string Title() { return Screen().TextOf("Result/Card/TitlePlaque"); }
    std::string Reward() { return Screen().TextOf("Result/Card/Inner/Reward"); }
};

TEST_F(DivinationScreen, EachEndingHasItsOwnTitle) {
    Play("enter \n grant stone:5000000");
    // Noted before the session starts, because the spirit takes its first steal during the
    // opening.
    const int64_t carried = Game::State().spiritStones;
    // The wait is split into 0.5 and 1.1, together the 1.6 of Start, to catch the floating text
    // before it goes.
    Play("tap 全局顶栏/Tianji \n tap 开始起卦 \n wait 0.5");
    EXPECT_EQ(Screen().TextOf("Player/Floating"), fmt::format("开爻 · {} 灵石", carried - Game::State().spiritStones))
        << "the spirit's first grab is told on the player's card";
    Play("wait 1.1");
    // The opening steal is already taken, so a strike that lands now gains it back once over.
    const int64_t taken = carried - Game::State().spiritStones;
    ASSERT_GT(taken, 0);
    EXPECT_EQ(Screen().TextOf("Round"), "第 1 爻");
    EXPECT_EQ(Screen().ReadOf("Steal"), fmt::format("开爻　末爻：{0}　镇中预计：+{0}", taken));
    // The case relies on this strike landing; after a miss the session would go on and the check
    // below would stop it.
    Play("tap Actions/Attack \n wait 3");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(Reward(), StartsWith("镇卦正中卦心，窃运卦灵无处遁形。\n"));
    EXPECT_EQ(Title(), "镇卦功成");
    EXPECT_THAT(kRewardedVerses, testing::Contains(Screen().TextOf("Result/Card/Inner/Verse")));
    EXPECT_EQ(Screen().TextOf("Result/Card/Inner/Subtitle"), "天机卜卦 · 第 1 爻收卦");
    // After a single round the total stolen and the last steal are the same number.
    EXPECT_EQ(Screen().TextOf("Result/Card/Inner/Stats"),
              fmt::format("历经爻数　1\n累计卦资　{0} 灵石\n末爻卦资　{0} 灵石", taken));

    // A spirit may slip away only after a few rounds of watching, and not every time.
    bool escaped = false;
    // One session for the strike, at most eight here and one for the empty purse make ten, which
    // is exactly the daily limit. A larger bound could leave the last part without a start.
    for (int session = 0; session < 8 && !escaped; ++session) {
        Play("tap Result/Card/Inner/Confirm");
        Start();
        // A duel is over after fifty rounds at the latest, so 51 observations must reach a result.
        ASSERT_TRUE(ObserveToTheEnd(51));
        escaped = Reward().starts_with(kEscaped);
    }
    ASSERT_TRUE(escaped) << "no spirit fled in eight sessions";
    EXPECT_EQ(Title(), "遁卦留偿");
    EXPECT_THAT(kRewardedVerses, testing::Contains(Screen().TextOf("Result/Card/Inner/Verse")));

    // The opening steal takes the only stone, so a single observation is enough to close the
    // session.
    Play("tap Result/Card/Inner/Confirm \n set spiritStones 1");
    Start();
    ASSERT_TRUE(ObserveToTheEnd(1));
    EXPECT_EQ(Reward(), "随身灵石已经被卦灵取尽，本次卦局就此闭合。\n卦灵遁去，已窃卦资不予追回。");
    EXPECT_EQ(Title(), "卦灵遁去");
    EXPECT_THAT(kEmptyVerses, testing::Contains(Screen().TextOf("Result/Card/Inner/Verse")));
    Play("expect spiritStones 0");
}

TEST_F(DivinationScreen, TheIntroductionCountsTheDaysUsesAndNamesWhatStopsAStart) {
    Play("enter \n set tianjiUsesToday 3 \n tap 全局顶栏/Tianji");
    EXPECT_EQ(Screen().TextOf("Remaining"), "今日卜卦：7/10 次");
    EXPECT_EQ(
        Screen().TextOf("Intro/Rules"),
        "焚香起卦，窃运卦灵会在每一爻近身夺取你的灵石。\n\n镇卦：近身攻击，命中立即结算；卦灵可能闪避。\n观卦：凝神窥"
        "见卦象；卦灵可能尝试逃跑，但未必成功。\n\n镇卦命中或卦灵成功逃脱，均按末爻双倍灵石或天机赐物结算。每日最多"
        "10次。");
    // The settings add up from row to row. In the last one the purse is still empty, so the
    // used-up count takes precedence on the label.
    const std::pair<const char*, const char*> cases[] = {
        {"set spiritStones 1", "开始起卦"},
        {"set spiritStones 0", "灵石不足"},
        {"set tianjiUsesToday 10", "今日次数已用尽"},
    };
    for (const auto& [arrange, label] : cases) {
        Play(arrange);
        EXPECT_EQ(Screen().LabelOf("Intro/Start"), label) << arrange;
        EXPECT_TRUE(Screen().Pressable("Intro/Start")) << "a refused start says why";
    }
    EXPECT_EQ(Screen().TextOf("Remaining"), "今日卜卦：0/10 次");
    // The refused start must leave the count at 10 and not push it to 11.
    Play("tap Intro/Start \n see 今日天机卜卦次数已用尽 \n expect tianjiUsesToday 10");
}

}  // namespace
