/*
 * Brings the records of three realm modes back into a consistent state and starts or clears their
 * runs. Each Normalize first clamps the numbers, then uses those bounds to filter lists and settle
 * flags, so the order of its steps matters. The reset functions fill a fresh record and move it
 * over the old one, so a field not copied explicitly returns to its default.
 */
#include "core/state/secret_realm_run_states.h"

#include "core/state/repairs.h"
#include "growth/rules/realm_progression_service.h"
#include "modes/realms/rules/expedition_party.h"

using namespace repairs;

namespace {

constexpr int kLastDomain = 11;
constexpr int kMaxEndlessFloor = 1'000'000;
constexpr int kLastRewardedFloor = 30;
constexpr int kCheckpointSpacing = 5;

}  // namespace

SecretRealmUnitVitalState::SecretRealmUnitVitalState(std::string_view id, int percent)
    : unitId(id), hpPercent(std::clamp(percent, 0, 100)), defeated(percent <= 0) {}

void SecretRealmUnitVitalState::Normalize() {
    ClampTo(hpPercent, 0, 100);
    FloorAt(0, lastHp, lastMaxHp);
    // Zero health and defeat imply each other after these two lines, whichever was set; lastMaxHp
    // is kept.
    if (hpPercent == 0) defeated = true;
    if (defeated) hpPercent = lastHp = 0;
}

void SecretRealmRunState::Normalize() {
    if (rewardMultiplier != 5) rewardMultiplier = 1;
    FloorAt(0, temporaryStones, temporaryCultivation, temporaryHerbs, temporaryOre, temporarySand, temporaryTokens,
            temporaryEssence, temporaryStoryClues, temporaryFellowShards);
    FloorAt(0, regionIndex, depth, maxDepth, threat, keys, totalBattles);
    ClampTo(wounds, 0, SecretRealmService::kMaxWounds);
    std::erase_if(unitVitals, [](const SecretRealmUnitVitalState& unit) { return unit.unitId.empty(); });
    RemoveRepeats(unitVitals, &SecretRealmUnitVitalState::unitId);
    for (auto& unit : unitVitals) unit.Normalize();
    // Unlike a single unit, the party never drops below 1 percent here.
    ClampTo(partyHpPercent, 1, 100);
}

void SecretRealmRunState::Clear() { *this = {}; }

void SecretRogueRunState::Normalize() {
    ClampTo(selectedTier, -1, kLastDomain);
    FloorAt(0, seed, choiceSerial);
    // Must precede the next two steps, which use it as their bound: a count of 0 becomes 1, so
    // stage 4 becomes 1 and only rewarded stage 0 survives.
    ClampTo(stageCount, 1, 12);
    ClampTo(stage, 0, stageCount);
    std::erase_if(rewardedStages, [this](int rewarded) { return rewarded < 0 || rewarded >= stageCount; });
    RemoveRepeats(rewardedStages);
    RemoveBlanksAndRepeats(buffs);
    RemoveBlanksAndRepeats(offeredBuffs);
    if (completed || selectedTier < 0) {
        active = awaitingChoice = false;
        offeredBuffs.clear();
    }
    if (selectedTier < 0) {
        stage = 0;
        completed = failed = false;
        rewardedStages.clear();
        buffs.clear();
    }
}

void SecretRogueRunState::Reset(std::string_view newDateKey) {
    SecretRogueRunState next;
    next.dateKey = newDateKey;
    *this = std::move(next);
}

void EndlessSecretRealmRunState::Normalize() {
    ClampTo(bracket, 0, kLastDomain);
    ClampTo(selectedDomain, -1, kLastDomain);
    FloorAt(0, difficultyVersion, realmIndex, historicalHighestFloor);
    // In an active run of the current version the selected domain wins: selected 7 with bracket 4
    // gives 7 for both, while selected -1 with bracket 4 gives 4 for both.
    if (difficultyVersion >= kDifficultyVersion && active) {
        if (selectedDomain < 0) selectedDomain = bracket;
        bracket = selectedDomain;
    }
    realmStage = RealmProgressionService::ClampStage(realmIndex, realmStage);
    ClampTo(currentFloor, 1, kMaxEndlessFloor);
    ClampTo(highestFloorToday, 0, kMaxEndlessFloor);
    // currentFloor is already at least 1, so the upper bound cannot fall below 0; on floor 11 the
    // checkpoint is at most 10.
    ClampTo(checkpointFloor, 0, currentFloor - 1);
    ClampTo(selectedRoute, -1, 2);
    ClampTo(lastRoute, -1, 2);
    FloorAt(0, issuedStone, issuedHerb, issuedOre, issuedEssence, issuedToken, issuedSand);
    std::erase_if(rewardedFloors, [](int floor) { return floor < 1 || floor > kLastRewardedFloor; });
    // Leaves only the multiples of 5 from 5 to 30.
    std::erase_if(rewardedCheckpoints, [](int floor) {
        return floor < kCheckpointSpacing || floor > kLastRewardedFloor || floor % kCheckpointSpacing != 0;
    });
    if (!active) awaitingBattle = false;
}

void EndlessSecretRealmRunState::Reset(std::string_view newDateKey) {
    EndlessSecretRealmRunState next;
    next.dateKey = newDateKey;
    next.difficultyVersion = kDifficultyVersion;
    // Has to be read before the move below overwrites this record.
    next.historicalHighestFloor = historicalHighestFloor;
    *this = std::move(next);
}

void EndlessSecretRealmRunState::Begin(std::string_view newDateKey, int domain, int newSeed, int realm, int stage) {
    Reset(newDateKey);
    seed = newSeed;
    bracket = selectedDomain = std::clamp(domain, 0, kLastDomain);
    realmIndex = std::max(0, realm);
    realmStage = RealmProgressionService::ClampStage(realmIndex, stage);
    active = true;
}

void EndlessSecretRealmRunState::ResetForDifficultyMigration(std::string_view newDateKey) {
    Reset(newDateKey);
    // Reset carries the old best over, so it is cleared afterwards.
    historicalHighestFloor = 0;
}
