/*
 * Checks when the game's red dots light up, first as rules and then as badges on the real screens.
 * The rule tests edit a few fields of a GameState and ask RedDotRuleService about the result,
 * often on both sides of a threshold. The screen tests run a scripted Driver session and look up
 * the RedDot node under a button, so they also cover the attaching and refreshing of badges. Steps
 * inside a test build on the state left by the steps before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/lists.h"
#include "base/log.h"
#include "battle/combat_power_rating_service.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/recruitment_service.h"
#include "core/root/game_bootstrap.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "drive/driver.h"
#include "engine/scene/node.h"
#include "engine/ui.h"
#include "growth/rules/cultivation_growth_service.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "sect/rules/sect_progression_service.h"
#include "support/running_game.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/red_dots/red_dot_rule_service.h"
#include "ui/shell/game_screen.h"

namespace {

class RedDots : public testing::Test {
protected:
    // The argument picks one item of a kind, such as formation slot 4 or daily task 1; the default
    // of -1 picks none. The game's own configs are used, so a test that alters a copy has to call
    // IsActive itself.
    bool Lit(RedDotKey key, int argument = -1) {
        return RedDotRuleService::IsActive(key, state, game.Configs(), argument);
    }

    // Marks the stages of one region as completed and moves there; earlier completions stay, since
    // ids are only appended.
    void ClearRegion(int region) {
        for (const auto* stage : AdventureMapService::Stages(game.Configs(), region)) {
            state.completedEncounters.push_back(stage->id);
        }
        state.currentRegion = region;
    }

    RunningGame game;
    // Refers into `game`, which must be declared first because members are initialised in order of
    // declaration. Assigning to `state` overwrites the game's own state.
    GameState& state = game.State();
};

TEST_F(RedDots, TheRoadIsLitWhileThereIsSomewhereToGo) {
    state.stamina = 1;
    EXPECT_FALSE(Lit(RedDotKey::AdventureChallenge));
    state.stamina = 2;
    EXPECT_TRUE(Lit(RedDotKey::AdventureChallenge));
    EXPECT_FALSE(Lit(RedDotKey::AdventureNextRegion));

    // Stamina is still 2, so it is the lack of an uncleared stage that darkens the challenge dot
    // here.
    ClearRegion(0);
    EXPECT_FALSE(Lit(RedDotKey::AdventureChallenge));
    EXPECT_TRUE(Lit(RedDotKey::AdventureNextRegion));
    ClearRegion(AdventureMapService::LastRegion(game.Configs()));
    EXPECT_FALSE(Lit(RedDotKey::AdventureNextRegion));
}

TEST_F(RedDots, EachDotLightsAtItsThresholdAndNotBelow) {
    const GameConfigs& configs = game.Configs();
    state.fateTokens = 0;
    state.spiritStones = 0;
    state.companionEssence = 0;
    state.fellows = {FellowState(configs.Fellows[1].id, true)};  // not a beast, which the starter pill would feed
    ASSERT_FALSE(RedDotRuleService::CanGrowFellow(state, configs, state.fellows[0]));
    // With an unlockDay of 1 the technique rows below work out to 1 * 220 + 450 = 670 stones,
    // which light the dot, and 669, which do not.
    const SkillConfig& technique = *CultivationGrowthService::NextTechnique(state, configs);
    const int single = RecruitmentService::SingleCost(configs), ten = RecruitmentService::TenCost(configs);
    // An empty `what` continues the named row above it. The rows about costs come in pairs that
    // differ by a single unit, so a threshold that shifts by one fails one of the two.
    const struct {
        const char* what;
        RedDotKey key;
        int argument;
        std::function<void()> arrange;
        bool lit;
    } cases[] = {
        {"one summon", RedDotKey::RecruitSingle, -1, [&] { state.fateTokens = single; }, true},
        {"", RedDotKey::RecruitSingle, -1, [&] { state.fateTokens = single - 1; }, false},
        {"ten summons", RedDotKey::RecruitTen, -1, [&] { state.fateTokens = ten; }, true},
        {"", RedDotKey::RecruitTen, -1, [&] { state.fateTokens = ten - 1; }, false},
        {"a technique", RedDotKey::CultivationTechnique, -1,
         [&] { state.spiritStones = technique.unlockDay * 220 + 450; }, true},
        {"", RedDotKey::CultivationTechnique, -1, [&] { state.spiritStones = technique.unlockDay * 220 + 449; }, false},
        {"a realm under way", RedDotKey::SecretRealm, -1,
         [&] { state.secretRealmRun.active = true, state.stamina = 1; }, true},
        {"", RedDotKey::SecretRealm, -1, [&] { state.secretRealmRun.active = true, state.stamina = 0; }, false},
        {"the last seat", RedDotKey::Formation, -1,
         [&] {
             state.formation = {"player", "a", "b", "c", ""};
         },
         true},
        {"", RedDotKey::FormationSlot, 4,
         [&] {
             // Slots count from 0, so slot 4 is the empty fifth place, while slot 3 in the next
             // row is taken and stays dark.
             state.formation = {"player", "a", "b", "c", ""};
         },
         true},
        {"", RedDotKey::FormationSlot, 3,
         [&] {
             state.formation = {"player", "a", "b", "c", ""};
         },
         false},
        {"a locked formation", RedDotKey::FormationSlot, 1, [&] { state.secretRealmRun.active = true; }, false},
        {"no one to seat", RedDotKey::FormationSlot, 1, [&] { state.fellows.clear(); }, false},
    };
    // The arranging functions write to the live state, so without this copy the tokens or the
    // realm run of one row would leak into the next.
    const GameState fresh = state;
    for (const auto& each : cases) {
        state = fresh;
        each.arrange();
        EXPECT_EQ(Lit(each.key, each.argument), each.lit) << each.what << " " << static_cast<int>(each.key);
    }
}

TEST_F(RedDots, AFacilityNeedsItsWholeCost) {
    // At this level the upgrade costs 5400 stones and 8 ore; the two dark rows are each one short
    // of a single resource.
    state.furnaceLevel = 3;
    for (const auto& [stones, ore, lit] : {std::tuple{5400, 8, true}, {5399, 8, false}, {5400, 7, false}}) {
        state.spiritStones = stones;
        state.ore = ore;
        EXPECT_EQ(Lit(RedDotKey::CaveUpgrade, 2), lit) << stones << " " << ore;
    }
    EXPECT_FALSE(Lit(RedDotKey::CaveUpgrade));
}

TEST_F(RedDots, AClaimedTaskGoesDark) {
    state.dailyAdventureProgress = 999;
    EXPECT_TRUE(Lit(RedDotKey::DailyTask, 1));
    EXPECT_FALSE(Lit(RedDotKey::DailyTask));
    // Bit 1 of the mask, counted from 0, stands for task 1, so the same progress no longer lights
    // its dot.
    state.dailyClaimMask = 0b010;
    EXPECT_FALSE(Lit(RedDotKey::DailyTask, 1));
}

TEST_F(RedDots, AFellowCallsOnceItsShardsOrJadeCoverTheNextStep) {
    const GameConfigs& configs = game.Configs();
    state.companionEssence = state.breakthroughJade = 0;
    const FellowConfig& config = configs.Fellows[1];
    // A local fellow that is handed to the rule directly and never added to state.fellows.
    FellowState fellow(config.id, true);
    const auto grows = [&] { return RedDotRuleService::CanGrowFellow(state, configs, fellow); };
    ASSERT_FALSE(grows());
    fellow.shards = CompanionService::StarNeed(config, fellow);
    EXPECT_TRUE(grows()) << "a star";
    --fellow.shards;
    EXPECT_FALSE(grows());

    // Without shards a star is out of reach again, which leaves the breakthrough as the reason
    // under test.
    fellow.shards = 0;
    fellow.level = 10;
    state.realmStage = 3;
    // The realm has to permit the breakthrough first; otherwise a missing permission and missing
    // jade would look alike.
    ASSERT_TRUE(CompanionService::CanBreakthroughByRealm(state, fellow));
    state.breakthroughJade = CompanionService::BreakthroughNeed(fellow);
    EXPECT_TRUE(grows()) << "a breakthrough";
    --state.breakthroughJade;
    EXPECT_FALSE(grows());

    // At eight stars a refinement's choice calls until it is made, whatever the shards.
    fellow.stars = 8;
    // Jade is still one short here, so the pending choice alone makes the fellow call.
    ASSERT_FALSE(grows());
    fellow.pendingSoulStarEffectCount = 2;
    EXPECT_TRUE(grows()) << "a refinement waits";
}

TEST_F(RedDots, AFoundedSectCallsForItsFirstVisitItsForecastsAndAFullReserve) {
    SectState& sect = state.sect;
    sect.founded = true;
    // Every personal reward already taken.
    sect.lastWeeklySalaryKey = SectProgressionService::WeekKey(GameClock::CurrentUtc());
    // Sets every bit, so no foundation reward is left to claim, however many there are.
    sect.personalFoundationClaimMask = ~0;
    sect.humanRealmUnificationRewardClaimed = true;
    state.guideActions.push_back("sect_entry_seen");
    sect.actionReserve = 5;
    // The dark baseline: a reserve of 5 calls for nothing, so whatever lights the dot below is the
    // one thing changed since.
    ASSERT_FALSE(Lit(RedDotKey::Sect));
    sect.actionReserve = 6;
    EXPECT_TRUE(Lit(RedDotKey::Sect)) << "a whole turn's orders wait";
    sect.turnInProgress = true;
    EXPECT_FALSE(Lit(RedDotKey::Sect)) << "the reserve counts only between turns";
    sect.nodeEvents.push_back({.eventId = "event_1"});
    EXPECT_TRUE(Lit(RedDotKey::Sect)) << "an announced event";
    sect.nodeEvents.back().status = "resolved";
    // Takes away "sect_entry_seen", which was pushed last. The turn is still under way and the
    // event is resolved, so the missing visit is the only reason left.
    state.guideActions.pop_back();
    EXPECT_TRUE(Lit(RedDotKey::Sect)) << "a sect not yet visited";
}

TEST_F(RedDots, TheTowerIsLitOnceTheFormationReachesMostOfTheFloorsPower) {
    GameConfigs configs = game.Configs();
    state.mainStageClears = 999;
    const int power = CompanionService::FormationPower(state, configs);
    ASSERT_GT(power, 100);
    // Floor 1's recommended power is its own while it stays below ten thousand.
    auto& floor = *std::ranges::find(configs.TowerFloors, 1, &TowerFloorConfig::floor);
    // Integer division rounds down: a power of 1000 gives 20000 / 17 = 1176, and 85 % of that is
    // 999.6. Two more make 1178, whose 85 % is 1001.3, so even rounding to whole numbers cannot
    // bring it back to 1000.
    const int justReached = power * 20 / 17;  // 85 % of it is at most the formation's power
    for (const auto& [recommended, lit] : {std::pair{justReached, true}, {justReached + 2, false}}) {
        floor.power = recommended;
        ASSERT_EQ(CombatPowerRatingService::RecommendedPower(floor, configs), recommended);
        EXPECT_EQ(RedDotRuleService::IsActive(RedDotKey::Tower, state, configs), lit) << power << " " << recommended;
    }
    // A power of 1 is far below the formation's, so the dark dot comes from the clears alone.
    state.mainStageClears = 0;
    floor.power = 1;
    EXPECT_FALSE(RedDotRuleService::IsActive(RedDotKey::Tower, state, configs)) << "a closed tower";
}

TEST_F(RedDots, AChapterWithoutAnEventIsAlwaysReadable) {
    GameConfigs configs = game.Configs();
    const auto lit = [&] { return RedDotRuleService::IsActive(RedDotKey::Story, state, configs); };
    state.mainStageClears = 0;
    // The chapter is an index into Stories, so 1 selects Stories[1], whose event asks for three
    // wins; mainStageClears is what counts as wins.
    state.storyChapter = 1;
    ASSERT_EQ(configs.StoryEvent(configs.Stories[1].id)->condition, "wins>=3");
    EXPECT_FALSE(lit());
    state.mainStageClears = 3;
    EXPECT_TRUE(lit());

    state.mainStageClears = 0;
    std::erase_if(configs.StoryEvents, [&](const auto& event) { return event.storyId == configs.Stories[1].id; });
    EXPECT_TRUE(lit());
    state.storyClues = 999;
    // One past the last index. Clues are plentiful, so only the lack of a further chapter can keep
    // the dot dark.
    state.storyChapter = Count(configs.Stories);
    EXPECT_FALSE(lit()) << "every chapter read";
}

TEST(RedDotsOfFellows, ABeastGrowsOnPillsNotOnEssence) {
    GameConfigs configs = SmallConfigs();
    auto& beast = configs.Fellows.emplace_back();
    beast.id = "fox";
    beast.type = "灵兽";
    GameState state = NewState();
    state.inventory.clear();
    // Plenty of essence and no pills: the same fellow is refused as a 灵兽 and accepted as a 器灵, so
    // the type decides whether essence counts.
    state.companionEssence = 100'000;
    FellowState fellow;
    fellow.id = "fox";
    fellow.acquired = true;

    EXPECT_FALSE(RedDotRuleService::CanGrowFellow(state, configs, fellow));
    beast.type = "器灵";
    EXPECT_TRUE(RedDotRuleService::CanGrowFellow(state, configs, fellow));
}

TEST(RedDotsOnScreen, ADotLeadsToItsRewardObeysTheSwitchAndGoesOnceClaimed) {
    Driver driver;
    // Runs one more piece of script in the same session and tells whether the dot is shown
    // afterwards. A missing node is reported without ending the test, hence the null check before
    // IsShown.
    const auto dotAfter = [&](std::string_view script, const std::string& button) {
        const Outcome played = driver.Run(script);
        EXPECT_TRUE(played) << played.message;
        const Node* dot = driver.Session().GetScene().Root().Find("主界面/" + button + "/RedDot");
        EXPECT_NE(dot, nullptr) << button;
        return dot && dot->IsShown();
    };
    const std::string signIn = "模块容器/日课/DailyPage/DailyHeader/SignIn";

    EXPECT_TRUE(dotAfter("enter", "全局顶栏/Daily"));
    EXPECT_TRUE(dotAfter("tap 全局顶栏/Daily", signIn));
    // The switch hides the dot although the sign-in is still unclaimed; tapping it again in the
    // next step brings the dot back.
    EXPECT_FALSE(dotAfter("tap 全局顶栏/Settings \n tap RedDots", signIn));
    EXPECT_TRUE(dotAfter("tap RedDots \n tap 全局设置窗口/Card/Close", signIn));
    EXPECT_FALSE(dotAfter("tap SignIn", signIn));
}

TEST(RedDotsOnScreen, NeighbouringButtonsFollowTheirOwnRules) {
    Driver driver;
    const auto lit = [&](const std::string& button) {
        return driver.Session().GetScene().Root().Find("主界面/" + button + "/RedDot")->IsActive();
    };
    // The tokens cover exactly one single draw, so the Single dot is lit while the Ten dot beside
    // it stays dark.
    const Outcome played = driver.Run(fmt::format(R"(enter
        set stamina 0
        set towerHighestFloor 3
        set fateTokens {}
        wait 0.1)",
                                                  RecruitmentService::SingleCost(Game::Configs())));
    ASSERT_TRUE(played) << played.message;
    EXPECT_TRUE(lit("模块容器/游历/MainMap/Tower")) << "the day's tower reward";
    EXPECT_FALSE(lit("模块容器/游历/MainMap/SecretRealm")) << "no stamina";
    EXPECT_TRUE(lit("模块容器/阵容/RecruitPage/Single"));
    EXPECT_FALSE(lit("模块容器/阵容/RecruitPage/Ten"));
}

TEST(RedDotsOnScreen, AButtonKeepsOneDotAndItsAnchorTakesTheDotItHadBefore) {
    Driver driver;
    ASSERT_TRUE(driver.Run("enter"));
    Node& button = driver.Session().GetScene().Root().Find("主界面")->AddChild("Probe").PlaceAt({}, {}, {200, 100});
    button.Add<Button>();
    // Counts through the whole subtree, so a dot moved under the anchor is still found and a
    // second one would show up.
    const auto dots = [&] { return Count(button.AllBelow<RedDotBadge>()); };

    RedDotBadge& first = RedDotBadge::Attach(button);
    EXPECT_EQ(&RedDotBadge::Attach(button), &first);
    EXPECT_EQ(first.GetNode().Parent(), &button);
    // Without an anchor the dot hangs at the button's upper right corner, 28 units across and
    // shifted 8 inwards on both axes.
    EXPECT_EQ(std::pair(first.GetNode().AnchorMin(), first.GetNode().SizeDelta()), std::pair(Vec2{1, 1}, Vec2{28, 28}));
    EXPECT_EQ(first.GetNode().Position(), (Vec2{-8, -8}));

    // An anchor given to the button afterwards takes the dot it already has, laid out on the anchor.
    Node& anchor = button.AddChild("RedDotAnchor").PlaceAt({}, {}, {40, 40});
    EXPECT_EQ(&RedDotBadge::Attach(button), &first);
    EXPECT_EQ(first.GetNode().Parent(), &anchor);
    // On an anchor the dot is centred and smaller, so moving it means a new layout as well as a
    // new parent.
    EXPECT_EQ(std::pair(first.GetNode().AnchorMin(), first.GetNode().SizeDelta()),
              std::pair(Vec2{0.5f, 0.5f}, Vec2{24, 24}));
    EXPECT_EQ(first.GetNode().Position(), (Vec2{0, 0}));
    EXPECT_EQ(&RedDotBadge::Attach(button), &first);
    EXPECT_EQ(dots(), 1);
}

TEST(RedDotsOnScreen, DotsFollowTheStateWithinASecondEvenWithoutAChange) {
    Driver driver;
    const auto naji = [&] {
        const Outcome played = driver.Run("wait 1.1");
        EXPECT_TRUE(played) << played.message;
        return driver.Session().GetScene().Root().Find("主界面/全局顶栏/Naji/RedDot")->IsActive();
    };
    ASSERT_TRUE(driver.Run("enter"));
    ASSERT_TRUE(naji()) << "the starter pills can be taken";
    // Behind the rules' back, as time does to the cave's stores: no change is announced.
    std::erase_if(Game::Root().State().inventory, [](const auto& entry) { return entry.id.starts_with("pill_"); });
    EXPECT_FALSE(naji());
}

}  // namespace

// A button that its screen has renamed or moved would silently lose its dot.
TEST(RedDotsOnScreen, EveryButtonThatTheDotsAreListedForIsFound) {
    // Declared before the listener that refers to it, so it outlives the listener.
    std::vector<std::string> missing;
    // Listening starts before the driver exists, so that messages from the start of the game are
    // caught too.
    const Subscription listening = Log::Listen([&](Log::Level, std::string_view message) {
        if (message.starts_with("[红点]")) missing.emplace_back(message);
    });
    Driver driver;
    const Outcome played = driver.Run("enter");
    ASSERT_TRUE(played) << played.message;
    for (const std::string& message : missing) ADD_FAILURE() << message;
}
