#pragma once

#include <span>
#include <string>
#include <string_view>

struct FellowConfig;
struct FellowSkillConfig;
struct FellowState;
struct GameConfigs;
struct GameState;

/// How fellows' skills, destinies and bonds are described. A skill row may be null.
namespace FellowProgressionService {

/// "异人" for "同行" and "契灵"; any other type as it is.
std::string DisplayType(std::string_view type);
std::string TargetName(std::string_view target);
/// The skill's extra effects at a level; empty when it has none.
std::string EffectSummary(const FellowSkillConfig* skill, int level);
std::string SkillDetail(const FellowSkillConfig* skill, int level);
/// The skill's numbers now and one level on.
std::string SkillUpgradePreview(const FellowSkillConfig* skill, int currentLevel);

/// The destiny node of one star.
std::string NextDestinyDescription(const GameConfigs& configs, const FellowConfig& config, int star);
/// All of a fellow's nodes, a line each, marked as open or closed.
std::string CompactDestinyDescription(const GameConfigs& configs, const FellowConfig& config,
                                      const FellowState& fellow);

std::string FormationBondResonanceName(int activeCount);
/// The resonance rules, and how far the formation is from each.
std::string FormationBondResonanceDescription(std::span<const std::string> formationIds, const GameConfigs& configs);
/// A fellow's bond page.
std::string FormationBondDescription(const GameState& state, const GameConfigs& configs, const FellowConfig& config);

}  // namespace FellowProgressionService
