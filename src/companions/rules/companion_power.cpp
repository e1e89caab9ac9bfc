// The ratings of CompanionService: the only part of it that calls the battle engine.

#include "base/lists.h"
#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_build_service.h"

namespace CompanionService {
namespace {

// Empty for an id outside the formation; callers take that as the sign to rate the unit in another
// way.
std::optional<BattleUnitSnapshot> DeployedUnit(const GameState& state, const GameConfigs& configs,
                                               std::string_view id) {
    if (!Has(state.formation, id)) return std::nullopt;
    return AutoBattleEngine::BuildAllySnapshot(state, configs, id);
}

// Uses the same weights for attack and defense as FellowPower, so a point from equipment counts
// like a grown one. An id that leads to no item adds 0.
int PiecePower(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = EquipmentBuildService::Item(state, configs, instanceId);
    return item ? 5 * item->attack + 4 * item->defense : 0;
}

// Names appear in the order of the table, whatever order the bonds were formed in.
std::string SynergyNames(const BattleSynergyRules& rules) {
    const std::pair<bool, const char*> synergies[] = {{rules.beastBond, "灵契"},   {rules.spiritResonance, "器鸣"},
                                                      {rules.partnerBond, "同心"}, {rules.puppetArmor, "玄甲"},
                                                      {rules.sameOrigin, "同源"},  {rules.variedFormation, "百炼"}};
    std::vector<std::string> names;
    for (const auto& [active, name] : synergies) {
        if (active) names.emplace_back(name);
    }
    return names.empty() ? "未激活" : Join(names, "、");
}

}  // namespace

// With 300 hp, 40 attack, 20 defense and 15 speed: 100 + 200 + 80 + 30 = 410. The division drops
// the remainder of hp.
int FellowPower(const FellowConfig& config, const FellowState& fellow) {
    const auto stats = GrowthStats(config, fellow);
    return stats.hp / 3 + 5 * stats.attack + 4 * stats.defense + 2 * stats.speed;
}

int FellowPower(const FellowConfig& config, const FellowState& fellow, const GameState& state,
                const GameConfigs& configs) {
    // A deployed fellow is rated from its battle snapshot; the sum below is for the bench. The two
    // are computed differently, so the figure can change when a fellow is fielded without any
    // growth.
    if (const auto unit = DeployedUnit(state, configs, fellow.id)) return AutoBattleEngine::BattlePower(*unit);
    return FellowPower(config, fellow) + PiecePower(state, configs, fellow.weaponInstanceId) +
           PiecePower(state, configs, fellow.armorInstanceId) +
           FellowProgressionService::SecondaryPower(configs, config, fellow);
}

int Power(const GameState& state, const GameConfigs& configs, std::string_view id) {
    if (id == "player") {
        const auto unit = DeployedUnit(state, configs, id);
        // Off the formation, the player still gets a full snapshot and not an estimate as fellows
        // do.
        return AutoBattleEngine::BattlePower(unit ? *unit : AutoBattleEngine::BuildPlayerSnapshot(state, configs));
    }
    const FellowState* fellow = state.FindFellow(id);
    const FellowConfig* config = configs.Fellow(id);
    // Needs both the saved record and the config row. Whether the fellow is acquired isn't checked
    // here.
    return fellow && config ? FellowPower(*config, *fellow, state, configs) : 0;
}

// The bonus is worked out from the finished power and from whether the fellow is deployed, so the
// power must be computed first. An id without a fellow record gets no bonus.
int DetailPower(const GameState& state, const GameConfigs& configs, std::string_view id) {
    const int power = Power(state, configs, id);
    const FellowState* fellow = state.FindFellow(id);
    return power + (fellow ? FellowDanService::DetailPowerBonus(configs, *fellow, power, Has(state.formation, id)) : 0);
}

int FormationPower(const GameState& state, const GameConfigs& configs) {
    return AutoBattleEngine::FormationPower(state, configs);
}

// The number of active bonds is used twice: printed as the group count and turned into the name of
// the resonance. The overload note needs a load above the capacity, so 10/10 shows none and 11/10
// does.
std::string Synergy(const GameState& state, const GameConfigs& configs) {
    std::vector<std::string> bonds;
    for (const auto* bond : FellowProgressionService::ActiveFormationBonds(state.formation, configs)) {
        bonds.push_back(bond->name);
    }
    const int load = ArtifactBuildService::CurrentLoad(state, configs);
    const int capacity = ArtifactBuildService::LoadCapacity(state);
    return fmt::format("阵势：{}\n阵缘：{}\n共鸣：{}组 · {} ｜ 御器 {}/{}{}",
                       SynergyNames(BattleSynergyService::Evaluate(state, configs)),
                       bonds.empty() ? "未激活指定组合" : Join(bonds, "、"), bonds.size(),
                       FellowProgressionService::FormationBondResonanceName(Count(bonds)), load, capacity,
                       load > capacity ? " · 已超载" : "");
}

}  // namespace CompanionService
