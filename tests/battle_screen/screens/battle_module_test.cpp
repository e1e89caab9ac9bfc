/*
 * Drives the battle screen with scripted steps and checks what it shows, plays and reports. A
 * result, either resolved from a random formation or put together by hand, goes into the module;
 * the script then waits, taps and looks while the log is played back. The fixture counts how often
 * the screen settles and closes. Two tests show the result window directly, from a comparison of
 * resource snapshots. In a hand-made result the log and the final sides are separate, and agree
 * only where a test makes them.
 */
#include "battle_screen/battle_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/auto_battle_engine.h"
#include "battle_screen/battle_particles.h"
#include "battle_screen/battle_result_window.h"
#include "battle_screen/battle_settlement_snapshot.h"
#include "battle_screen/battle_unit_view.h"
#include "drive/driver.h"
#include "engine/scene/devices.h"
#include "support/random_formation.h"
#include "support/run_length.h"
#include "ui/shell/game_screen.h"

namespace {

using testing::HasSubstr;
using testing::Not;

BattleUnitSnapshot Unit(std::string name, bool playerSide) {
    return {.id = name, .name = name, .maxHp = 100, .hp = 100, .playerSide = playerSide};
}

/// One ally against two enemies, won, with nothing in its log.
AutoBattleResult Skirmish() {
    AutoBattleResult result{.win = true, .rounds = 1};
    result.allies = result.finalAllies = {Unit("剑客", true)};
    result.enemies = result.finalEnemies = {Unit("塔主", false), Unit("塔卫", false)};
    return result;
}

// The amount assumes a target at its full 100 hit points, so in a series only the first blow's
// amount matches the drop it causes.
BattleAction Blow(bool byPlayer, int hpAfter) {
    return {.round = 1,
            .amount = 100 - hpAfter,
            .targetHpAfter = hpAfter,
            .actorPlayerSide = byPlayer,
            .targetPlayerSide = !byPlayer,
            .physical = true,
            .defeat = hpAfter == 0,
            .actorName = byPlayer ? "剑客" : "塔主",
            .targetName = byPlayer ? "塔主" : "剑客"};
}

class BattleScreen : public testing::Test {
protected:
    void SetUp() override {
        Run("enter");
        battle = BattleModule::Find();
        closings = battle->ActivityChanged.Subscribe([this] { ++closed; });
    }

    void Run(std::string_view script) {
        const Outcome played = driver.Run(script);
        EXPECT_TRUE(played) << played.message;
    }

    bool Start(const AutoBattleResult& result) {
        return battle->StartBattle(encounter, result, [this](bool, const EncounterConfig&) { ++settled; });
    }

    // Waits out whatever is left of the playback, then closes the result card. Settlement does not
    // depend on this tap, as the test with the throwing callback shows.
    void Confirm() { Run("waitfor 战斗回合 300s \n tap BattleResultPanel/Card/Confirm"); }
    Node& Part(std::string_view name) { return *battle->GetNode().FindDeep(name); }
    bool Fallen(std::string_view card) { return Part(card).Get<BattleUnitView>()->Defeated(); }
    std::string HpOf(std::string_view card) { return Part(card).Find<Text>("HpText")->GetText(); }
    std::string LogText() { return Part("Action").Get<Text>()->PlainText(); }

