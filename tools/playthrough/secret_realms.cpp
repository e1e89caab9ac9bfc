/*
 * Plays the secret-realm modes, one public function for each. A function returns at once unless
 * the visit of the day suits it and the realms are open; then it starts or continues a run and
 * plays on until something stops it. The `run` references point into `player.state`, so loop
 * conditions see what the service calls change. Results pass from one day to the next through
 * `player.domains`: a good run raises the wish, a poor one lowers it, and `OpenDomain` turns the
 * wish into a domain to enter.
 */
#include "base/lists.h"
#include "battle/combat_power_rating_service.h"
#include "companions/rules/companion_service.h"
#include "core/time/game_clock.h"
#include "modes/adventure/rules/adventure_entry_unlock_service.h"
#include "modes/realms/rules/endless_floors.h"
#include "modes/realms/rules/endless_secret_realm_service.h"
#include "modes/realms/rules/expedition_floors.h"
#include "modes/realms/rules/expedition_loot.h"
#include "modes/realms/rules/expedition_party.h"
#include "modes/realms/rules/realm_domains.h"
#include "modes/realms/rules/rogue_stages.h"
#include "modes/realms/rules/secret_realm_service.h"
#include "modes/realms/rules/secret_rogue_service.h"
#include "modes/realms/rules/weekly_guard_builds.h"
#include "modes/realms/rules/weekly_guard_service.h"
#include "modes/realms/rules/weekly_guard_stages.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

// The modes share the day's stamina: the trial, the endless realm and the guard have a visit each, expeditions take
// what those leave, and the first visit is for bounties and sweeps.

namespace {

bool RealmsAreOpen(const Player& player) {
    return AdventureEntryUnlockService::IsUnlocked(AdventureEntry::SecretRealm, player.state, player.configs);
}

/// The open domain nearest to the one wished for.
int OpenDomain(const Player& player, int wished) {
    // Wishes are raised and lowered without a bound and may even be negative, so they go through
    // `Nearest` first. The search then only steps down, and domain 0 is returned without asking
    // whether it is open.
    int domain = RealmDomains::Nearest(wished);
    while (domain > 0 && !RealmDomains::IsOpen(player.state, player.configs, domain)) --domain;
    return domain;
}

/// Takes the safest lane of the floor; false when there is none.
bool TakeLane(Player& player) {
    using namespace SecretRealmService;
    GameState& state = player.state;
    auto lanes = Choices(state, player.configs);
    SortBy(lanes, &SecretRealmNode::risk);
    // After the sort by risk, the first available lane is the one with the least risk.
    const SecretRealmNode* lane = FindIf(lanes, &SecretRealmNode::available);
    if (!lane) return false;
    if (lane->encounter) {
        const AutoBattleResult result = player.Fight(*lane->encounter);
        RecordBattleEntry(state, player.configs);
        SettleBattle(state, player.configs, *lane, result);
    } else {
        ResolvePeaceful(state, player.configs, *lane);
    }
    // True means that a lane was taken, not that its battle was won; the caller learns of a defeat
    // from `run.active`.
    return true;
}

/// The hardest route of the floor whose recommended power the formation's clears by a margin; the steady one else.
int EndlessRoute(const Player& player) {
    using namespace EndlessSecretRealmService;
    constexpr double kMargin = 1.3;
    const double power = CompanionService::FormationPower(player.state, player.configs);
    for (int route = kRouteCount - 1; route > 0; --route) {
        const auto encounter = BuildEncounter(player.state, player.configs, route);
        // With the margin of 1.3, a formation of 1300 takes a route recommended for 1000 at most.
        if (encounter && CombatPowerRatingService::RecommendedPower(*encounter, player.configs) * kMargin <= power) {
            return route;
        }
    }
    // Route 0 is the fallback and is not measured against the formation's power.
    return 0;
}

}  // namespace

