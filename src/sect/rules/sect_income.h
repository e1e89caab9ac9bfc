#pragma once

#include "sect/rules/sect_common.h"

/// An amount of each of the sect's four resources.
struct SectTurnIncome {
    int funds = 0;
    int materials = 0;
    int prestige = 0;
    int supplies = 0;

    /// "灵资 +1  灵材 +2  声望 +3  灵粮 +4"
    std::string ToString() const;
    bool operator==(const SectTurnIncome&) const = default;
};

/// Income, sect rewards and milestones.
namespace SectService {

/// What ending the turn now would earn from buildings and nodes, with the tenet and the policy.
SectTurnIncome PreviewIncome(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);
SectTurnIncome CollectIncome(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);

/// Adds to the sect's resources, saturating.
void Credit(SectState& sect, const SectTurnIncome& income);

/// What a sect reward expression pays at `percent`; malformed pieces and unknown keys are skipped.
SectTurnIncome ParseSectReward(std::string_view reward, int percent = 100);
void ApplySectReward(SectState& sect, std::string_view reward, int percent = 100);

/// Grants the milestones newly reached and returns their line; empty when there are none.
std::string CheckMilestones(SectState& sect);
/// Logs the message, then checks the milestones and appends their line to it.
Outcome LoggedSuccessWithMilestones(SectState& sect, std::string message);
/// The first milestone still to reach, with its progress.
std::string NextMilestone(const SectState& sect);

}  // namespace SectService
