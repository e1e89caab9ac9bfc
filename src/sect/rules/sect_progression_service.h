#pragma once

#include "base/ticks.h"
#include "sect/rules/sect_common.h"

/// What the sect pays the player in the main game's resources, and the sect's title.
namespace SectProgressionService {

struct FoundationReward {
    int mask = 0;
    std::string name;
    std::string expression;
};

/// The eight one-time rewards, in order.
std::vector<FoundationReward> FoundationRewards(const SectConfigs& configs);
/// The bits whose goal is met now, claimed or not.
int AvailableFoundationMask(const SectState& sect);
bool HasClaimableFoundationReward(const SectState& sect);
Outcome ClaimFoundationRewards(GameState& state, const SectConfigs& configs);

/// 1 to 4; 0 without a sect.
int WeeklySalaryTier(const SectState& sect);
/// The Monday of the week, in China time.
std::string WeekKey(Ticks utc);
bool HasClaimableWeeklySalary(const SectState& sect, Ticks utc);
std::string WeeklySalaryExpression(const SectConfigs& configs, int tier);
std::string WeeklySalaryPreview(const SectState& sect, const SectConfigs& configs, Ticks utc);
Outcome ClaimWeeklySalary(GameState& state, const SectConfigs& configs, Ticks utc);

/// The regions whose key node the sect holds.
int ControlledRegionCount(const SectState& sect, const SectConfigs& configs);
bool MeetsHumanRealmChapterGoal(const SectState& sect, const SectConfigs& configs);
std::string HumanRealmChapterProgress(const SectState& sect, const SectConfigs& configs);
bool HasClaimableChapterReward(const SectState& sect, const SectConfigs& configs);
Outcome ClaimHumanRealmChapterReward(GameState& state, const SectConfigs& configs);

std::string CurrentSectTitle(const SectState& sect, const SectConfigs& configs);
bool HasAnyClaimablePersonalReward(const SectState& sect, const SectConfigs& configs, Ticks utc);

}  // namespace SectProgressionService