void GoOnExpedition(Player& player) {
    using namespace SecretRealmService;
    GameState& state = player.state;
    const SecretRealmRunState& run = state.secretRealmRun;
    if (player.VisitOfDay() == 0 || !RealmsAreOpen(player)) return;
    const int domain = OpenDomain(player, player.domains.expedition);
    const SecretRealmConfig* realm = player.configs.SecretRealm(domain);
    // The smaller argument is tried only when the larger is refused; if both are, the wish for the
    // next expedition stays as it was.
    if (!Begin(state, realm, 5) && !Begin(state, realm, 1)) return;
    while (run.active && !IsCompleted(run) && TakeLane(player)) {
    }
    // A run still active here was completed or had no lane left. From domain 3 the next wish is
    // then 4, otherwise 1. This is worked out before `Extract` is given the run to change.
    player.domains.expedition = domain + (run.active ? 1 : -2);
    if (player.Did(run.active)) Extract(state, player.configs, IsCompleted(run));
}

void TakeRogueTrial(Player& player) {
    using namespace SecretRogueService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    const SecretRogueRunState& run = state.secretRogueRun;
    // A tier of zero or more means that a trial has already been chosen, so it is not begun again.
    if (player.VisitOfDay() != 1 || !RealmsAreOpen(player) || run.selectedTier >= 0) return;
    const int tier = OpenDomain(player, player.domains.rogue);
    if (!Begin(state, configs, tier, GameClock::CurrentDateKey())) return;
    while (CanPayForStage(state, configs)) {
        const auto encounter = BuildEncounter(state, configs);
        if (!encounter) break;
        const bool won = player.Fight(*encounter).win;
        // The stage is paid for after the battle, won or lost, which is why the loop checks
        // beforehand that the price can be met.
        PayForStage(state, configs);
        if (!won) {
            ResolveLoss(state);
            // A loss in the first half of the stages lowers the next tier by one: of 10 stages,
            // `stage` 4 lowers it and 5 keeps it. The half is rounded down.
            player.domains.rogue = tier - (run.stage < run.stageCount / 2);
            return;
        }
        ResolveWin(state, configs);
        ChooseBuff(state, configs, 0);
    }
    // Reached without a loss, whether the encounters ran out or the next stage could not be paid
    // for.
    player.domains.rogue = tier + 1;
}

void DescendEndlessRealm(Player& player) {
    using namespace EndlessSecretRealmService;
    constexpr int kPoorFloor = 4;
    constexpr int kLastFloor = 10;
    GameState& state = player.state;
    const EndlessSecretRealmRunState& run = state.endlessSecretRealmRun;
    if (player.VisitOfDay() != 2 || !RealmsAreOpen(player) || DomainLocked(run)) return;
    const int domain = OpenDomain(player, player.domains.endless);
    if (!Begin(state, player.configs, domain, GameClock::CurrentDateKey())) return;
    // The route is chosen afresh after each win, because the encounters it weighs are built from
    // the current state. At the last floor the first test fails, so `ChooseRoute` is not called
    // again.
    for (int route = EndlessRoute(player); run.highestFloorToday < kLastFloor && ChooseRoute(state, route);
         route = EndlessRoute(player)) {
        if (!player.Fight(BuildEncounter(state, player.configs, route).value()).win) {
            ResolveLoss(state);
            // Losing with a best floor of 3 today lowers the wish by one; with 4 or more the same
            // domain is tried again.
            player.domains.endless = domain - (run.highestFloorToday < kPoorFloor);
            return;
        }
        ResolveWin(state, player.configs);
        if (route > 0) player.Tally("endless floors won on a harder route");
    }
    player.domains.endless = domain + 1;
}

void HoldWeeklyGuard(Player& player) {
    using namespace WeeklyGuardService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    WeeklyGuardRunState& run = state.weeklyGuardRun;
    if (player.VisitOfDay() != 3 || !RealmsAreOpen(player)) return;
    EnsureRun(state);
    // A domain locked earlier is kept. Otherwise the guard aims one below the endless realm's
    // wish, which the visit before this one may have just updated.
    if (run.lockedDomain < 0) TryLockDomain(state, configs, OpenDomain(player, player.domains.endless - 1), true);
    while (run.highestStage < run.kStageCount && StartChallenge(state, configs, run.currentStage)) {
        // `BuildPreparedBattle` returns a battle already resolved, so it is only counted through
        // `Fought` instead of being fought through `Fight`.
        const bool won = player.Fought(BuildPreparedBattle(state, configs).value().win);
        SettleBattle(state, configs, won);
        // A defeat ends the attempts for this visit, after `SettleBattle` has recorded it.
        if (!won) return;
        if (run.awaitingChoice) ChooseBuild(run, 0);
    }
}
