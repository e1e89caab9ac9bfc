#pragma once

#include <string>
#include <string_view>

struct GameState;
struct SkillConfig;
struct TechniqueProgressState;

/// How techniques are described. Every number comes from the rules that battle uses.
/// A branch is "B" only when it is exactly "B"; anything else is "A".
namespace TechniqueProgressionService {

/// "初窥" up to "圆满".
std::string StageName(int level);
std::string RoleTags(std::string_view skillId);

std::string BranchName(std::string_view skillId, std::string_view branch);
std::string AdvancedBranchName(std::string_view skillId, std::string_view branch);
std::string BranchShortName(std::string_view branch);
std::string AdvancedBranchShortName(std::string_view branch);
/// The two-line labels of the choice buttons.
std::string BranchChoiceText(std::string_view skillId, std::string_view branch);
std::string AdvancedChoiceText(std::string_view skillId, std::string_view branch);

/// What the branches add to the player's unit; empty when they add nothing.
std::string CombatBonusDescription(std::string_view skillId, const TechniqueProgressState* record);
std::string ElementEffectDescription(std::string_view element);
std::string ControlEffectDescription(std::string_view skillId, int effectValue);

/// The technique in the main slot, in a line and in full.
std::string SimpleActiveDescription(const SkillConfig& skill, const TechniqueProgressState* record);
std::string ActiveDescription(const SkillConfig& skill, const TechniqueProgressState* record);

/// Hundredths of a percent with at most one decimal: 1234 is "12.3%".
std::string FormatPassivePercent(int hundredths);
/// The technique in an auxiliary slot; "空位" for none.
std::string PassiveDescription(const SkillConfig* skill, const TechniqueProgressState* record);

std::string GrowthSummary(const GameState& state, const SkillConfig& skill);
std::string GrowthRules(const GameState& state, const SkillConfig& skill);

}  // namespace TechniqueProgressionService
