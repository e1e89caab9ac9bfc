/*
 * Works out a skill row's numbers for one level up front, so callers read plain fields instead of
 * repeating the progression lookups. The row is held by reference and must outlive the object.
 */
#include "battle/fellow_skill.h"

#include "battle/tags.h"
#include "companions/rules/fellow_progression_service.h"
#include "core/tables/fellow_configs.h"

LeveledFellowSkill::LeveledFellowSkill(const FellowSkillConfig& config, int level)
    : row(config),
      power(FellowProgressionService::SkillPower(&config, level)),
      damageRate(FellowProgressionService::DamageRate(&config, level)),
      healPercent(FellowProgressionService::HealPercent(&config, level)),
      shieldPercent(FellowProgressionService::ShieldPercent(&config, level)),
      effectValue(FellowProgressionService::EffectValue(&config, level)) {}

bool LeveledFellowSkill::Has(std::string_view effectTag) const {
    return AutoBattleEngine::HasTag(row.effects, effectTag);
}

bool LeveledFellowSkill::Targets(std::string_view mode) const { return row.target == mode; }
