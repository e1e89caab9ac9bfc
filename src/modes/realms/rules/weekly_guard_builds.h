#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "battle/battle_records.h"

struct WeeklyGuardRunState;

// The builds that five of the weekly guard's stages offer. They last for the week, through resets.
namespace WeeklyGuardService {

struct BuildOption {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    std::string_view allyMechanic;
    int attackPercent = 0;
    int defensePercent = 0;
    int hpPercent = 0;
    int enemyAttackPercent = 0;
    int enemySpeedPercent = 0;
    int rewardPercent = 0;
};

/// The sum of the held builds.
struct BuildEffects {
    int attackPercent = 0;
    int defensePercent = 0;
    int hpPercent = 0;
    int enemyAttackPercent = 0;
    int enemySpeedPercent = 0;
    int rewardPercent = 0;  ///< At most 60.
    std::vector<std::string_view> allyMechanics;
};

/// Null for an unknown id.
const BuildOption* GetBuildOption(std::string_view id);
BuildEffects CurrentBuildEffects(const WeeklyGuardRunState& run);
/// The names of the held builds.
std::string BuildSummary(const WeeklyGuardRunState& run);

/// Opens the offer of a choice stage.
void GenerateBuildChoices(WeeklyGuardRunState& run, int stage);
/// The first choice stage that is won but has neither been claimed nor is on offer; 0 for none.
int MissingBuildChoice(const WeeklyGuardRunState& run);
void RecoverMissingBuildChoice(WeeklyGuardRunState& run);

/// Takes an offered build, which replaces every held build of the same offer.
Outcome ChooseBuild(WeeklyGuardRunState& run, int index);

void ApplyBuildModifiers(const WeeklyGuardRunState& run, BattleUnits& allies);

/// A percentage of a power or battle value; at least 1.
int Scale(int value, int percent);

}  // namespace WeeklyGuardService
