#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct BattleUnitSnapshot;
struct FellowConfig;
struct FellowFormationBondConfig;
struct FellowSkillConfig;
struct FellowState;
struct GameConfigs;

/// The progression that comes from the tables: a fellow's own skill, its destiny nodes and the formation bonds.
/// A skill row may be null. The texts are in fellow_texts.h.
namespace FellowProgressionService {

int NormalizeSkillLevel(const FellowSkillConfig* skill, int level);
int SkillLevel(const FellowState& fellow, const FellowSkillConfig* skill);
/// One skill level per ten fellow levels and per star.
int SkillLevelCap(const FellowState& fellow, const FellowSkillConfig* skill);
/// Essence for the skill level after the given one, or after the fellow's own.
int SkillCost(const FellowSkillConfig* skill, int level);
int SkillCost(const FellowState& fellow, const FellowSkillConfig* skill);

/// The skill's curves. Without a row the damage rate is 100 and the others are 0.
int SkillPower(const FellowSkillConfig* skill, int level);
int DamageRate(const FellowSkillConfig* skill, int level);
int HealPercent(const FellowSkillConfig* skill, int level);
int ShieldPercent(const FellowSkillConfig* skill, int level);
int EffectValue(const FellowSkillConfig* skill, int level);

/// The rating of a fellow's skill and opened destiny nodes.
int SecondaryPower(const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow);

/// One destiny or bond effect; an unknown id does nothing.
void ApplyEffect(BattleUnitSnapshot& unit, std::string_view effect, int value);
/// "攻击提高8%".
std::string EffectText(std::string_view effect, int value);
/// Applies the destiny nodes that the fellow's stars have opened, lowest first.
void ApplyProgression(const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow,
                      BattleUnitSnapshot& unit);

/// What two and three active bonds add, and the most that bonds and resonance together add to one attribute.
inline constexpr int kPairResonancePercent = 8;
inline constexpr int kTrioSpeedPercent = 10;
inline constexpr int kTrioSkillPercent = 15;
inline constexpr int kBondGainLimitPercent = 60;

std::vector<std::string> FormationBondMembers(const FellowFormationBondConfig& bond);
/// True when the bond has two members or more and all of them are deployed.
bool FormationBondActive(std::span<const std::string> formationIds, const FellowFormationBondConfig& bond);
std::vector<const FellowFormationBondConfig*> ActiveFormationBonds(std::span<const std::string> formationIds,
                                                                   const GameConfigs& configs);
/// Gives every ally the active bonds and their resonance, within the limit.
void ApplyFormationBonds(std::span<const std::string> formationIds, const GameConfigs& configs,
                         std::vector<BattleUnitSnapshot>& allies);

}  // namespace FellowProgressionService
