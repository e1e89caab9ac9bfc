/*
 * Drives the expedition window through scripted taps and compares its texts and buttons with the
 * state of the run. Tests open the first domain with a chosen amount of stamina, check the
 * entrance, or enter and then set depth, threat and other values to reach a situation quickly.
 * Where the lanes depend on the run, the expected content is asked from the same service that the
 * rules use. The run in the game's state is the shared source, so it must be changed before the
 * screen is read.
 */
#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/expedition_floors.h"
#include "modes/realms/rules/expedition_party.h"
#include "modes/realms/screens/secret_realm_module.h"
#include "support/played_game.h"
#include "support/screen_reading.h"

namespace {

/// The first domain: open from 3 first clears, 6 stamina to enter, 30 at the fivefold rate.
class ExpeditionScreen : public PlayedGame {
protected:
    // Thirty first clears are well past the 3 needed, so stamina decides what the entrance allows,
    // unless a test lowers the clears.
    void Open(int stamina) {
        Play(fmt::format(R"(enter
                            set mainStageClears 30
                            set stamina {}
                            tap 游历
                            tap MainMap/SecretRealm
                            tap Domain0/Card)",
                         stamina));
    }

    // Fetched again at each call, so readings follow the latest step of the script.
    ScreenReading Screen() { return ScreenReading(The<SecretRealmModule>().GetNode()); }
};

TEST_F(ExpeditionScreen, TheEntranceOffersEachRateOnlyForItsStamina) {
    // One short of the fivefold price: the single entry for 6 must be open, and the fivefold one
    // shown but closed.
    Open(29);
    EXPECT_EQ(Screen().TextOf("TitlePlaque"), "听雨竹海 · 青岚谷");
    EXPECT_EQ(Screen().TextOf("Loss"), "战败风险：损失本轮临时战利品 25%。");
    EXPECT_EQ(Screen().TextOf("Overview/Build"),
              "隐藏撤离：探索过半且至少三层，持有2枚界钥\n首领机制：笛声一起，满林竹叶皆成飞刃；威胁越高，来势越急。");
    EXPECT_EQ(Screen().TextOf("Status"), "解锁进度：主线首次通关 30/3    入境消耗：真元 6");
    EXPECT_EQ(Screen().TextOf("Loot"), "尚未获得战利品。入境后的收获会暂存在这里。");
    EXPECT_EQ(Screen().LabelOf("Enter"), "进入秘境 · 消耗6真元");
    EXPECT_EQ(Screen().LabelOf("EnterFivefold"), "5倍探索\n消耗30真元");
    EXPECT_TRUE(Screen().Pressable("Enter"));
    EXPECT_TRUE(Screen().Shown("EnterFivefold"));
    EXPECT_FALSE(Screen().Pressable("EnterFivefold"));
    EXPECT_TRUE(Screen().Shown("ContentFrame/Close"));
    EXPECT_FALSE(Screen().Shown("Extract"));
    // Before a run the lanes are only explanations and must not react to a tap.
    for (const char* lane : {"Route0", "Route1", "Route2"}) EXPECT_FALSE(Screen().Pressable(lane)) << lane;

    // Before a run the three lanes explain it; the card breaks its last line where it must.
    const std::tuple<const char*, const char*, const char*> primers[] = {
        {"一 · 选择路线", "每层三择一", "风险越高，收获通常越丰厚"},
        {"二 · 临时纳戒", "途中所得暂存", "成功撤离后才会带回"},
        {"三 · 携宝撤离", "深入后可主动撤离", "战败只损失本轮部分收获"},
    };
    for (int lane = 0; lane < 3; ++lane) {
        const auto& [title, gist, description] = primers[lane];
        const std::string route = fmt::format("Route{}", lane);
        EXPECT_EQ(Screen().TextOf(route + "/Title"), title);
        EXPECT_EQ(Screen().TextOf(route + "/Kind"), gist);
        std::string read = Screen().TextOf(route + "/Description");
        // Where the card breaks its lines depends on the space it has, so breaks are removed and
        // only the wording is compared.
        std::erase(read, '\n');
        EXPECT_EQ(read, description);
    }

    // The cases change the same game one after another. 30 is just enough for five entries, 5 is
    // one short of a single one, and the last has stamina to spare but only 2 of the 3 clears.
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
    // Looking at the entrance and changing the means must not have begun a run.
    Play("expect secretRealmRun.active false");
}

TEST_F(ExpeditionScreen, ARunHidesTheEntranceAndExtractsOnlyAfterTheFirstFloor) {
    Open(60);
    Play("tap ContentFrame/Enter \n settle");
    EXPECT_FALSE(Screen().Shown("EnterFivefold"));
    // During a run the window cannot simply be closed; the extraction button takes over as the way
    // out.
    EXPECT_FALSE(Screen().Shown("ContentFrame/Close"));
    EXPECT_EQ(Screen().LabelOf("Enter"), "探索进行中");
    EXPECT_FALSE(Screen().Pressable("Enter"));
    EXPECT_TRUE(Screen().Shown("Extract"));
    EXPECT_EQ(Screen().LabelOf("Extract"), "携宝撤离");
    EXPECT_FALSE(Screen().Pressable("Extract")) << "nothing is gained on the first floor";
    EXPECT_THAT(Screen().TextOf("Loot"), testing::StartsWith("本轮所得："));

    // Fixed values make the status line predictable. Its 54 is the 60 set at the start less the
    // entry cost of 6, and it may stand above the limit of 24.
    Play("set secretRealmRun.depth 2 \n set secretRealmRun.maxDepth 6 \n set secretRealmRun.threat 3");
    EXPECT_EQ(Screen().TextOf("Status"), "探索进度：2/6层    威胁：3    真元：54/24    奖励：1倍");
    EXPECT_TRUE(Screen().Pressable("Extract"));
    // Beating the boss turns the same button from an early withdrawal into the completed one.
    Play("set secretRealmRun.bossDefeated true");
    EXPECT_EQ(Screen().LabelOf("Extract"), "完成通关撤离");
    Play("expect secretRealmRun.rewardMultiplier 1");
}

