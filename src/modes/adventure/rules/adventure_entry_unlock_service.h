#pragma once

#include <string>

struct GameConfigs;
struct GameState;

/// The side modes that open from the adventure map.
enum class AdventureEntry { SecretRealm, Tower, MortalJourney, TreasureMap };

namespace AdventureEntryUnlockService {

/// First clears of mainline stages that open the entry.
int RequiredClears(AdventureEntry entry, const GameConfigs& configs);

/// Whether the mode has been played already, which keeps it open whatever the clear count.
bool HasExistingProgress(AdventureEntry entry, const GameState& state);

bool IsUnlocked(AdventureEntry entry, const GameState& state, const GameConfigs& configs);

std::string Name(AdventureEntry entry);

/// The entry button's text: the name, and the requirement while it is locked.
std::string EntryLabel(AdventureEntry entry, const GameState& state, const GameConfigs& configs);

/// The toast for a press on a locked entry.
std::string LockMessage(AdventureEntry entry, const GameState& state, const GameConfigs& configs);

}  // namespace AdventureEntryUnlockService
