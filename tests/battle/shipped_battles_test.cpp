/*
 * Fights battles with the shipped configuration and checks what must hold whatever the outcome.
 * One test fights the first encounter with fifty seeds and expects a win each time. The other
 * draws formations and encounters from one seeded generator, resolves each battle twice with the
 * same inputs and requires equal results. Between the two runs a shared check bounds rounds, hit
 * points, shields and logged amounts, and afterwards the log is folded into a digest.
 */
#include "base/hash.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/test_host.h"
#include "battle_fixtures.h"
#include "support/random_formation.h"
#include "support/run_length.h"
#include "support/running_game.h"

using namespace AutoBattleEngine;

namespace {

// Gives nothing unless the id starts with weekly_ or sect_, so only those two kinds of encounter
// go to Resolve with allies built here, which carry three extra effects.
std::optional<BattleUnits> PreparedAllies(const GameState& state, const GameConfigs& configs,
                                          const EncounterConfig& encounter) {
    if (!encounter.id.starts_with("weekly_") && !encounter.id.starts_with("sect_")) return std::nullopt;
    BattleUnits allies = BuildAllies(state, configs);
    for (auto& unit : allies) unit.appliedEffects = "opening_barrier|opening_control_guard|round_four_recover";
    return allies;
}

/// What the battle screen relies on when it plays a result back.
void ExpectSound(const AutoBattleResult& result) {
    ASSERT_TRUE(result.rounds >= 1 && result.rounds <= kRoundLimit);
    for (const auto* side : {&result.finalAllies, &result.finalEnemies}) {
        for (const auto& unit : *side) {
            ASSERT_TRUE(unit.hp >= 0 && unit.hp <= unit.maxHp) << unit.id;
            ASSERT_TRUE(unit.shield >= 0 && unit.shield <= ShieldCap(unit)) << unit.id;
        }
    }
    for (const auto& entry : result.actions) {
        const auto* target = At(entry.targetPlayerSide ? result.finalAllies : result.finalEnemies, entry.targetIndex);
        ASSERT_TRUE(target) << entry.skillName;
        ASSERT_TRUE(entry.amount >= 0 && entry.targetHpAfter >= 0 && entry.targetHpAfter <= target->maxHp)
            << entry.skillName;
        // The card shows the maximum of the moment, which a mechanic may have raised since the start.
        const bool announcement = entry.phase && !entry.revive;
        // A phase entry that revives nobody is exempt from this bound, though the final maximum
        // above still limits it.
        ASSERT_TRUE(announcement || entry.targetHpAfter <= entry.targetMaxHpAfter) << entry.skillName;
    }
}

}  // namespace

TEST(ShippedBattles, ANewCharacterWinsTheFirstStageAndASeedRepeatsItsLog) {
    RunningGame game;
    const auto fight = [&](int seed) {
        return Resolve(game.State(), game.Configs(), game.Configs().Encounters.front(), seed);
    };
    for (int seed = 0; seed < 50; ++seed) EXPECT_TRUE(fight(seed).win) << seed;
    const int seed = CreateBattleSeed();
    EXPECT_EQ(CreateBattleSeed(), seed + 1);
    EXPECT_EQ(fight(seed), fight(seed));
}

/// The digest in the test report lets two builds be compared.
TEST(ShippedBattles, RandomBattlesOfEveryModeEndRepeatAndKeepHitPointsInRange) {
    constexpr int kBattlesPerFormation = 10;
    const TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    // The draws below share this generator, so one draw added, removed or moved changes the
    // battles after it and with them the digest.
    SeededRandom random(2026);
    int digest = 0;
    for (int formation = 0; formation < RunLength(12, 10'000); ++formation) {
        const GameState state = RandomFormation(configs, random, random.Next(1, 101));
        const int power = FormationPower(state, configs);
        for (int i = 0; i < kBattlesPerFormation; ++i) {
            const auto encounter = RandomEncounter(configs, random, power);
            const auto allies = PreparedAllies(state, configs, encounter);
            const int seed = random.Next() * 2;
            SCOPED_TRACE(fmt::format("formation {}, battle {}, {}", formation, i, encounter.id));

            const auto result = Resolve(state, configs, encounter, seed, allies, std::nullopt);
            // A failed assertion in ExpectSound only returns from ExpectSound; this wrapper is
            // what ends the test.
            ASSERT_NO_FATAL_FAILURE(ExpectSound(result));
            ASSERT_TRUE(result == Resolve(state, configs, encounter, seed, allies, std::nullopt));
            // The previous digest goes into the next hash, so the order of the actions counts as
            // well as their content.
            for (const auto& entry : result.actions) digest = Hash31(entry.skillName, digest * 31 + entry.amount);
        }
    }
    RecordProperty("digest", digest);
}
