/*
 * Plays a battle from the first setup to the verdict in one call. Resolve gathers both sides into
 * a Battle, which the opening, the rounds and their mechanics then change in place, and Close
 * moves the outcome out of it. The order of the phases is part of the result, because they see
 * each other's changes and because log entries feed later rolls. Apart from the seed counter, no
 * state here outlives a battle.
 */
#include "battle/auto_battle_engine.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/process_wide.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_outcome.h"
#include "battle/dao_seal_service.h"
#include "battle/fellow_inner_core_battle_service.h"
#include "battle/mainline_battle_mechanic_service.h"
#include "battle/seal_effects.h"
#include "battle/statuses.h"
#include "battle/targeting.h"
#include "battle/tower_battle_mechanic_service.h"
#include "battle/turns/turn_phase.h"
#include "battle/unit_kinds.h"
#include "battle/weekly_guard_battle_mechanic_service.h"
#include "core/state/game_state.h"
#include "equipment/rules/artifact_build_service.h"
#include "modes/realms/rules/endless_secret_realm_service.h"
#include "modes/realms/rules/expedition_party.h"
#include "modes/realms/rules/rogue_stages.h"

namespace AutoBattleEngine {
namespace {

namespace Mainline = MainlineBattleMechanicService;
namespace Tower = TowerBattleMechanicService;
namespace WeeklyGuard = WeeklyGuardBattleMechanicService;

// Empty until the first seed is requested, then the last seed handed out.
ProcessWide<std::optional<int>> battleSeedSequence;

/// What the modes do to a battle of the player's own formation before it begins.
void ApplyModeModifiers(Battle& battle, const GameState& state, const GameConfigs& configs) {
    const auto& id = battle.encounter.id;
    if (id.starts_with("secret_")) SecretRealmService::ApplyBattleModifiers(state, configs, battle.allies);
    SecretRogueService::ApplyBattleModifiers(battle);
    // The pressure is read from the run's state, so the run must be active as well as the id
    // matching. These ids begin with "tower_", so the "secret_" branch above does not apply to
    // them too.
    if (state.endlessSecretRealmRun.active && id.starts_with("tower_endless_secret_")) {
        EndlessSecretRealmService::ApplyPressure(state.endlessSecretRealmRun, battle.allies);
    }
    Mainline::ApplyMonsterPowerSkills(battle);
    Mainline::ApplyPowerGapGuard(battle);
}

void AnnounceBoss(Battle& battle) {
    const auto& encounter = battle.encounter;
    if (!IsBossEncounter(encounter) || LivingCount(battle.enemies) == 0) return;
    battle.Announce(encounter.name,
                    encounter.bossMechanic.empty() ? "首领威压展开 · 战斗机制已生效" : encounter.bossMechanic);
}

void Open(Battle& battle) {
    Tower::ApplyFormationStats(battle);
    // The formation stats above are part of the recorded starting line-up; whatever the opening
    // does below changes only the fighting units. Entries logged by the opening carry round 0.
    battle.result.allies = battle.allies;
    battle.result.enemies = battle.enemies;
    SecretRogueService::AddOpeningAction(battle);
    WeeklyGuard::ApplyOpening(battle);
    Tower::ApplyOpening(battle);
    Mainline::AddOpeningAction(battle);
    AnnounceBoss(battle);
}

// The round number goes up first, so that everything logged from here on belongs to the new round.
void BeforeRound(Battle& battle) {
    battle.BeginRound();
    Tower::BeforeRound(battle);
    WeeklyGuard::BeforeRound(battle);
    std::ranges::for_each(battle.allies, TickSeal);
    std::ranges::for_each(battle.enemies, TickSeal);
    Tower::ResolveEnemyDeaths(battle);
}

// Runs to its end even if a tick fells the last unit of a side; PlayRounds checks the sides
// afterwards. Enemy deaths are resolved both before and after the tower's round start, so that
// each batch is handled before the next step.
void StartRound(Battle& battle, bool personalMechanics) {
    TickBurnAndPoison(battle, battle.allies);
    Mainline::OnEnemyRoundStart(battle);
    TickBurnAndPoison(battle, battle.enemies);
    if (personalMechanics) {
        ArtifactBuildService::ResolveRoundStart(battle);
        FellowInnerCoreBattleService::OnRoundStart(battle);
    }
    Tower::ResolveEnemyDeaths(battle);
    Tower::OnRoundStart(battle);
    Tower::ResolveEnemyDeaths(battle);
}

void AddPartnerHeal(Battle& battle) {
    auto* target = Weakest(battle.allies);
    if (!target) return;
    // Never less than 8: 5 percent of 100 hit points would be 5 and becomes 8, while 5 percent of
    // 400 gives 20.
    const int heal = std::max(8, RoundToInt(battle.synergy.partnerHealPercent * static_cast<float>(target->maxHp)));
    Heal(*target, heal);
    const auto* partner = FindIf(battle.allies, [](const auto& unit) { return unit.Stands() && unit.type == "道侣"; });
    // Without a standing partner the first ally is named as the healer. That ally exists, since a
    // target was found in the same list.
    battle.Log(partner ? *partner : battle.allies.front(), *target,
               {.amount = heal, .skill = true, .heal = true, .skillName = "同心灵契"});
}

void EndRound(Battle& battle) {
    if (battle.synergy.partnerBond && battle.IsRoundOf(battle.synergy.partnerHealInterval)) AddPartnerHeal(battle);
    Tower::OnRoundEnd(battle);
    Tower::ResolveEnemyDeaths(battle);
}

// At least one round is begun. A side can fall before anyone takes a turn, hence the two early
// returns; otherwise the loop ends after round 30 with both sides standing.
void PlayRounds(Battle& battle, const GameConfigs& configs, bool personalMechanics) {
    do {
        BeforeRound(battle);
        if (!battle.BothSidesStand()) return;
        StartRound(battle, personalMechanics);
        if (!battle.BothSidesStand()) return;
        PlayTurns(battle, configs);
        EndRound(battle);
    } while (battle.BothSidesStand() && battle.Round() < kRoundLimit);
}

// Empties the battle, which must not be used afterwards. The final units have to be in the result
// before it is judged, because the verdict is read from them.
AutoBattleResult Close(Battle& battle) {
    AutoBattleResult result = std::move(battle.result);
    result.finalAllies = std::move(battle.allies);
    result.finalEnemies = std::move(battle.enemies);
    JudgeOutcome(result);
    return result;
}

}  // namespace

int CreateBattleSeed() {
    auto& last = *battleSeedSequence;
    if (!last) last = FreshSeed();
    // Increments before returning, so a fresh start of 1000 yields 1001, then 1002.
    return ++*last;
}

AutoBattleResult Resolve(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter,
                         int battleSeed) {
    return Resolve(state, configs, encounter, battleSeed, std::nullopt, std::nullopt);
}

AutoBattleResult Resolve(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter,
                         int battleSeed, std::optional<BattleUnits> allies, std::optional<BattleUnits> enemies,
                         const BattleSynergyRules& synergy, bool applyPersonalFormationMechanics) {
    // Decides more than who fights: prepared allies also skip the mode modifiers and the synergies
    // of the saved formation.
    const bool ownFormation = !allies;
    Battle battle(encounter, battleSeed, ownFormation ? BuildAllies(state, configs) : std::move(*allies),
                  enemies ? std::move(*enemies) : BuildEnemies(encounter, configs),
                  ownFormation ? BattleSynergyService::Evaluate(state, configs) : synergy);
    // Applies to prepared enemies as well as built ones, and comes before any mechanic touches
    // them.
    DaoSealService::NormalizeEnemySources(battle.enemies);
    if (ownFormation) ApplyModeModifiers(battle, state, configs);
    Open(battle);
    PlayRounds(battle, configs, ownFormation || applyPersonalFormationMechanics);
    return Close(battle);
}

}  // namespace AutoBattleEngine
