/*
 * Brings a weekly guard run back within its stage and list rules, and resets a challenge while
 * keeping the week's first clears and builds.
 */
#include "core/state/weekly_guard_run_state.h"

#include "base/lists.h"
#include "core/state/repairs.h"

using namespace repairs;

bool WeeklyGuardRunState::IsChoiceStage(int stage) {
    constexpr int kChoiceStages[] = {3, 8, 14, 20, 25};
    return Has(kChoiceStages, stage);
}

void WeeklyGuardRunState::Normalize() {
    ClampTo(lockedDomain, -1, 11);
    ClampTo(highestStage, 0, kStageCount);
    // Derived from the clamped highestStage, so a stored value is overwritten: 7 gives 8, and 30
    // stays at 30.
    currentStage = std::min(highestStage + 1, kStageCount);
    FloorAt(0, highestScore, seed, challengeSerial, choiceSerial);
    std::erase_if(firstClearStages, [](int stage) { return stage < 1 || stage > kStageCount; });
    RemoveRepeats(firstClearStages);
    std::erase_if(claimedChoiceStages, std::not_fn(IsChoiceStage));
    RemoveRepeats(claimedChoiceStages);
    RemoveBlanksAndRepeats(builds);
    RemoveBlanksAndRepeats(offeredBuilds);
    RemoveBlanksAndRepeats(participants);
    if (!active) awaitingBattle = awaitingChoice = false;
    // Must follow the active check: an inactive run loses awaitingChoice there and therefore its
    // offers here.
    if (!awaitingChoice) offeredBuilds.clear();
}

void WeeklyGuardRunState::ClearChallengeProgress() {
    currentStage = 1;
    // choiceSerial is not among these, so it carries over into the next challenge.
    highestStage = highestScore = seed = challengeSerial = 0;
    active = awaitingBattle = awaitingChoice = false;
    claimedChoiceStages.clear();
    offeredBuilds.clear();
    participants.clear();
    enemySnapshot.clear();
}
