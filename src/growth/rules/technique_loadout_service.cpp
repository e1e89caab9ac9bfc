/*
 * Lists and changes the techniques in the player's slots. Both listing functions return pointers
 * into the config tables, so the tables must outlive the lists. `Equip` and `Unequip` leave the
 * state untouched when they refuse.
 */
#include "growth/rules/technique_loadout_service.h"

#include <fmt/core.h>

#include <tuple>

#include "base/lists.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace TechniqueLoadoutService {

const SkillConfig* Equipped(const GameState& state, const GameConfigs& configs, int slot) {
    // `at` throws on a slot out of range, so callers must pass a valid one.
    return configs.Skill(state.equippedTechniques.at(slot));
}

std::vector<const SkillConfig*> Learned(const GameState& state, const GameConfigs& configs) {
    std::vector<const SkillConfig*> learned;
    for (const auto& id : state.learnedSkills) {
        if (const SkillConfig* skill = configs.Skill(id)) learned.push_back(skill);
    }
    SortBy(learned, [](const SkillConfig* skill) { return std::tie(skill->unlockDay, skill->name); });
    return learned;
}

std::vector<const SkillConfig*> Choices(const GameState& state, const GameConfigs& configs, int slot) {
    std::vector<const SkillConfig*> choices;
    // The slot's own technique is added first because the filter below drops everything that is
    // equipped, this one included.
    if (const SkillConfig* current = Equipped(state, configs, slot)) choices.push_back(current);
    for (const SkillConfig* skill : Learned(state, configs)) {
        if (!Has(state.equippedTechniques, skill->id)) choices.push_back(skill);
    }
    return choices;
}

Outcome Equip(GameState& state, const SkillConfig& skill, int slot) {
    if (Has(state.equippedTechniques, skill.id)) return Failure("该功法当前正在佩戴");
    if (!Has(state.learnedSkills, skill.id)) return Failure("尚未领悟功法");
    state.equippedTechniques.at(slot) = skill.id;
    // Slot 0 is mirrored in `equippedTechnique`, and both must change together. `Unequip` refuses
    // slot 0, so it never has to update the mirror.
    if (slot == 0) state.equippedTechnique = skill.id;
    return Success(fmt::format("已装配功法「{}」", skill.name));
}

Outcome Unequip(GameState& state, int slot) {
    if (slot == 0) return Failure("本命绝技位必须保留一门功法");
    state.equippedTechniques.at(slot).clear();
    return Success("已卸下辅助功法");
}

}  // namespace TechniqueLoadoutService