    // Declared first and so destroyed last, after the subscription and the module reference.
    Driver driver;
    Ref<BattleModule> battle;
    Subscription closings;
    EncounterConfig encounter{.id = "tower_1", .name = "试炼"};
    int settled = 0;
    int closed = 0;
};

TEST_F(BattleScreen, APlaybackOfAnyModeEndsOnTheResultAndSettlesOnce) {
    SeededRandom random(7);
    for (int i = 0; i < RunLength(4, 60); ++i) {
        const GameConfigs& configs = Game::Configs();
        const GameState player = RandomFormation(configs, random, 20);
        encounter = RandomEncounter(configs, random, AutoBattleEngine::FormationPower(player, configs));
        const auto result = AutoBattleEngine::Resolve(player, configs, encounter, i);
        // The speeds run 4, 2, 1 and the waits below 0.2, 0.4, 0.8 seconds, so each skip comes
        // after the same 0.8 seconds' worth of playback at single speed. One battle in four plays
        // to its end.
        Run(fmt::format("set battleSpeedPreference {}", 4 >> i % 3));
        ASSERT_TRUE(Start(result));
        if (i % 4 != 0) Run(fmt::format("wait {} \n tap 跳过", 0.2 * (1 << i % 3)));
        Confirm();

        for (int slot = 0; const auto& unit : result.finalEnemies) {
            const std::string card = fmt::format("Enemy{}", slot++);
            EXPECT_EQ(HpOf(card), fmt::format("{}/{}", std::max(unit.hp, 0), unit.maxHp));
            EXPECT_EQ(Fallen(card), !unit.Stands());
        }
        for (int slot = 0; const auto& unit : result.finalAllies) {
            EXPECT_EQ(Fallen(fmt::format("Ally{}", slot++)), !unit.Stands());
        }
        // The same screen serves the whole loop, so these totals also catch a settlement or
        // closing repeated from an earlier battle.
        EXPECT_EQ(settled, i + 1);
        EXPECT_EQ(closed, i + 1);
    }
    EXPECT_LE(Part("BattleVfxLayer").ChildCount(), BattleParticles::MaxParticleCount);
    EXPECT_THAT(driver.Session().TakeErrors(), testing::IsEmpty());
}

TEST_F(BattleScreen, ASecondStartIsRefusedAndAClosedScreenNeverSettles) {
    ASSERT_TRUE(Start(Skirmish()));
    EXPECT_FALSE(Start(Skirmish()));
    battle->SetActive(false);
    Run("wait 2");
    EXPECT_FALSE(battle->IsActive());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(settled, 0);

    AutoBattleResult crowd = Skirmish();
    // Six enemies are refused. The closing count rises all the same, and the start that follows
    // works, so a refusal must leave no battle half begun.
    crowd.enemies.resize(6);
    EXPECT_FALSE(Start(crowd));
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(Start(Skirmish()));
}

TEST_F(BattleScreen, ASettlementThatThrowsStillShowsWhatItPaid) {
    battle->StartBattle(encounter, Skirmish(), [](bool, const EncounterConfig&) {
        // The callback returns nothing, so the amount on the card has to come from the change in
        // game state: 12,345 reads as 1.23万. The exception must not keep the card from opening.
        Game::Change([](GameState& state) { state.spiritStones += 12345; });
        throw std::runtime_error("broken");
    });
    Run("waitfor 战斗胜利 \n wait 0.3 \n see 灵石 +1.23万 \n see 战斗玩法结算异常");
}

TEST_F(BattleScreen, EachStepHasItsSoundUnlessSoundIsOff) {
    AutoBattleResult result = Skirmish();
    result.actions = {Blow(false, 100), Blow(true, 60), Blow(true, 0)};
    // A dodge replaces the attack sound, a critical hit adds to it, and the last blow sounds as
    // ultimate, spell and defeat in turn.
    result.actions[0].dodge = true;
    result.actions[1].critical = true;
    result.actions[2].physical = false;
    result.actions[2].spell = result.actions[2].ultimate = true;

    // Not cleared between the two passes: with sound off, the second must add nothing to the seven
    // cues of the first.
    std::vector<std::string> heard;
    const auto listening = Scene::Current().GetDevices().mixer.started.Subscribe([&](const Sound& sound, float) {
        constexpr std::string_view kCues = "Veyrhold/Audio/Battle/SFX_";
        if (sound.name.starts_with(kCues)) heard.push_back(sound.name.substr(kCues.size()));
    });
    for (const bool enabled : {true, false}) {
        Run(fmt::format("set soundEnabled {}", enabled));
        Start(result);
        Confirm();
        EXPECT_THAT(heard,
                    testing::ElementsAre("Dodge", "Attack", "Critical", "Ultimate", "Spell", "Defeat", "Victory"));
    }
}

TEST_F(BattleScreen, TheLongestAccountOfADefeatIsShownWhole) {
    encounter.id = "secret_1";
    AutoBattleResult result = Skirmish();
    result.win = false;
    result.rounds = 30;
    result.roundLimitReached = true;
    result.outcomeReason = "三十回合已尽，我方存活 1 人、敌方存活 2 人，敌方人数占优，判定失败";
    BattleSettlementSnapshot before, after;
    // The after side has none of these holdings, so they read as losses, while its 1,000s are
    // gains: the card has to find room for both.
    before.secret = {5, 98'000, 87'000, 760, 650, 54, 43, 32, 21};
    for (const auto& item : std::span(Game::Configs().Items).first(4)) before.secret.items.push_back({item.id, 9});
    after.spiritStones = after.cultivation = after.herbs = after.ore = 1000;

    BattleResultWindow::Build(*battle->GetNode().Parent())
        .Show(encounter, result, BattleSettlementSnapshot::Compare(before, after, Game::Configs(), &encounter, false),
              {}, false);
    Run("wait 0.3 \n see 五倍入口 \n see 已有纳戒与养成不受影响 \n audit");
}

TEST_F(BattleScreen, ADefeatThatCostNothingSaysSoInAShortCard) {
    AutoBattleResult result = Skirmish();
    result.win = false;
    BattleResultWindow& window = BattleResultWindow::Build(*battle->GetNode().Parent());
    // Both cases use one window, the fuller first, so the second also shows that the card shrinks
    // again. Heights are read after the wait, once the new content is laid out.
    const auto show = [&](const BattleSettlementSnapshot& after) {
        window.Show(encounter, result, BattleSettlementSnapshot::Compare({}, after, Game::Configs(), &encounter, false),
                    {}, false);
        Run("wait 0.3 \n audit");
        const Node& card = *window.GetNode().Find("Card");
        return std::pair(card.Height(), card.Find("Body/Rewards")->Height());
    };
    BattleSettlementSnapshot lost;
    lost.herbs = -500;
    const auto [fullCard, fullWell] = show(lost);
    const auto [shortCard, shortWell] = show({});
    Run("see 没有额外资源损失");
    EXPECT_LT(shortWell, fullWell / 2);
    EXPECT_LT(shortCard, fullCard - 150);
}

// A mechanic may raise a maximum in the middle of a battle: each card reads the maximum of its action, and one whose
// record holds none is full at most.
TEST_F(BattleScreen, ACardReadsTheMaximumOfItsMomentAndIsNeverOverFull) {
    AutoBattleResult result = Skirmish();
    BattleAction raised = Blow(true, 110);
    raised.amount = 10;
    raised.targetMaxHpAfter = 120;
    BattleAction unknown = raised;
    unknown.targetIndex = 1;
    unknown.targetName = "塔卫";
    unknown.targetHpAfter = 115;
    // Zero means that no maximum was recorded. The card's 100 would lie below the 115 hit points,
    // so it reads 115/115.
    unknown.targetMaxHpAfter = 0;
    result.actions = {raised, unknown};
    ASSERT_TRUE(Start(result));
    // The final sides still hold a maximum of 100, so both readings have to be caught during the
    // playback, before the result card.
    Run("waitfor 110/120 \n waitfor 115/115");
    Confirm();
}

TEST_F(BattleScreen, AReplayKeepsNothing) {
    AutoBattleResult fought = Skirmish();
    EXPECT_FALSE(battle->StartReplay(encounter, fought)) << "nothing was done in it";
    fought.actions = {Blow(true, 0)};
    ASSERT_TRUE(battle->StartReplay(encounter, fought));
    // The tap changes the speed of this replay only: the saved preference is still 1 afterwards.
    Run("see 战报回放 · 试炼 \n tap BattleTop/Speed \n see 2倍 \n expect battleSpeedPreference 1");
    Run("waitfor 回放 · 守城胜利 \n wait 0.3 \n see 不会重复发放奖励 \n audit \n tap 关闭回放");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(battle->StartReplay(encounter, {}));
}

TEST_F(BattleScreen, AFallenLeaderRevivesOnItsCardEvenWhenSkipped) {
    AutoBattleResult result = Skirmish();
    result.actions = {Blow(true, 0), {.round = 2, .targetHpAfter = 45, .phase = true, .revive = true}};
    result.finalEnemies[0].hp = 45;

    Start(result);
    // At 1.45 seconds the leader is down and its revival in round 2 is still to come; 0.4 later it
    // is up. Changing the length of a playback step means changing these waits.
    Run("wait 1.45");
    EXPECT_TRUE(Fallen("Enemy0"));
    Run("wait 0.4 \n see 45/100");
    EXPECT_FALSE(Fallen("Enemy0"));
    EXPECT_THAT(LogText(), Not(HasSubstr("敌阵已破")));
    Confirm();

    Start(result);
    // The skip comes before the revival, whose line is then never written; the card has to take
    // its state from the final side, where the leader has 45.
    Run("wait 0.8 \n tap 跳过");
    Confirm();
    EXPECT_FALSE(Fallen("Enemy0"));
    EXPECT_THAT(LogText(), Not(HasSubstr("重新返回战阵")));
}

TEST_F(BattleScreen, AStrikeInTheNameOfTheFallenStillFellsItsVictim) {
    AutoBattleResult result = Skirmish();
    // 塔主 fell to the first blow yet is named as the actor of the second. Its attack line is left
    // out, while the defeat of its victim keeps a line of its own.
    result.actions = {Blow(true, 0), Blow(false, 0)};
    Start(result);
    Confirm();
    EXPECT_THAT(LogText(), HasSubstr("\n剑客护体灵光破碎"));
    EXPECT_THAT(LogText(), Not(HasSubstr("塔主发动")));
}

TEST_F(BattleScreen, ACounterThatFellsTheOpenerWritesNoDefeatLine) {
    AutoBattleResult result = Skirmish();
    result.win = false;
    BattleAction counter = Blow(false, 0);
    // A counter has its own wording in the log, and no defeat line follows it; the card still has
    // to show the fall.
    counter.counter = true;
    result.actions = {Blow(true, 60), counter};
    result.finalAllies[0].hp = 0;
    Start(result);
    Confirm();
    EXPECT_TRUE(Fallen("Ally0"));
    EXPECT_THAT(LogText(), HasSubstr("塔主抓住破绽发动反击命中剑客"));
    EXPECT_THAT(LogText(), Not(HasSubstr("护体灵光破碎")));
}

TEST_F(BattleScreen, IsFoundOnlyWhileItIsInTheScene) {
    EXPECT_EQ(BattleModule::Find(), battle.Get());
    // The fixture's Ref still exists here, so Find must go by the scene and not by who holds the
    // module.
    battle->GetNode().Destroy();
    EXPECT_EQ(BattleModule::Find(), nullptr);
}

TEST_F(BattleScreen, TheLogCountsRepeatsAndFollowsOnlyFromTheBottom) {
    AutoBattleResult result = Skirmish();
    for (int round = 1; round <= 30; ++round) {
        // Two equal entries a round become one line marked ×2, and the next round starts a new
        // count. Thirty rounds make the log outgrow its view.
        result.actions.insert(result.actions.end(), 2,
                              {.round = round, .status = true, .targetName = "塔主", .skillName = "无法行动"});
    }
    Run("set battleSpeedPreference 4");
    Start(result);
    ScrollView& scroll = *Part("战报滚动区").Get<ScrollView>();
    Run("wait 3");
    EXPECT_THAT(LogText(), HasSubstr("本回合无法出手　×2\n【第 2 回合】"));
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.01);

    // Position 0 is the bottom. Once the reader has scrolled up, new entries must not pull the
    // view down; returning to the bottom takes up following again.
    Run("drag 战报滚动区 0 -250 \n wait 1");
    EXPECT_GT(scroll.NormalizedPosition().y, 0.2f);
    scroll.ScrollToBottom();
    Run("wait 2");
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.01);
}

}  // namespace
