#pragma once

#include <string_view>

struct FellowSkillConfig;

/// A fellow's skill row with its values at one level.
struct LeveledFellowSkill {
    /// The level is kept within the row's range.
    LeveledFellowSkill(const FellowSkillConfig& config, int level);

    const FellowSkillConfig& row;
    int power;
    int damageRate;
    int healPercent;
    int shieldPercent;
    int effectValue;

    bool Has(std::string_view effectTag) const;
    bool Targets(std::string_view mode) const;
    bool HealsAll() const { return Targets("ally_all") || Has("heal_all"); }
    bool ShieldsAll() const { return Targets("ally_all") || Has("shield_all"); }

    /// What the effect tags use: the effect value, at least 1.
    int Strength() const { return effectValue > 1 ? effectValue : 1; }
};
