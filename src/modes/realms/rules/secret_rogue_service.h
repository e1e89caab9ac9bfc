#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"
#include "modes/realms/rules/realm_calendar.h"
#include "modes/realms/rules/rogue_stages.h"

/// The daily rogue trial. Begin locks a tier; each stage is BuildEncounter, PayForStage and ResolveWin or ResolveLoss,
/// with ChooseBuff after every win but the last.
namespace SecretRogueService {

bool IsTierUnlocked(const GameState& state, const GameConfigs& configs, int tier);

/// Locks the tier for the day, which fixes its enemies. Costs nothing.
Outcome Begin(GameState& state, const GameConfigs& configs, int tier, std::string_view dateKey);

/// The stamina of one attempt at any stage of the tier.
int StageCost(const GameConfigs& configs, int tier);
Outcome CanPayForStage(const GameState& state, const GameConfigs& configs);
/// For a battle that has started. A loss does not give it back.
void PayForStage(GameState& state, const GameConfigs& configs);
/// For a battle that was paid for and then broken off unsettled.
void RefundStage(GameState& state, const GameConfigs& configs);

/// The reward expression of a stage's first win today, with the buffs now held; empty for an unknown tier.
std::string StageReward(const SecretRogueRunState& run, const GameConfigs& configs, int tier, int stage);

std::string ResolveWin(GameState& state, const GameConfigs& configs);
std::string ResolveLoss(GameState& state);

Outcome ChooseBuff(GameState& state, const GameConfigs& configs, int index);

/// Back to the first stage without buffs. The enemies stay, and a stage that has paid today does not pay again.
Outcome ResetChallenge(GameState& state);

}  // namespace SecretRogueService
