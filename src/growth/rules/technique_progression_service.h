#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/outcome.h"

struct BattleUnitSnapshot;
struct GameState;
struct SkillConfig;
struct TechniqueProgressState;

enum class PlayerTechniqueKind { Strike, BackAssault, Area, Control, Guard, Recovery };

struct TechniqueUpgradeCost {
    int64_t cultivation = 0;
    int64_t spiritStones = 0;
    int sand = 0;

    bool operator==(const TechniqueUpgradeCost&) const = default;
};

/// Levels, breakthroughs and branches of the player's techniques, and the battle numbers that follow from them.
/// A null record is a technique at level 1 without branches; a null row has interval 3 and deals 120 %.
/// The texts are in technique_texts.h.
namespace TechniqueProgressionService {

inline constexpr int kMaxLevel = 100;
inline constexpr int kBranchLevel = 20;
inline constexpr int kAdvancedBranchLevel = 60;

const TechniqueProgressState* Find(const GameState& state, std::string_view skillId);
/// The technique's record, appended at level 1 when there is none.
TechniqueProgressState& Ensure(GameState& state, std::string_view skillId);
int Level(const GameState& state, std::string_view skillId);

/// True at a tenth level whose breakthrough is still to be made.
bool NeedsBreakthrough(const TechniqueProgressState* record);
/// True at level 100 after the tenth breakthrough.
bool IsPerfected(const TechniqueProgressState* record);

/// The highest level that the realm allows.
int LevelCap(int realmIndex);
int LevelCap(const GameState& state);

TechniqueUpgradeCost UpgradeCost(int level);
TechniqueUpgradeCost BreakthroughCost(int level);
/// The cost of changing a choice already made; the first choice is free.
TechniqueUpgradeCost BranchCost(int level);
TechniqueUpgradeCost AdvancedBranchCost(int level);

Outcome CanUpgrade(const GameState& state, std::string_view skillId);
Outcome TryUpgrade(GameState& state, std::string_view skillId);
Outcome CanBreakthrough(const GameState& state, std::string_view skillId);
/// Opens the next ten levels, whatever the realm's cap.
Outcome TryBreakthrough(GameState& state, std::string_view skillId);
/// Any branch other than "B" means "A".
Outcome TryChooseBranch(GameState& state, std::string_view skillId, std::string_view branch);
Outcome TryChooseAdvancedBranch(GameState& state, std::string_view skillId, std::string_view branch);

PlayerTechniqueKind Kind(std::string_view skillId);
/// Filter 0 takes every technique, filter n those of the n-th kind.
bool MatchesFilter(std::string_view skillId, int filterIndex);
bool IsOffensive(std::string_view skillId);

/// Rounds between casts, before and after the branches.
int OriginalInterval(const SkillConfig* skill);
int Interval(const SkillConfig* skill, const TechniqueProgressState* record);

/// Damage in percent of spell power, before the kind's own adjustment.
int DamageRate(const SkillConfig* skill, const TechniqueProgressState* record);
/// The technique's secondary value: its shield, slow or extra healing.
int EffectValue(const TechniqueProgressState* record);
/// The damage or healing percent that the technique's kind makes of `DamageRate`.
int PrimaryEffectRate(const SkillConfig* skill, const TechniqueProgressState* record);
/// "enemy_front", "enemy_back", "enemy_all" or "ally_lowest".
std::string TargetMode(std::string_view skillId, const TechniqueProgressState* record);

/// What the chosen branches of an offensive technique add to the player's unit.
struct CombatBonuses {
    int spellPenetration = 0;
    int spellHitRate = 0;
    int spellCritRate = 0;
    int speed = 0;
};
CombatBonuses BranchBonuses(std::string_view skillId, const TechniqueProgressState* record);
void ApplyCombatBonuses(const SkillConfig* skill, const TechniqueProgressState* record, BattleUnitSnapshot& unit);

/// The strength of the technique in an auxiliary slot, in hundredths of a percent and rounded.
int PassiveEffectValueHundredths(const SkillConfig* skill, const TechniqueProgressState* record);
int PassiveEffectValue(const SkillConfig* skill, const TechniqueProgressState* record);

}  // namespace TechniqueProgressionService
