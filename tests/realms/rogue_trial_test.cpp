/*
 * Checks the rogue trial: the daily lock on one tier, the growth of its ten stages, the choice of
 * a buff between them and the payment of rewards. A test begins a tier, wins stages without
 * fighting and picks from the offered buffs, since the next encounter cannot be built until a
 * choice is made. Progress lives in the run inside the player's state, where tests also set tier
 * and stage directly.
 */
#include "battle/auto_battle_engine.h"
#include "modes/realms/rules/secret_rogue_service.h"
#include "realm_fixtures.h"

namespace {

using namespace SecretRogueService;

class RogueTrial : public RealmTest {
protected:
    RogueTrial() {
        // Twelve buffs with nothing but an id keep the offers filled without changing a battle. A
        // test that needs an effect adds its own buff.
        for (int i = 0; i < 12; ++i) configs.SecretRogueBuffs.push_back({.id = fmt::format("plain_{}", i)});
    }

    SecretRogueRunState& run = state.secretRogueRun;
};

TEST_F(RogueTrial, OneTierIsLockedForTheDay) {
    // A refused tier sets no lock, so tier 1 can still be begun on the same day.
    EXPECT_EQ(Begin(state, configs, 2, kToday).message, "需首次通关 3/6 场主线才可开放");
    EXPECT_TRUE(Begin(state, configs, 1, kToday));
    EXPECT_EQ(Begin(state, configs, 1, kToday).message, "今日已选定该域幻境");
    EXPECT_EQ(Begin(state, configs, 0, kToday).message, "今日已锁定其他域，次日重置后才能重新选择");
    // The lock belongs to the date key, so the next day accepts another tier.
    EXPECT_TRUE(Begin(state, configs, 0, "2026-01-06"));
}

TEST_F(RogueTrial, StagesGrowAndGainMechanics) {
    state.defense = 100'000;  // A sturdy formation fixes the counters.
    state.mainStageClears = 99;
    Begin(state, configs, 0, kToday);
    const struct {
        int tier, stage, power;
        const char *mechanics, *tuning;
    } cases[] = {
        {0, 0, 540, "", "hp_-4;attack_0;speed_0;all_0"},
        {0, 2, 680, "life_drain", "hp_-4;attack_0;speed_0;all_0"},
        {0, 9, 2320, "blood_tithe;rear_hunt;enrage_clock;shared_barrier", "hp_-14;attack_34;speed_28;all_2"},
        {9, 5, 1080, "blood_tithe;rear_hunt;enrage_clock", "hp_-13;attack_45;speed_32;all_1"},
        {11, 9, 2320, "blood_tithe;rear_hunt;enrage_clock;revive_once", "hp_-26;attack_85;speed_64;all_3"},
    };
    for (const auto& each : cases) {
        // Tier and stage are written over the run begun above, which spares unlocking and winning
        // up to each case.
        run.selectedTier = each.tier;
        run.stage = each.stage;
        const auto encounter = BuildEncounter(state, configs).value();
        EXPECT_EQ(encounter.power, each.power);
        EXPECT_EQ(encounter.towerMechanics, each.mechanics);
        // The common prefix is removed to keep the table short. The leading zeros are the player's
        // own bonuses, as no buff has been chosen.
        EXPECT_EQ(ReplaceAll(encounter.battleMechanics, "rogue_enemy_", ""),
                  std::string("rogue_attack_0;rogue_defense_0;rogue_hp_0;") + each.tuning);
    }
}

TEST_F(RogueTrial, TheAnswerToTheNextCounterIsOfferedAndLiftsIt) {
    // With healing in the skill table, the next counter is healing_reversal, and the gourd that
    // answers it must be offered despite twelve plain rivals.
    configs.FellowSkills[0].healPercent = 10;
    configs.SecretRogueBuffs.push_back(
        {.id = "gourd", .counterMechanic = "healing_reversal", .attackPercent = 50, .hpPercent = -10});
    Begin(state, configs, 0, kToday);
    run.stage = 1;
    ResolveWin(state, configs);
    // While the offer stands there is no next encounter. Index 3 lies past the offers and is
    // refused without using them up.
    EXPECT_FALSE(BuildEncounter(state, configs));
    EXPECT_EQ(ChooseBuff(state, configs, 3).message, "当前没有可选构筑");
    // The gourd's place among the offers is not fixed, so it is looked up.
    ASSERT_TRUE(ChooseBuff(state, configs, IndexOf(run.offeredBuffs, "gourd")));

    const auto encounter = BuildEncounter(state, configs).value();
    // Stage 2 would bring its first mechanic, but the gourd's counter removes it and leaves the
    // list empty.
    EXPECT_EQ(encounter.towerMechanics, "");
    const auto result = AutoBattleEngine::Resolve(state, configs, encounter, 1);
    EXPECT_EQ(result.actions.front().skillName, "临时构筑生效：攻法 +50%、防御 +0%、气血 -10%");
    // BuildAllies gives the attack without the trial's buff, so the buffed value must be that
    // times 1.5.
    EXPECT_EQ(result.allies[0].attack, AutoBattleEngine::BuildAllies(state, configs)[0].attack * 3 / 2);
}

TEST_F(RogueTrial, EachStagePaysOnceADay) {
    Begin(state, configs, 0, kToday);
    // The second pass wins the same stages again after a reset, and the totals must not move.
    for (int pass = 0; pass < 2; ++pass) {
        while (!run.completed) {
            ResolveWin(state, configs);
            ChooseBuff(state, configs, 0);
        }
        // 400 at 100, 105 ... 140 percent, and at 170 for the last.
        EXPECT_EQ(state.spiritStones, 5000);
        EXPECT_EQ(state.artifactSand, 10);
        EXPECT_EQ(state.adventureWins, 10);
        ASSERT_TRUE(ResetChallenge(state));
        EXPECT_TRUE(run.buffs.empty());
    }
}

}  // namespace
