/*
 * Turns the game state into the finished texts of the overview page, without touching any widget.
 * DescribePlayer first settles on one set of battle figures, from the formation or from the
 * attributes alone, and then formats them. The detail functions add figures read straight from the
 * state, so those do not depend on the formation.
 */
#include "growth/screens/player_overview.h"

#include "base/number_format.h"
#include "base/text.h"
#include "battle/ally_units.h"
#include "core/state/game_state.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/realm_progression_service.h"
#include "modes/trade_story/rules/narrative_influence_service.h"

namespace {

using namespace CharacterAttributeService;

// Fills a snapshot from the attributes alone. Attack and spell power share one value, and three of
// the rates are a third of an attribute: a meridian of 30 gives a hit rate of 10, and a luck of 30
// gives a spell critical rate of 10.
BattleUnitSnapshot BenchedUnit(const GameState& state) {
    BattleUnitSnapshot unit;
    unit.maxHp = PlayerBattleHp(state);
    unit.attack = unit.spellPower = PlayerBattleAttack(state);
    unit.defense = PlayerBattleDefense(state);
    unit.speed = PlayerBattleSpeed(state);
    unit.physicalCritRate = LuckCriticalChancePercent(state);
    unit.hitRate = state.meridian / 3;
    unit.dodgeRate = CirculationDodgeBonus(state);
    unit.spellCritRate = state.luck / 3;
    unit.spellHitRate = 0;
    unit.spellPenetration = SoulSpellPenetration(state);
    unit.spellResistance = DaoHeartSpellResistance(state);
    unit.counterRate = state.body / 3;
    return unit;
}

std::string ProgressDetail(const GameState& state, const GameConfigs& configs) {
    return fmt::format(
        "当前修为：{} / {}\n自动吐纳：每5秒 +{} 修为\n悟性：{}（功法威力 +{}，影响功法参悟）\n命途道印：{}",
        FormatNumber(state.cultivation), FormatNumber(RealmProgressionService::Need(state, configs)),
        CultivationEconomy::GainPerCycle(state), state.insight, InsightTechniquePowerBonus(state),
        NarrativeInfluenceService::DeedCounts(state));
}

std::string FoundationDetail(const GameState& state) {
    // The two branches of the body give different bonuses, so the line shows just those of the
    // active one: attack and counter for blood, health and defence otherwise. The meridian below
    // follows the same pattern.
    const auto body =
        UsesBloodFoundation(state)
            ? fmt::format("攻击提升：{}% · 反击：{}%", BloodAttackPercent(state), BloodCounterBonus(state))
            : fmt::format("气血提升：{}% · 防御：+{}", DiamondHpPercent(state), DiamondDefenseBonus(state));
    const auto meridian =
        UsesSurgingMeridian(state)
            ? fmt::format("法术威力：+{}% · 穿透：+{}", SurgingSpellPowerPercent(state), SurgingSpellPenetration(state))
            : fmt::format("速度：+{} · 命中：+{}% · 闪避：+{}%", CirculationSpeedBonus(state),
                          CirculationHitBonus(state), CirculationDodgeBonus(state));
    return fmt::format("肉身：{} · {}\n{}\n经脉：{}重 · {}\n{}", state.body, state.bodyBranch, body, state.meridian,
                       state.meridianBranch, meridian);
}

std::string MindDetail(const GameState& state, const BattleUnitSnapshot& unit) {
    // Spell figures come from the unit and so follow the formation. Soul, dao heart, luck and the
    // base critical rate come from the attributes, so the base rate can differ from the one in the
    // combat block.
    return Join({fmt::format("神魂：{} · 法术威力：{}", state.soul, unit.spellPower),
                 fmt::format("法术会心：{}% · 法术命中：{}", unit.spellCritRate, unit.spellHitRate),
                 fmt::format("法术穿透：{} · 法术抗性：{}", unit.spellPenetration, unit.spellResistance),
                 fmt::format("道心：{} · {}", state.daoHeart, RecoveryReductionText(state)),
                 fmt::format("气运：{} · 基础会心：{}%", state.luck, LuckCriticalChancePercent(state))},
                "\n");
}

}  // namespace

PlayerOverview DescribePlayer(const GameState& state, const GameConfigs& configs) {
    using std::to_string;
    // An empty snapshot means that the player has no unit in the formation. The argument of
    // value_or is evaluated in either case, so BenchedUnit has to work for a fielded player too.
    const auto unit = AutoBattleEngine::BuildAllySnapshot(state, configs, "player").value_or(BenchedUnit(state));
    // The order within core and combat is the order of the page's rows, which are matched by
    // index.
    return {.core = {to_string(unit.maxHp), to_string(unit.attack), to_string(unit.defense), to_string(unit.speed)},
            .combat = {fmt::format("{} / {}", state.stamina, state.maxStamina),
                       fmt::format("物理 {}% · 法术 {}%", unit.physicalCritRate, unit.spellCritRate),
                       fmt::format("物理 {} · 法术 {}", unit.hitRate, unit.spellHitRate),
                       fmt::format("{}% · 反击 {}%", unit.dodgeRate, unit.counterRate)},
            .progress = ProgressDetail(state, configs),
            .foundation = FoundationDetail(state),
            .mind = MindDetail(state, unit)};
}