TEST_F(ExpeditionScreen, ALaneBattleHoldsTheLanesAndTheExtractionWhileItIsFought) {
    Open(60);
    Play("tap ContentFrame/Enter \n settle");
    // Past the first floor, on the first floor that offers a fight.
    int fight = -1;
    // Starts at depth 1 because extraction is closed on the first floor, and the test must see it
    // go from open to closed. The depth is set before asking, since Choices reads it from the
    // state.
    for (int depth = 1; depth < Game::State().secretRealmRun.maxDepth && fight < 0; ++depth) {
        Play(fmt::format("set secretRealmRun.depth {}", depth));
        const auto nodes = SecretRealmService::Choices(Game::State(), Game::Configs());
        for (int lane = 0; lane < static_cast<int>(nodes.size()) && fight < 0; ++lane) {
            // A lane that is closed or holds a peaceful event would not start a battle, so both
            // conditions are needed.
            if (nodes[lane].available && nodes[lane].encounter) fight = lane;
        }
    }
    // Stops here when nothing was found, as the tap below needs a valid lane number.
    ASSERT_GE(fight, 0) << "no floor of the run offers a fight";
    // Checked before the tap, so that the closed button afterwards is known to come from the
    // battle.
    EXPECT_TRUE(Screen().Pressable("Extract"));
    Play(fmt::format("tap Route{}", fight));
    EXPECT_FALSE(Screen().Pressable("Extract"));
    for (const char* lane : {"Route0", "Route1", "Route2"}) {
        // A lane may be hidden or merely closed during the fight. Testing Shown first means a
        // hidden lane is not asked whether it can be pressed.
        EXPECT_FALSE(Screen().Shown(lane) && Screen().Pressable(lane)) << lane;
    }
    Play("expect secretRealmRun.active true");
}

TEST_F(ExpeditionScreen, AFivefoldRunSaysSoInItsStatus) {
    // Exactly the fivefold price, 5 * 6, so the status below must show 0 stamina left.
    Open(30);
    Play(R"(tap ContentFrame/EnterFivefold
            settle
            set secretRealmRun.depth 1
            set secretRealmRun.maxDepth 6
            set secretRealmRun.threat 2)");
    EXPECT_EQ(Screen().TextOf("Status"), "探索进度：1/6层    威胁：2    真元：0/24    奖励：5倍");
    // Setting the depth and threat does not replace the entry message, which still reports the 30
    // paid.
    EXPECT_EQ(Screen().TextOf("Result/Label"),
              "踏入「听雨竹海」，真元 -30，五倍探索奖励已锁定。每名成员的生命、阵亡与创伤会持续到本轮结束。");
    Play("expect secretRealmRun.rewardMultiplier 5");
}

TEST_F(ExpeditionScreen, EachLaneNamesItsKindAndRiskAndOpensOnlyWhenItCanBeTaken) {
    // The names expected on the cards. Trap and curse share one, so the screen does not tell these
    // two apart.
    const std::map<std::string, std::string, std::less<>> kinds = {
        {"battle", "战斗"},         {"elite", "精英"}, {"boss", "首领"},     {"resource", "采集"},
        {"story", "尘缘"},          {"rest", "调息"},  {"trap", "诅咒"},     {"curse", "诅咒"},
        {"blessing", "祝福"},       {"key", "界钥"},   {"gate", "封锁宝库"}, {"artifact", "临时法宝"},
        {"hidden_exit", "隐藏撤离"}};
    Open(60);
    Play("tap ContentFrame/Enter \n settle");
    // Compared with the service's own summary, so the check is that the window shows it unchanged,
    // whatever it says.
    EXPECT_EQ(Screen().TextOf("Overview/Build"), SecretRealmService::BuildSummary(Game::State(), Game::Configs()));

    // Floor by floor until one lane is closed, as a vault is to a party without its key.
    bool closedSeen = false;
    // Closed lanes do not occur on a known floor, so floors are tried in turn. The search ends
    // after the floor where one appears, once its remaining lanes are checked too.
    for (int depth = 0; depth < Game::State().secretRealmRun.maxDepth && !closedSeen; ++depth) {
        Play(fmt::format("set secretRealmRun.depth {}", depth));
        const auto nodes = SecretRealmService::Choices(Game::State(), Game::Configs());
        for (int lane = 0; lane < static_cast<int>(nodes.size()); ++lane) {
            const auto& node = nodes[lane];
            const auto kind = kinds.find(node.type);
            // A type missing from the table is expected to read as a casket, the card's fallback
            // name.
            const std::string name = kind == kinds.end() ? "宝匣" : kind->second;
            const std::string route = fmt::format("Route{}", lane);
            EXPECT_EQ(Screen().TextOf(route + "/Kind"), fmt::format("{} · 风险 {}", name, node.risk)) << node.type;
            EXPECT_EQ(Screen().TextOf(route + "/Title"), node.title);
            EXPECT_EQ(Screen().Pressable(route), node.available) << depth << " " << lane;
            closedSeen = closedSeen || !node.available;
        }
    }
    // Without a closed lane the comparison above would have covered open ones alone, so finding
    // none counts as a failure.
    EXPECT_TRUE(closedSeen) << "no lane of the run was closed";
    // Reading the lanes and moving the depth must not have ended the run.
    Play("expect secretRealmRun.active true");
}

}  // namespace
