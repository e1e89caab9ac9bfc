/*
 * Plays the world map page of a founded sect and checks which lands are marked, what the node card
 * and the popups tell, and when their buttons can be pressed. A test typically shapes the sect
 * through Arrange, opens the page by its bottom tab and reads texts by path. Popups stay open
 * while the state changes beneath them, so one test can walk through several states. Many expected
 * costs, powers and summaries come from the rules' own functions, which leaves the wording and the
 * choice of figure to be checked here.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "companions/rules/fellow_texts.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_members.h"
#include "sect/screens/sect_member_card_view.h"
#include "sect/screens/sect_screen.h"
#include "sect/screens/world/sect_deployment_popup.h"
#include "sect/screens/world/sect_node_popup.h"
#include "sect/screens/world/sect_world_map_graphic.h"
#include "sect/world/sect_battle_service.h"
#include "support/founded_sect.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using WorldPage = FoundedSect;

constexpr std::string_view kCard = "宗门页面/Page4/NodePopup/NodePopupCard/";
constexpr std::string_view kControls = "宗门页面/Page4/NodeDeploymentPopup/Card/SectBattleControls/";
constexpr std::string_view kExpedition = "ExpeditionPopup/Card/";

// Puts no separator between the two, so a base path has to end in a slash.
std::string At(std::string_view base, std::string_view part) { return fmt::format("{}{}", base, part); }

// Reads what the sect holds at the moment of the call, so call it after the state is arranged and
// before anything is spent. The two parts are joined by a full-width space, as on the screen.
std::string Costs(int supplies, int actions) {
    const SectState& sect = Game::State().sect;
    return SectScreen::CostText("灵粮", sect.supplies, supplies) + "　" +
           SectScreen::CostText("宗令", sect.actionPoints, actions);
}

TEST_F(WorldPage, TheFirstVisitIsMarkedForTheGuide) {
    using SectGuideService::kWorldOpened;
    ASSERT_TRUE(SectGuideService::Has(Game::State(), SectGuideService::kStarted));
    // Checked before the tap as well, so that the visit and not the founding is shown to set the
    // mark.
    EXPECT_FALSE(SectGuideService::Has(Game::State(), kWorldOpened));
    Play("tap 宗门底部导航/Tab4");
    EXPECT_TRUE(SectGuideService::Has(Game::State(), kWorldOpened));
}

TEST_F(WorldPage, OnlyKnownLandIsMarkedAndEachFormationThereShowsItsFirstMember) {
    Play("tap 宗门底部导航/Tab4 \n wait 0.3");
    EXPECT_FALSE(Shown("Node_node_star_shoal"));
    // Every formation waits at home, but only the first has anyone in it.
    const auto faces = [] {
        // Counts active portraits from the first on and stops at the first gap. The bound is
        // tested before the path is looked up, since Part is not meant to be asked for a sixth
        // portrait.
        int shown = 0;
        while (shown < 5 && Part(fmt::format("Node_node_home/Occupants/Portrait{}", shown)).IsActive()) ++shown;
        return shown;
    };
    EXPECT_EQ(faces(), 1);
    Arrange([](SectState& sect) {
        sect.Node("node_star_shoal")->discovered = true;
        // Added to the sect before the formation refers to its id. Only the id and name are set by
        // hand; the rest is left to the rules to work out.
        auto& disciple = sect.disciples.emplace_back();
        disciple.id = "disciple_0100";
        disciple.name = "守山弟子";
        SectService::RecalculateDisciple(disciple);
        sect.formations[1].members[2] = {SectMemberKind::kDisciple, disciple.id};
    });
    EXPECT_TRUE(Shown("Node_node_star_shoal"));
    EXPECT_EQ(faces(), 2) << "a formation shows the first of its members, in whichever seat";
}

TEST_F(WorldPage, ACellIsNeverDrawnSmallerThanTheLeastRadius) {
    Play("tap 宗门底部导航/Tab4 \n wait 0.3");
    Node& layer = Part("宗门页面/Page4/MapViewport/MapContent/TerritoryLayer");
    auto& territory = *layer.Get<SectWorldMapGraphic>();
    NodeVisual home;
    home.id = "node_home";
    home.ownerId = SectOwner::kPlayer;
    home.position = {1000, 1000};
    home.discovered = true;
    // The cases close in on both sides of the edge. A configured radius of 100 is hit at 175 and
    // missed at 185, so the radius in force lies between about 177 and 187. A radius of 320 is
    // above the least and is used as it is: 320 × 0.989 = 316.5, between the hit at 310 and the
    // miss at 322.
    struct Case {
        float radius, reach;
        bool hit;
    };
    // Eastwards a decagon of radius R ends at 0.989 R.
    const Case cases[] = {{100, 175, true}, {100, 185, false}, {320, 310, true}, {320, 322, false}};
    for (const Case& wanted : cases) {
        SCOPED_TRACE(fmt::format("radius {} tapped at {}", wanted.radius, wanted.reach));
        territory.Configure(false, wanted.radius);
        // Home is the one land handed over, so a tap can hit it or nothing; no neighbouring cell
        // can take the tap that should miss.
        territory.Refresh({home});
        // OnTap is given a world position, while the land's position is local to the layer, hence
        // the conversion.
        territory.OnTap(layer.ToWorld(home.position + Vec2{wanted.reach, 0}));
        Play("wait 0.1");
        EXPECT_EQ(Shown("宗门页面/Page4/NodePopup"), wanted.hit);
        // A card left open would make the next miss look like a hit.
        if (Shown("宗门页面/Page4/NodePopup")) Play(fmt::format("tap {}CloseNodePopup", kCard));
    }
}

TEST_F(WorldPage, ALandIsMarkedWhileSomethingIsForetoldThereButNotForARivalsBuilding) {
    Play("tap 宗门底部导航/Tab4 \n wait 0.3");
    const auto marked = [] { return std::pair(Shown("Node_node_home/Threat"), Shown("Node_node_field/Threat")); };
    EXPECT_EQ(marked(), std::pair(false, false));
    // Both intents are entered at once, so the difference between the two marks comes from their
    // type: the raid on home counts, the building at the field does not.
    Arrange([](SectState& sect) {
        sect.factionIntents.push_back({.intentId = "a", .type = "build", .targetNodeId = "node_field"});
        sect.factionIntents.push_back({.intentId = "b", .type = "raid", .targetNodeId = "node_home"});
    });
    EXPECT_EQ(marked(), std::pair(true, false));
    // Resolving the raid takes the mark off home though the intent is still in the list. The field
    // is marked by the event alone, as its building intent was there before and did not count.
    Arrange([](SectState& sect) {
        sect.factionIntents[1].status = "resolved";
        sect.nodeEvents.push_back({.eventId = "c", .nodeId = "node_field"});
    });
    EXPECT_EQ(marked(), std::pair(false, true));
}

TEST_F(WorldPage, LandStillInTheFogCannotBeSelectedAndTheFormerChoiceStands) {
    Play("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
    ASSERT_TRUE(Shown("宗门页面/Page4/NodePopup"));
    // Called directly because land in the fog has no marker to tap. The refusal closes the card
    // that was open for the field, yet the stored selection stays with the field.
    The<SectNodePopup>().SelectNode("node_star_shoal");
    Play("wait 0.1");
    EXPECT_FALSE(Shown("宗门页面/Page4/NodePopup"));
    EXPECT_EQ(TextOf("ActionMessage"), "该区域仍在迷雾之中。");
    EXPECT_EQ(Game::State().sect.selectedNodeId, "node_field");
}

TEST_F(WorldPage, TheNodeCardNamesTheLandItsRegionItsThreatAndWhatIsKeptOfItsSupply) {
    Play("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
    EXPECT_EQ(TextOf(At(kCard, "NodePopupTitle")), "溪南灵田 · 青岚故里");
    EXPECT_EQ(TextOf(At(kCard, "NodeDetail")), "灵田 · 无主\n灵资 26　灵材 10\n声望 2　灵粮 98");
    EXPECT_THAT(TextOf(At(kCard, "SupplyStatus")), StartsWith("威胁 高　补给中断　守备 "))
        << "the leader alone is outmatched by the field's guard";
    EXPECT_THAT(TextOf(At(kCard, "SupplyStatus")), testing::Not(HasSubstr("补给保留")))
        << "what is kept of the supply is told of the sect's own land only";
    EXPECT_FALSE(Shown(At(kCard, "GarrisonEntry")));

    Play(fmt::format("tap {}CloseNodePopup \n tap Node_node_home \n wait 0.3", kCard));
    const SectWorldNodeState& home = *Game::State().sect.Node("node_home");
    // The percentages are read from the state here, which checks the wording; the next step sets
    // two different values of its own to show that the line follows a change and that the two are
    // not swapped.
    EXPECT_THAT(
        TextOf(At(kCard, "SupplyStatus")),
        HasSubstr(fmt::format("\n补给保留：产出 {}% · 守备 {}%", home.supplyYieldPercent, home.supplyDefensePercent)));
    EXPECT_THAT(TextOf(At(kCard, "SupplyStatus")), HasSubstr("　补给连通　守备 "));
    Arrange([](SectState& sect) {
        sect.Node("node_home")->supplyYieldPercent = 70;
        sect.Node("node_home")->supplyDefensePercent = 40;
    });
    EXPECT_THAT(TextOf(At(kCard, "SupplyStatus")), EndsWith("\n补给保留：产出 70% · 守备 40%"));
    EXPECT_TRUE(Shown(At(kCard, "GarrisonEntry")));
    EXPECT_EQ(TextOf(At(kCard, "GarrisonEntry")), "驻守");

    Arrange([](SectState& sect) {
        sect.Node("node_home")->blockadeFactionId = "taixuan";
        // A blockade lasts through the turn it names, so the current turn still counts as blocked.
        // The cooldown of a clearing works the other way and is over once its turn has come.
        sect.Node("node_home")->blockadeUntilTurn = sect.turnNumber;
    });
    EXPECT_THAT(TextOf(At(kCard, "SupplyStatus")), HasSubstr("　封锁中　守备 "));
}

TEST_F(WorldPage, TheBarsTellTheSupplyLineAndTheFormationsStrengthAndWhoIsUnfit) {
    Play("tap 宗门底部导航/Tab4 \n wait 0.3");
    // The number of front lands is left open, as it depends on the map and not on this test.
    EXPECT_THAT(TextOf("宗门页面/Page4/StrategicBar/SupplySummary"),
                testing::MatchesRegex("补给线：已连通　前线 [0-9]+处"));
    const std::string name = Game::State().sect.formations[0].name;
    const std::string summary = "FormationInfoPanel/WorldFormationSummary";
    // Worked out anew at each call, because the formation is filled and its members become unfit
    // between the checks.
    const auto power = [] { return SectService::ExpeditionPower(Game::State(), Game::Configs(), SectConfigs::Load()); };
    EXPECT_EQ(TextOf(summary), fmt::format("{} · 1/5 · 战力 {}\n驻守 青岚山门 · 可战 1/1", name, power()))
        << "the leader stands in the first formation from the founding on";

    // FillFirstFormation takes the leader's lone seat to five of five. The last disciple is one of
    // those seated, so the injury leaves four fit, and a third line tells the reason.
    Arrange([](SectState& sect) {
        FillFirstFormation(sect);
        sect.disciples.back().injuryTurns = 2;
        sect.disciples.back().injured = true;
    });
    EXPECT_EQ(TextOf(summary), fmt::format("{} · 5/5 · 战力 {}\n驻守 青岚山门 · 可战 4/5\n{}", name, power(),
                                           SectService::FormationUnavailableSummary(Game::State(), Game::Configs(),
                                                                                    SectConfigs::Load(), 0)));
    Arrange([](SectState& sect) {
        // The injury is healed first, so that the mission is the one reason left for the count of
        // four.
        SectDiscipleState& disciple = sect.disciples.back();
        disciple.injured = false;
        disciple.injuryTurns = 0;
        sect.activeMissions = {
            {.missionId = "night_patrol", .memberKind = SectMemberKind::kDisciple, .memberId = disciple.id}};
    });
    EXPECT_EQ(TextOf(summary),
              fmt::format("{} · 5/5 · 战力 {}\n驻守 青岚山门 · 可战 4/5\n编队成员派遣中", name, power()));
    // A formation being reorganised tells that in place of its count of fit members.
    Arrange([](SectState& sect) { sect.formations[0].reorganizationReadyTurn = sect.turnNumber + 1; });
    EXPECT_THAT(TextOf(summary), HasSubstr("\n驻守 青岚山门 · 整编中，下回合生效"));
    Arrange([](SectState& sect) {
        // Cleared so that the retreat is judged by itself; with both set, the test could not say
        // which of the two the line follows.
        sect.formations[0].reorganizationReadyTurn = 0;
        sect.formations[0].retreatArrivalTurn = sect.turnNumber + 1;
    });
    EXPECT_THAT(TextOf(summary), HasSubstr("\n驻守 青岚山门 · 败退中"));
}

TEST_F(WorldPage, TheActionButtonSaysWhyItCannotGoAndWhatAMarchOrAScoutCosts) {
    Arrange([](SectState& sect) {
        FillFirstFormation(sect);
        // Owned lands offer a march where unowned ones offer a scout. The two marched to below
        // cost different supplies, 45 and 135, but one order each.
        for (const char* id : {"node_greenstone", "node_maple_post", "node_sunset_garden"}) {
            sect.Node(id)->ownerId = SectOwner::kPlayer;
            sect.Node(id)->discovered = true;
        }
        // Discovered but not owned: the marker has to be on the map to be tapped, while the way
        // there stays shut for two different reasons.
        sect.Node("node_star_shoal")->discovered = true;
        sect.Node("node_celestial_gate")->discovered = true;
        // Owned yet out of reach of the supply line, which tells a broken supply apart from land
        // that merely does not border the sect's own.
        sect.Node("node_frost_cave")->ownerId = SectOwner::kPlayer;
        sect.Node("node_frost_cave")->discovered = true;
    });
    struct Case {
        const char* node;
        const char* label;
        bool pressable;
        std::string cost;
    };
    const int scoutSupplies = SectBattleService::ScoutSupplyCost(SectConfigs::Load());
    // Costs is evaluated while this table is built, so its figures hold as long as nothing is
    // spent. The loop keeps to that: it opens and closes cards and presses no action.
    const Case cases[] = {
        {"node_field", "侦察", true, Costs(scoutSupplies, 1)},
        {"node_greenstone", "行军", true, Costs(45, 1)},
        {"node_sunset_garden", "行军", true, Costs(135, 1)},
        {"node_star_shoal", "不可到达", false, "目标未接壤己方补给疆域"},
        {"node_frost_cave", "不可到达", false, "当前编队与目标之间补给不通"},
        {"node_celestial_gate", "信物未齐", false, "集齐前一地域三件信物后贯通"},
        {"node_home", "已驻守", false, "当前编队已驻守此处"},
    };
    Play("tap 宗门底部导航/Tab4");
    for (const Case& wanted : cases) {
        Play(fmt::format("tap Node_{} \n wait 0.3", wanted.node));
        EXPECT_EQ(TextOf(At(kCard, "NodeAction")), wanted.label) << wanted.node;
        EXPECT_EQ(Pressable(At(kCard, "NodeAction")), wanted.pressable) << wanted.node;
        // The same line serves two ends: it names the price when the button can be pressed and the
        // obstacle when it cannot.
        EXPECT_EQ(TextOf(At(kCard, "NodeActionCost")), wanted.cost) << wanted.node;
        Play(fmt::format("tap {}CloseNodePopup", kCard));
    }

    // Land of the sect's own that the supply line does not reach is marked on the map in orange.
    EXPECT_EQ(TextOf("Node_node_frost_cave/NodeStatus"), "我方 · 断供");
    const Color cut = Part("Node_node_frost_cave/NodeStatus").Get<Text>()->GetColor();
    // Compares the three colour parts and leaves the alpha out.
    EXPECT_EQ(std::tuple(cut.r, cut.g, cut.b), std::tuple(1.0f, 0.58f, 0.38f));
    EXPECT_EQ(Part("Node_node_field/NodeStatus").Get<Text>()->GetColor(), kWhite);

    // This is the first action that spends anything, so it comes after the whole table has been
    // checked.
    Play("tap Node_node_greenstone \n wait 0.3 \n tap NodeAction \n wait 0.3");
    EXPECT_EQ(Game::State().sect.formations[0].nodeId, "node_greenstone");
    EXPECT_FALSE(Shown("宗门页面/Page4/NodePopup")) << "the card closes behind a march";
    EXPECT_THAT(TextOf("ActionMessage"), StartsWith("编队已经移动至青石矿。"));

    // One supply short of a scout, the nearest value that must be refused.
    Arrange([&](SectState& sect) { sect.supplies = scoutSupplies - 1; });
    Play("tap Node_node_field \n wait 0.3");
    EXPECT_EQ(TextOf(At(kCard, "NodeAction")), "资源不足");
    EXPECT_FALSE(Pressable(At(kCard, "NodeAction")));
    Play(fmt::format("tap {}CloseNodePopup", kCard));

    // The formation now stands at greenstone, where the card would otherwise call it garrisoned,
    // and supplies are short as well. The reorganisation is told before either of them.
    Arrange([](SectState& sect) { sect.formations[0].reorganizationReadyTurn = sect.turnNumber + 1; });
    Play("tap Node_node_greenstone \n wait 0.3");
    EXPECT_EQ(TextOf(At(kCard, "NodeAction")), "整编中");
    EXPECT_FALSE(Pressable(At(kCard, "NodeAction")));
}

TEST_F(WorldPage, AMarchOrAScoutGoesOnTheLastOrderAndSupplyItCostsAndNotOnLess) {
    Arrange([](SectState& sect) {
        FillFirstFormation(sect);
        sect.Node("node_greenstone")->ownerId = SectOwner::kPlayer;
        sect.Node("node_greenstone")->discovered = true;
    });
    struct Case {
        const char* node;
        int supplies, actions;
        const char* label;
    };
    const int scoutSupplies = SectBattleService::ScoutSupplyCost(SectConfigs::Load());
    // Each land is tried with exactly what it costs, then with one supply less, then with no
    // order. For greenstone that is 45 and 1, 44 and 1, 45 and 0: the first goes and the other two
    // are refused.
    const Case cases[] = {
        {"node_field", scoutSupplies, 1, "侦察"},     {"node_field", scoutSupplies - 1, 1, "资源不足"},
        {"node_field", scoutSupplies, 0, "资源不足"}, {"node_greenstone", 45, 1, "行军"},
        {"node_greenstone", 44, 1, "资源不足"},       {"node_greenstone", 45, 0, "资源不足"},
    };
    Play("tap 宗门底部导航/Tab4");
    for (const Case& wanted : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", wanted.node, wanted.supplies, wanted.actions));
        // Both amounts are set anew for every case, so no case depends on what an earlier one left
        // behind.
        Arrange([&](SectState& sect) {
            sect.supplies = wanted.supplies;
            sect.actionPoints = wanted.actions;
        });
        Play(fmt::format("tap Node_{} \n wait 0.3", wanted.node));
        EXPECT_EQ(TextOf(At(kCard, "NodeAction")), wanted.label);
        // One side has to be a string_view; two plain character pointers would be compared by
        // address and not by text.
        EXPECT_EQ(Pressable(At(kCard, "NodeAction")), std::string_view(wanted.label) != "资源不足");
        Play(fmt::format("tap {}CloseNodePopup", kCard));
    }
}

TEST_F(WorldPage, TheDeploymentWaitsForAScoutThenTellsTheChosenTacticAndSupply) {
    Arrange(FillFirstFormation);
    Play(fmt::format("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3"));
    // Opened directly because the card's button offers a scout for this land, and the popup is to
    // be seen before any scouting.
    The<SectDeploymentPopup>().Open();
    Play("wait 0.3");
    ASSERT_TRUE(Shown("宗门页面/Page4/NodeDeploymentPopup"));
    EXPECT_EQ(TextOf(At(kControls, "ReconInfo")), "敌阵情报 · 尚未侦察");
    EXPECT_THAT(TextOf(At(kControls, "EnemyScroll")),
                StartsWith("完成侦察后，将在此显示五名敌人的站位、职责、五行与技能。\n"));
    EXPECT_EQ(TextOf(At(kControls, "ConfirmBattle")), "先侦察");
    EXPECT_EQ(TextOf(At(kControls, "BattleCost")), "完成侦察后显示挑战总消耗");
    const char* tactics[] = {"稳守", "奇袭", "破阵", "强攻"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(At(kControls, fmt::format("Tactics/Tactic{}", i))), tactics[i]);
        EXPECT_FALSE(Pressable(At(kControls, fmt::format("Tactics/Tactic{}", i)))) << i;
    }
    const char* tiers[] = {"轻装", "常备", "充足"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextOf(At(kControls, fmt::format("Supplies/Supply{}", i))), tiers[i]);
        EXPECT_FALSE(Pressable(At(kControls, fmt::format("Supplies/Supply{}", i)))) << i;
    }
    // A tactic and a supply are already chosen and described, though neither can be changed until
    // the land is scouted.
    EXPECT_EQ(TextOf(At(kControls, "TacticInfo")), "战术：稳守\n攻 0% 防 +15% 速 -5%");
    EXPECT_EQ(TextOf(At(kControls, "SupplyInfo")), "补给：常备 · 额外灵粮 40\n生命 +5% 速度 +2%\n减伤 +0%");

    // A scouting report of the current turn is all that changes here, so everything that opens up
    // below comes from it.
    Arrange(
        [](SectState& sect) { sect.reconStates.push_back({.nodeId = "node_field", .turnNumber = sect.turnNumber}); });
    EXPECT_THAT(TextOf(At(kControls, "ReconInfo")), StartsWith("敌阵情报 · 本回合稳定　"));
    EXPECT_THAT(TextOf(At(kControls, "EnemyScroll")), StartsWith("1. "));
    EXPECT_EQ(TextOf(At(kControls, "ConfirmBattle")), "确认出战");
    EXPECT_TRUE(Pressable(At(kControls, "Tactics/Tactic3")));
    // Takes the rules' name of a supply tier: "standard" is the one labelled 常备 and "ample" the
    // one labelled 充足. The total is computed at the call, from what the sect holds then.
    const auto cost = [](std::string_view tier) {
        return Costs(
            SectBattleService::PreviewNodeSupplyCost(Game::State().sect, SectConfigs::Load(), "node_field", tier), 1);
    };
    EXPECT_EQ(TextOf(At(kControls, "BattleCost")), cost("standard"));

    Play(fmt::format("tap {}Tactics/Tactic3 \n tap {}Supplies/Supply2 \n wait 0.1", kControls, kControls));
    EXPECT_EQ(TextOf(At(kControls, "TacticInfo")), "战术：强攻\n攻 +20% 防 -12% 速 0%");
    EXPECT_EQ(TextOf(At(kControls, "SupplyInfo")), "补给：充足 · 额外灵粮 160\n生命 +18% 速度 +6%\n减伤 +6%");
    EXPECT_EQ(TextOf(At(kControls, "BattleCost")), cost("ample"));
    EXPECT_EQ(TextOf(At(kCard, "NodeActionCost")), cost("ample")) << "the card behind counts the chosen supplies too";
    // Checks every button and not just the pressed one, so a mark left on the former choice would
    // be caught.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Part(At(kControls, fmt::format("Tactics/Tactic{}/Selected", i))).IsActive(), i == 3) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Part(At(kControls, fmt::format("Supplies/Supply{}/Selected", i))).IsActive(), i == 2) << i;
}

TEST_F(WorldPage, TheDeploymentTellsTheRealmsBoostAndAClearingThatIsStillCooling) {
    Arrange([](SectState& sect) {
        FillFirstFormation(sect);
        // A clearing needs land the sect already owns and has taken once, with the formation
        // standing on it. The cooldown is set two turns ahead, so it still runs in this one.
        SectWorldNodeState& field = *sect.Node("node_field");
        field.ownerId = SectOwner::kPlayer;
        field.firstClearClaimed = true;
        field.battleCooldownUntilTurn = sect.turnNumber + 2;
        sect.formations[0].nodeId = "node_field";
    });
    Play("set realmIndex 5 \n tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
    EXPECT_EQ(TextOf(At(kCard, "NodeAction")), "冷却中");
    The<SectDeploymentPopup>().Open();
    Play("wait 0.3");
    // From the fifth realm on, the first region's enemies are half as strong again.
    EXPECT_EQ(TextOf(At(kControls, "ReconInfo")),
              "驻地清剿 · 清剿残敌，获取奖励\n敌阵属性 +50%（境界 50% · 敌宗戒备 0%）");
    EXPECT_THAT(TextOf(At(kControls, "EnemyScroll")), StartsWith("该驻地仍在清剿冷却中，请稍后再来。\n"));
    EXPECT_FALSE(Pressable(At(kControls, "Tactics/Tactic0")));
    EXPECT_FALSE(Pressable(At(kControls, "Supplies/Supply0")));
    // The cost stays hidden during the cooldown behind the same text as before a scout, although
    // this land needs none.
    EXPECT_EQ(TextOf(At(kControls, "BattleCost")), "完成侦察后显示挑战总消耗");

    Arrange([](SectState& sect) { sect.Node("node_field")->battleCooldownUntilTurn = sect.turnNumber; });
    EXPECT_EQ(TextOf(At(kCard, "NodeAction")), "驻地清剿") << "the cooldown ends as its turn begins";
    EXPECT_THAT(TextOf(At(kControls, "EnemyScroll")),
                StartsWith("清剿残敌，获取奖励。\n由驻守编队出战，消耗宗令与灵粮，不重复领取首次占领奖励。\n"));
    EXPECT_TRUE(Pressable(At(kControls, "Tactics/Tactic0")));
    EXPECT_EQ(TextOf(At(kControls, "ConfirmBattle")), "确认出战");
}

TEST_F(WorldPage, ARivalsAlertnessAloneRaisesItsGuardsAndSaysSo) {
    Arrange([](SectState& sect) {
        FillFirstFormation(sect);
        SectWorldNodeState& field = *sect.Node("node_field");
        // Owned by a rival, the land is judged by that rival's alertness. No scouting report is
        // entered, and the guards' boost is told all the same.
        field.ownerId = "taixuan";
        field.discovered = true;
        // Ten points of pressure show as 10%. With nothing from the realm the total is 0% + 10% =
        // +10%, and both turn marks are set to the current turn so that the pressure is fresh.
        sect.conquestPressure = 10;
        sect.conquestPressureTurn = sect.lastConquestTurn = sect.turnNumber;
    });
    Play("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
    The<SectDeploymentPopup>().Open();
    Play("wait 0.3");
    EXPECT_EQ(TextOf(At(kControls, "ReconInfo")), "敌阵情报 · 敌宗守军\n敌阵属性 +10%（境界 0% · 敌宗戒备 10%）")
        << "the realm is below the one that strengthens the first regions";
    // With no boost from either side the second line is dropped altogether and not written as +0%.
    Arrange([](SectState& sect) { sect.conquestPressure = 0; });
    EXPECT_EQ(TextOf(At(kControls, "ReconInfo")), "敌阵情报 · 敌宗守军");

    // The land is scouted too: unscouted it would say only that, and the missing boost would prove
    // nothing about the pressure.
    Arrange([](SectState& sect) {
        sect.conquestPressure = 10;
        sect.Node("node_field")->ownerId = SectOwner::kNeutral;
        sect.reconStates.push_back({.nodeId = "node_field", .turnNumber = sect.turnNumber});
    });
    EXPECT_THAT(TextOf(At(kControls, "ReconInfo")), StartsWith("敌阵情报 · 本回合稳定　"));
    EXPECT_THAT(TextOf(At(kControls, "ReconInfo")), testing::Not(HasSubstr("敌阵属性")))
        << "unowned land is not on a rival's guard";
}

TEST_F(WorldPage, ADispositionOffersEachKnownChoiceOnceWithWhatTheLandWouldGive) {
    constexpr std::string_view kPopup = "SectDispositionPopup/Card/";
    // Gives a card's name and its detail text together, so one comparison covers both.
    const auto card = [&](int i) {
        return std::pair(TextOf(At(kPopup, fmt::format("DispositionCard{}/Disposition{}", i, i))),
                         TextOf(At(kPopup, fmt::format("DispositionCard{}/Detail", i))));
    };
    const SectConfigs& configs = SectConfigs::Load();
    // Of the four options, the repeated and the unknown one are dropped and the order of the rest
    // is kept: plunder, plunder, unknown, pacify leaves plunder and pacify.
    Play(R"(tap 宗门底部导航/Tab4
            set sect.sectBattleSession.sessionId "sect_battle_1"
            set sect.sectBattleSession.pendingDispositionNodeId "node_field"
            set sect.sectBattleSession.dispositionOptions ["plunder", "plunder", "unknown", "pacify"]
            set sect.sectBattleSession.postBattlePending true
            wait 0.3)");
    ASSERT_TRUE(Shown("SectDispositionPopup"));
    EXPECT_TRUE(Shown("宗门页面/Page4/PendingDisposition"));
    EXPECT_EQ(TextOf(At(kPopup, "Info")),
              "战斗胜利，请选择一项战后处置。关闭后可从“待处置”重新进入。\n目标节点：溪南灵田");
    // The field yields 26 funds, 10 materials, 2 prestige and 98 supplies.
    EXPECT_EQ(card(0),
              std::pair(std::string("搜缴"), configs.Disposition("plunder")->description +
                                                 "\n即时收益：灵资 +83　灵材 +32　灵粮 +254\n后续：下回合产出 30%"));
    // Against the yields of 26, 10 and 98 the gains of 10, 4 and 39 are four tenths with the
    // fraction dropped: 10.4, 4 and 39.2. Prestige is named here, while the plunder card leaves it
    // out.
    EXPECT_EQ(
        card(1),
        std::pair(std::string("安抚"),
                  configs.Disposition("pacify")->description +
                      "\n即时收益：灵资 +10　灵材 +4　声望 +6　灵粮 +39\n后续：下回合产出 130%　驻防 +5%　恢复 +20%"));
    // Two choices remain, so the third card is switched off and holds no leftover text.
    EXPECT_FALSE(Part(At(kPopup, "DispositionCard2")).IsActive());

    // Pressed between frames: any redraw brings the choice back by itself.
    Part(At(kPopup, "Close")).Get<Button>()->Click();
    ASSERT_FALSE(Shown("SectDispositionPopup"));
    // Closing settles nothing, so the entry on the page is still there to be clicked.
    Part("宗门页面/Page4/PendingDisposition").Get<Button>()->Click();
    EXPECT_TRUE(Shown("SectDispositionPopup")) << "the entry opens it again";

    // An empty list of options offers all three dispositions, in an order of its own that differs
    // from the one in the test's list above.
    Play(fmt::format("tap {}Close \n set sect.sectBattleSession.dispositionOptions [] \n wait 0.3", kPopup));
    EXPECT_EQ(std::tuple(card(0).first, card(1).first, card(2).first), std::tuple("安抚", "搜缴", "驻防"));
    EXPECT_THAT(card(2).second, HasSubstr("\n后续：下回合产出 90%　驻防 +30%　恢复 +10%"));

    // Choosing, unlike closing, settles the matter: the popup and the entry on the page both go.
    Play("tap Disposition2 \n wait 0.3");
    EXPECT_FALSE(Shown("SectDispositionPopup"));
    EXPECT_FALSE(Shown("宗门页面/Page4/PendingDisposition"));

    // Land that the tables no longer know gives nothing at once.
    Play(R"(set sect.sectBattleSession.pendingDispositionNodeId "node_gone"
            set sect.sectBattleSession.postBattlePending true
            wait 0.3)");
    ASSERT_TRUE(Shown("SectDispositionPopup"));
    EXPECT_THAT(TextOf(At(kPopup, "Info")), EndsWith("\n目标节点：未知节点"));
    // The cards still come up for such land, with 无 in place of the gains, so the player is not
    // stuck with a battle that cannot be settled.
    EXPECT_THAT(card(0).second, HasSubstr("\n即时收益：无\n"));
}

TEST_F(WorldPage, TheFormationPopupTellsEachSeatsRowAndWhatTheFormationCanDo) {
    // The leader stands in this formation from the founding on, so the seats are emptied first;
    // five blank ones remain, as the popup shows five.
    Arrange([](SectState& sect) { sect.formations[0].members.assign(5, {}); });
    Play("tap 宗门底部导航/Tab4 \n tap ExpeditionTeamButton \n wait 0.3");
    const std::string name = Game::State().sect.formations[0].name;
    EXPECT_EQ(TextOf(At(kExpedition, "TitlePlaque")), "编队");
    const char* rows[] = {"前排", "前排", "前排", "后排", "后排"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TextOf(At(kExpedition, fmt::format("Slot{}/Label", i))),
                  fmt::format("{} · 空位\n点击卡牌选择", rows[i]));
        EXPECT_FALSE(Shown(At(kExpedition, fmt::format("Slot{}/Remove", i)))) << i;
    }
    // The row can be switched in the first seat alone, and only once someone sits there.
    EXPECT_FALSE(Shown(At(kExpedition, "Slot0/FirstSlotRow")));
    EXPECT_EQ(TextOf(At(kExpedition, "Summary")), name + "　0/5　可战战力 0\n可战 0/5　驻守 青岚山门");
    EXPECT_THAT(TextOf(At(kExpedition, "SynergyScroll")), HasSubstr("\n阵缘｜暂无激活\n共鸣｜"));

    Arrange([](SectState& sect) {
        FillFirstFormation(sect);
        // Moves the first seat from its usual front row to the rear. The other seats keep theirs,
        // three in front and two behind, which the labels below confirm.
        sect.formations[0].firstSlotBattleRow = "后排";
        sect.disciples.back().injuryTurns = 2;
        sect.disciples.back().injured = true;
    });
    EXPECT_TRUE(Shown(At(kExpedition, "Slot0/FirstSlotRow")));
    EXPECT_EQ(TextOf(At(kExpedition, "Slot0/FirstSlotRow")), "后排");
    EXPECT_THAT(TextOf(At(kExpedition, "Slot0/Label")), HasSubstr("</color> · 后排\n"));
    // A copy, so it does not depend on the state that later changes replace or edit.
    const SectExpeditionMemberState seat = Game::State().sect.formations[0].members[1];
    const auto member =
        SectService::Member(Game::State(), Game::Configs(), SectConfigs::Load(), seat.memberKind, seat.memberId);
    ASSERT_TRUE(member);
    EXPECT_EQ(
        TextOf(At(kExpedition, "Slot1/Label")),
        fmt::format("<color=#{}>{}</color> · 前排\n{}　<color=#D69B16>战力 {}</color>\n<color=#BFE8B8>可出战</color>",
                    SectMemberCardView::QualityHex(member->detail), member->name, member->type, member->power));
    EXPECT_THAT(TextOf(At(kExpedition, "Slot2/Label")), HasSubstr("</color> · 前排\n"));
    EXPECT_THAT(TextOf(At(kExpedition, "Slot3/Label")), HasSubstr("</color> · 后排\n"));
    EXPECT_THAT(TextOf(At(kExpedition, "Slot0/Label")), EndsWith("\n<color=#BFE8B8>可出战</color>"));
    // Orange marks a member who cannot fight, green one who can. The reason for the injury is left
    // to the rules, so only the colour is checked.
    EXPECT_THAT(TextOf(At(kExpedition, "Slot4/Label")), HasSubstr("\n<color=#FF9E80>"));
    EXPECT_TRUE(Shown(At(kExpedition, "Slot4/Remove")));
    EXPECT_THAT(TextOf(At(kExpedition, "Summary")), EndsWith("\n可战 4/5　驻守 青岚山门"));
    EXPECT_THAT(TextOf(At(kExpedition, "SynergyScroll")), HasSubstr("\n阵缘｜暂无激活\n"))
        << "disciples bond with no one";
    Arrange([](SectState& sect) {
        // The formation stores ids only, so the disciple is looked up by the id in the fourth
        // seat. The leave runs beyond the current turn and therefore counts now.
        SectDiscipleState& disciple = *sect.Disciple(sect.formations[0].members[3].memberId);
        disciple.leaveUntilTurn = sect.turnNumber + 2;
    });
    EXPECT_THAT(TextOf(At(kExpedition, "Slot3/Label")), EndsWith(">休假中</color>"));

    // A change of heart away from home waits for the next turn, and the pending line-up is the one shown.
    Arrange([](SectState& sect) {
        SectFormationState& formation = sect.formations[0];
        formation.reorganizationReadyTurn = sect.turnNumber + 1;
        formation.pendingMembers = formation.members;
        // The members are the same in both line-ups and the row alone differs: 后排 in force, 前排
        // pending. Reading 前排 below proves that the pending one is shown.
        formation.pendingFirstSlotBattleRow = "前排";
    });
    EXPECT_EQ(TextOf(At(kExpedition, "Slot0/FirstSlotRow")), "前排");
    EXPECT_THAT(TextOf(At(kExpedition, "Slot0/Label")), EndsWith("\n<color=#FF9E80>等待整编</color>"));
    EXPECT_EQ(TextOf(At(kExpedition, "Summary")), name + "　5/5　待生效阵容\n整编中，下回合生效 · 驻守 青岚山门");

    Arrange([](SectState& sect) {
        SectFormationState& formation = sect.formations[0];
        // The pending line-up is still stored, but with the reorganisation cleared it is no longer
        // the one told.
        formation.reorganizationReadyTurn = 0;
        formation.retreatArrivalTurn = sect.turnNumber + 1;
        formation.nodeId = "node_field";
        // Start and goal differ on purpose, so the summary shows that it names the goal of the
        // retreat and not the land the formation was beaten on.
        formation.retreatTargetNodeId = "node_home";
    });
    EXPECT_EQ(TextOf(At(kExpedition, "Summary")), name + "　5/5\n败退中 · 下回合抵达青岚山门")
        << "beaten at the field, the formation falls back to the home";
    EXPECT_THAT(TextOf(At(kExpedition, "Slot0/Label")), EndsWith("\n<color=#FF9E80>败退中</color>"));
}

TEST_F(WorldPage, AFormationOfBondedFellowsTellsItsRuleAndEachBond) {
    // The fellows are both acquired and seated beside the leader, and the empty objects keep the
    // formation at five seats. These two make one bond between them.
    Play(R"(set fellows [{"id":"fellow_xiaoman","acquired":true},{"id":"fellow_shidun","acquired":true}]
            set sect.formations.0.members [{"memberKind":"player","memberId":"player"},{"memberKind":"fellow","memberId":"fellow_xiaoman"},{"memberKind":"fellow","memberId":"fellow_shidun"},{},{}]
            tap 宗门底部导航/Tab4
            tap ExpeditionTeamButton
            wait 0.3)");
    const std::string synergy = TextOf(At(kExpedition, "SynergyScroll"));
    EXPECT_THAT(synergy, StartsWith("阵势｜"));
    EXPECT_THAT(synergy, HasSubstr("\n阵缘｜1组生效\n  青岚旧邻："));
    // The name of the resonance is asked for the one bond in force, so the line has to agree with
    // the count above it.
    EXPECT_THAT(synergy, HasSubstr("\n共鸣｜" + FellowProgressionService::FormationBondResonanceName(1) + "\n"));
}

TEST_F(WorldPage, AGarrisonIsChangedOnlyInAnOpenTurnAndAFilledSeatIsWithdrawnFirst) {
    // This disciple sits in no formation, so there is someone free to be posted as a guard.
    Arrange([](SectState& sect) {
        auto& disciple = sect.disciples.emplace_back();
        disciple.id = "disciple_0100";
        disciple.name = "守山弟子";
        SectService::RecalculateDisciple(disciple);
    });
    Play("tap 宗门底部导航/Tab4 \n tap Node_node_home \n wait 0.3 \n tap GarrisonEntry \n wait 0.3");
    EXPECT_EQ(TextOf(At(kExpedition, "TitlePlaque")), "驻点守备");
    // The garrison uses the same popup as the formations, with another title and without the
    // formation tabs.
    EXPECT_FALSE(Shown(At(kExpedition, "Formation0")));
    EXPECT_THAT(TextOf(At(kExpedition, "Summary")), StartsWith("青岚山门 · 驻点守备 0/5\n可战 0/5 · 战力 0 · 产出 +"));
    EXPECT_THAT(TextOf(At(kExpedition, "SynergyScroll")),
                EndsWith("\n敌袭自动应战；养伤不参战、不增产。\n撤回后休整1回合；更换成员需先撤回。"));
    EXPECT_TRUE(Pressable(At(kExpedition, "Slot0")));

    // Pressing an empty seat opens the selector, and its first card is then posted to that seat.
    Play("tap ExpeditionPopup/Card/Slot0 \n wait 0.3 \n tap MemberSelector/Card/Card0 \n wait 0.3");
    ASSERT_THAT(TextOf(At(kExpedition, "Summary")), StartsWith("青岚山门 · 驻点守备 1/5\n"));
    EXPECT_FALSE(Pressable(At(kExpedition, "Slot0"))) << "a guard must be withdrawn before another is posted";
    EXPECT_TRUE(Pressable(At(kExpedition, "Slot0/Remove")));
    EXPECT_TRUE(Pressable(At(kExpedition, "Slot0/FirstSlotRow")));
    EXPECT_TRUE(Pressable(At(kExpedition, "Slot1")));
    // A hurt guard keeps the seat but does not count as fit: one of five posted, none of five able
    // to fight.
    Arrange([](SectState& sect) {
        sect.disciples.back().injuryTurns = 2;
        sect.disciples.back().injured = true;
    });
    EXPECT_THAT(TextOf(At(kExpedition, "Summary")), StartsWith("青岚山门 · 驻点守备 1/5\n可战 0/5 · "))
        << "a hurt guard";

    // With the turn closed even the empty second seat is locked, though it could be pressed a
    // moment ago.
    Arrange([](SectState& sect) { sect.turnInProgress = false; });
    EXPECT_THAT(TextOf(At(kExpedition, "SynergyScroll")), EndsWith("更换成员需先撤回。\n开启宗门回合后可调整驻守。"));
    EXPECT_FALSE(Pressable(At(kExpedition, "Slot0/Remove")));
    EXPECT_FALSE(Pressable(At(kExpedition, "Slot0/FirstSlotRow")));
    EXPECT_FALSE(Pressable(At(kExpedition, "Slot1")));
    Arrange([](SectState& sect) {
        // The turn is opened again so that the unfinished battle is the one obstacle left and its
        // own text is seen.
        sect.turnInProgress = true;
        sect.sectBattleSession.postBattlePending = true;
    });
    EXPECT_THAT(TextOf(At(kExpedition, "SynergyScroll")), EndsWith("更换成员需先撤回。\n请先完成战斗及战后处置。"));
}

TEST_F(WorldPage, SwitchingTheFormationClosesTheNodeCardWithoutAWord) {
    Play("tap 宗门底部导航/Tab4 \n tap Node_node_field \n wait 0.3");
    ASSERT_TRUE(Shown("宗门页面/Page4/NodePopup"));
    // The card covers the rail; the switch is made between frames, as from the formation popup's tabs.
    Part("FormationRail/WorldFormation2").Get<Button>()->Click();
    // The switch is a change of state, so the card and the marks are read only after the screen
    // has had time to follow.
    Play("wait 0.3");
    EXPECT_EQ(Game::State().sect.activeFormationIndex, 2);
    EXPECT_FALSE(Shown("宗门页面/Page4/NodePopup"));
    // The band shows the guide's prompt for the present state, which is what stands there when no
    // message has been given.
    EXPECT_EQ(TextOf("ActionMessage"), SectGuideService::Prompt(Game::State())) << "the switch says nothing itself";
    EXPECT_TRUE(Part("FormationRail/WorldFormation2/Selected").IsActive());
    EXPECT_FALSE(Part("FormationRail/WorldFormation0/Selected").IsActive());
}

}  // namespace
