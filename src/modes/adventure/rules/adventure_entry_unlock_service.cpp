/*
 * Decides when each adventure entry opens and words its button and lock message. An entry opens
 * through enough mainline clears or through any sign that it has been played before. The texts
 * draw on the same RequiredClears as the check, so the number shown is the number tested.
 */
#include "modes/adventure/rules/adventure_entry_unlock_service.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "modes/adventure/rules/tower_service.h"

namespace AdventureEntryUnlockService {

int RequiredClears(AdventureEntry entry, const GameConfigs& configs) {
    switch (entry) {
        case AdventureEntry::SecretRealm: return 3;
        case AdventureEntry::Tower: return TowerService::EntryUnlockWins(configs);
        case AdventureEntry::MortalJourney: return 6;
        case AdventureEntry::TreasureMap: return 8;
    }
    // Reached only by a value outside the enum, which then asks for more clears than can be
    // expected.
    return kIntMax;
}

// One trace is enough, be it a past run, a run under way or a reward kept: a single map fragment
// opens the treasure map.
bool HasExistingProgress(AdventureEntry entry, const GameState& state) {
    switch (entry) {
        case AdventureEntry::SecretRealm:
            return state.secretRealmClears > 0 || state.secretRealmRun.active ||
                   !state.claimedSecretRealmSoulRewards.empty();
        case AdventureEntry::Tower: return state.towerHighestFloor > 0;
        case AdventureEntry::MortalJourney:
            return state.mortalJourneyRuns > 0 || state.mortalJourneyRun.active || state.mortalJourneyRun.complete ||
                   !state.mortalUnlockedEndings.empty();
        case AdventureEntry::TreasureMap:
            return state.treasureMapAttemptSerial > 0 || state.treasureMapRun.active ||
                   state.treasureMapRun.completed || state.mapFragments > 0 || state.treasureTierUnlocked > 0 ||
                   !state.relicCodex.empty();
    }
    return false;
}

bool IsUnlocked(AdventureEntry entry, const GameState& state, const GameConfigs& configs) {
    // Earlier progress wins over the clear count. With 5 clears and no progress MortalJourney
    // stays locked, and the sixth opens it; a negative count is taken as 0.
    return HasExistingProgress(entry, state) || std::max(0, state.mainStageClears) >= RequiredClears(entry, configs);
}

std::string Name(AdventureEntry entry) {
    switch (entry) {
        case AdventureEntry::SecretRealm: return "秘境";
        case AdventureEntry::Tower: return "问道塔";
        case AdventureEntry::MortalJourney: return "凡尘历练";
        case AdventureEntry::TreasureMap: return "探宝寻踪";
    }
    return "历练玩法";
}

std::string EntryLabel(AdventureEntry entry, const GameState& state, const GameConfigs& configs) {
    if (IsUnlocked(entry, state, configs)) return Name(entry);
    return fmt::format("{}\n未解锁·主线{}关", Name(entry), RequiredClears(entry, configs));
}

// Does not check the lock itself, so call it only for a locked entry. The count is clamped to the
// requirement, so -2 clears read as 0/8 for the treasure map.
std::string LockMessage(AdventureEntry entry, const GameState& state, const GameConfigs& configs) {
    const int required = RequiredClears(entry, configs);
    return fmt::format("{}尚未解锁：主线首次通关需达到 {} 关（当前 {}/{}）", Name(entry), required,
                       Clamp(state.mainStageClears, 0, required), required);
}

}  // namespace AdventureEntryUnlockService
