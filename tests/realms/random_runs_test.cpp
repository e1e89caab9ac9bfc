/*
 * Plays four realm modes with random parties, choices and interruptions, and checks that runs end,
 * that a stage pays once in its period and that the endless realm stays on its budget. A common
 * loop moves the clock on, hands out a new party and calls the mode's own steps. Those steps begin
 * or resume a run, decide a battle, perhaps disturb the game, and then settle. One generator makes
 * the random choices, and a set of keys remembers which settlements have paid.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "core/time/game_clock.h"
#include "modes/realms/rules/endless_secret_realm_service.h"
#include "modes/realms/rules/secret_realm_service.h"
#include "modes/realms/rules/secret_rogue_service.h"
#include "modes/realms/rules/weekly_guard_service.h"
#include "support/random_formation.h"
#include "support/run_length.h"
#include "support/running_game.h"

namespace {

/// Plays the shipped tables through the root, with restarts, midnights and Mondays at random moments.
class RandomRuns : public testing::Test {
protected:
    GameState& State() { return game.State(); }
    const GameConfigs& Configs() { return game.Configs(); }
    bool Chance(int percent) { return random.Next(100) < percent; }
    void Change(const std::function<void(GameState&)>& mutation) { game.Root().Change(mutation, false); }

    /// Calls `play` with a domain for each run. Runs begin on a new day, or in a new week.
    void Repeat(Ticks spacing, const std::function<void(int)>& play) {
        // Stops after the first failing run, so the reports are not buried under later ones.
        for (int run = 0; run < RunLength(3, 1000) && !HasFailure(); ++run) {
            game.Away(spacing);
            // RandomFormation makes a separate state, of which only the fellows and the formation
            // are copied; the game keeps its own progress and clock.
            const GameState party = RandomFormation(Configs(), random, 1 + random.Next(60));
            Change([&](GameState& state) {
                state.fellows = party.fellows;
                // One party in twenty is five empty places, which tries the paths where nobody can
                // fight.
                state.formation = Chance(5) ? std::vector<std::string>(5) : party.formation;
                // High enough to open the domains and pay for a run, so that a refusal later
                // points to the rules and not to a lack of means.
                state.mainStageClears = 9999;
                state.stamina = 9999;
            });
            play(random.Next(12));
        }
    }

    /// Says whether the game was restarted, which loses a battle being shown.
    bool Disturb() {
        // An absence moves the clock past midnight or a whole week but does not return true, so
        // the caller still settles a battle begun in the earlier period.
        if (Chance(2)) game.Away(Days(Chance(70) ? 1 : 7));
        if (!Chance(1)) return false;
        game.Restart(Hours(random.Next(20)));
        return true;
    }

    /// Some battles are really fought, but most are won, so that runs get deep.
    AutoBattleResult Fight(const EncounterConfig& encounter) {
        AutoBattleResult result;
        if (Chance(10)) result = AutoBattleEngine::Resolve(State(), Configs(), encounter, random.Next());
        // Overrides the engine's verdict even when the battle was fought. An unfought result has
        // nothing but this flag set.
        result.win = Chance(92);
        return result;
    }

    /// A settlement may pay only if none with the same key has.
    void Settle(const std::string& key, const std::function<void(GameState&)>& settlement) {
        // Payment is recognised by a change in spirit stones. Settlements that leave them alone
        // are ignored, so a stage may be lost or replayed freely before and after its one payment.
        const int64_t before = State().spiritStones;
        Change(settlement);
        if (State().spiritStones == before) return;
        // insert reports false for a key already there, which means a second payment. Keys carry a
        // day or week, so the same stage may pay again in the next one.
        EXPECT_TRUE(paid.insert(key).second) << key;
    }

    RunningGame game;
    // The fixed seed repeats the same sequence each time, so a failure can be replayed.
    SeededRandom random{9};
    // GoogleTest builds a new fixture for each test, so keys of different modes never meet.
    std::set<std::string> paid;
};

TEST_F(RandomRuns, AnExpeditionAlwaysEnds) {
    using namespace SecretRealmService;
    Repeat(Days(1), [&](int domain) {
        Change([&](GameState& state) { EXPECT_TRUE(Begin(state, Configs().SecretRealm(domain), Chance(30) ? 5 : 1)); });
        for (int step = 0; State().secretRealmRun.active; ++step) {
            // A bound on the loop: a run that never finishes fails here instead of hanging. The
            // ASSERT leaves only this lambda, and Repeat then stops on the failure.
            ASSERT_LT(step, 100);
            // A local list, so the lane picked from it stays valid while the game is restarted.
            // After a restart nothing is settled, and the next step asks for lanes again.
            auto lanes = Choices(State(), Configs());
            std::erase_if(lanes, [](const auto& lane) { return !lane.available; });
            if (lanes.empty()) {
                // Without a lane to take, the run is either complete or has a party that cannot go
                // on, and extraction must be the way out.
                ASSERT_TRUE(CanExtract(State(), Configs()));
                Change([&](GameState& state) { Extract(state, Configs(), IsCompleted(state.secretRealmRun)); });
            } else if (const auto& lane = Pick(lanes, random); !Disturb()) {
                Change([&](GameState& state) {
                    lane.encounter ? SettleBattle(state, Configs(), lane, Fight(*lane.encounter))
                                   : ResolvePeaceful(state, Configs(), lane);
                });
            }
        }
        // The run is over by now, so settling it again in either way must not pay.
        const int64_t stones = State().spiritStones;
        Extract(State(), Configs(), true);
        Defeat(State(), Configs());
        EXPECT_EQ(State().spiritStones, stones);
    });
}

TEST_F(RandomRuns, ARogueStagePaysOnceADay) {
    using namespace SecretRogueService;
    Repeat(Days(1), [&](int tier) {
        for (int step = 0; step < 16; ++step) {
            Change([&](GameState& state) {
                // Called at each step with its answer ignored: it is refused while the day's tier
                // is locked and starts a new run once midnight has passed.
                Begin(state, Configs(), tier, GameClock::CurrentDateKey());
                // A reset replays stages that may already have paid today, which is what Settle's
                // keys watch for.
                if (state.secretRogueRun.completed || Chance(5)) ResetChallenge(state);
                // A pending choice must be made first, since no encounter can be built while buffs
                // are on offer.
                ChooseBuff(state, Configs(), random.Next(3));
            });
            // Taken before Disturb, so the key names the day and stage of the battle even if
            // midnight passes before it is settled.
            const auto key = fmt::format("{} {}", State().secretRogueRun.dateKey, State().secretRogueRun.stage);
            const auto encounter = BuildEncounter(State(), Configs());
            ASSERT_TRUE(encounter);
            const bool win = Fight(*encounter).win;
            if (!Disturb())
                Settle(key, [&](GameState& state) { win ? ResolveWin(state, Configs()) : ResolveLoss(state); });
        }
    });
}

TEST_F(RandomRuns, TheEndlessRealmKeepsToItsBudget) {
    using namespace EndlessSecretRealmService;
    Repeat(Days(1), [&](int domain) {
        for (int step = 0; step < 40; ++step) {
            const int route = random.Next(kRouteCount);
            Change([&](GameState& state) {
                Begin(state, Configs(), domain, GameClock::CurrentDateKey());
                // A restart can leave a paid route waiting for its result. It has to be closed as
                // lost first, or ChooseRoute would refuse.
                ResolveInterrupted(state);
                EXPECT_TRUE(ChooseRoute(state, route));
            });
            // A copy, not a reference: the settlement moves the floor on, and the key needs the
            // one that was fought.
            const auto started = State().endlessSecretRealmRun;
            const bool win = Fight(BuildEncounter(State(), Configs(), route).value()).win;
            if (Disturb()) continue;
            Settle(fmt::format("{} {}", started.dateKey, started.currentFloor),
                   [&](GameState& state) { win ? ResolveWin(state, Configs()) : ResolveLoss(state); });
            const auto& run = State().endlessSecretRealmRun;
            // Equality, not just a limit: what the floors paid one by one must add up to the
            // target of the highest floor, with no drift from rounding. Sand follows the last
            // checkpoint instead.
            EXPECT_EQ(run.issuedStone, BudgetTarget(Configs(), domain, Resource::Stone, run.highestFloorToday));
            EXPECT_EQ(run.issuedSand, BudgetTarget(Configs(), domain, Resource::Sand, run.checkpointFloor));
            EXPECT_LE(run.issuedToken, kDailyTokenCap);
        }
    });
}

TEST_F(RandomRuns, AGuardStagePaysOnceAWeek) {
    using namespace WeeklyGuardService;
    Repeat(Days(7), [&](int domain) {
        for (int step = 0; step < 40; ++step) {
            Change([&](GameState& state) {
                auto& run = state.weeklyGuardRun;
                // Repeat may have handed out an empty formation, and the challenge below is
                // expected to start.
                state.formation[0] = "player";
                TryLockDomain(state, Configs(), domain, true);
                // Clears a challenge that a restart cut off, before a new one is started.
                CancelInterruptedChallenge(state, Configs());
                // Going back to the start, at the end or by chance, makes stages come up twice in
                // a week.
                if (run.highestStage == WeeklyGuardRunState::kStageCount || Chance(2)) ResetProgress(state);
                ChooseBuild(run, random.Next(3));
                EXPECT_TRUE(StartChallenge(state, Configs(), run.currentStage));
            });
            const auto key = fmt::format("{} {}", State().weeklyGuardRun.weekKey, State().weeklyGuardRun.currentStage);
            // The || skips the right side in nine cases of ten, so a battle is only sometimes
            // built, but then it must succeed.
            EXPECT_TRUE(Chance(90) || BuildPreparedBattle(State(), Configs()));
            if (!Disturb()) Settle(key, [&](GameState& state) { SettleBattle(state, Configs(), Chance(92)); });
        }
    });
}

}  // namespace
