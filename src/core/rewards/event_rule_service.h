#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/outcome.h"

struct GameConfigs;
struct GameState;
struct StoryConfig;

/// The story's conditions and reward packs, and the item and fellow grants that other modes share.
namespace EventRuleService {

/// Names each story flag after the choice that sets it, forgetting all earlier names.
void ConfigureFlagNames(std::span<const StoryConfig> stories);

/// Names one flag, whatever its letter case. Does nothing when either text is blank.
void RegisterFlagName(std::string_view flag, std::string_view displayName);

/// The flag as the player may read it; never the id itself.
std::string ReadableFlag(std::string_view flag);

/// Tests a condition such as "realm>=3&flag:met" and gives the first reason why it fails. Unknown terms hold.
Outcome Meets(const GameState& state, std::string_view expression);

/// Pays a row of the reward packs, sets its flag and `storyFlag`, and says what was gained.
std::string ApplyRewardPack(GameState& state, const GameConfigs& configs, std::string_view packId,
                            std::string_view storyFlag);

/// Grants pieces of equipment or a stack of pills. An id that is neither is refused with a warning in the log.
void AddInventory(GameState& state, const GameConfigs& configs, std::string_view itemId, int amount);

/// Adds to the inventory's stack of that id, starting one if there is none.
void AddStackable(GameState& state, std::string_view itemId, int amount);

/// Grants a fellow, or shards when the state already has a record of it, and says which.
std::string GrantFellow(GameState& state, const GameConfigs& configs, std::string_view fellowId, int duplicateShards);

}  // namespace EventRuleService
