#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "modes/realms/rules/realm_calendar.h"
#include "modes/realms/rules/weekly_guard_builds.h"
#include "modes/realms/rules/weekly_guard_stages.h"

/// The weekly ladder. TryLockDomain picks the week's domain; each stage is StartChallenge, BuildPreparedBattle and
/// SettleBattle, with ChooseBuild whenever an offer is open.
namespace WeeklyGuardService {

/// What a won stage brought.
struct Settlement {
    int stage = 0;
    bool firstClear = false;
    std::string reward;
    std::vector<std::string> daoSealFellowIds;  ///< Those who gained a point.
};

/// Keys a new run to this week, repairs it, and reopens an offer of builds that was lost.
void EnsureRun(GameState& state);

bool IsDomainUnlocked(const GameState& state, const GameConfigs& configs, int domain);
Outcome TryLockDomain(GameState& state, const GameConfigs& configs, int domain, bool confirmed);

/// The stamina of one attempt at any stage of the domain.
int EntryCost(const GameConfigs& configs, int domain);

Outcome CanStartChallenge(const GameState& state, const GameConfigs& configs, int stage);
/// Pays, draws the battle's seed and freezes its participants and enemies.
Outcome StartChallenge(GameState& state, const GameConfigs& configs, int stage);
/// Gives back the stamina of a challenge whose battle never ended.
Outcome CancelInterruptedChallenge(GameState& state, const GameConfigs& configs);

/// The reward expression of a first clear; empty when the tables give none.
std::string StageReward(const GameConfigs& configs, int domain, int stage, int bonusPercent);

/// Nothing unless a challenge awaits its result.
std::optional<Settlement> TryResolveWin(GameState& state, const GameConfigs& configs, int score = 0);
std::string BuildSettlementMessage(const std::optional<Settlement>& settlement, const GameConfigs& configs);
std::string ResolveLoss(GameState& state);
/// One of the two above, and its message.
std::string SettleBattle(GameState& state, const GameConfigs& configs, bool win);

/// Back to stage 1. First clears and builds stay, so nothing is paid twice.
Outcome ResetProgress(GameState& state);

}  // namespace WeeklyGuardService
