/*
 * Turns an equipped artifact into battle effects and into text for the player. `Apply` reads the
 * owner's slot growth, scales the artifact's values and writes them onto the unit;
 * `ResolveRoundStart` later works from those unit fields alone, without the game state. `Detail`
 * scales through the same `Slot` as `Apply`, so the text and the battle agree. The load functions
 * weigh the formation's artifacts against a capacity.
 */
#include "equipment/rules/artifact_build_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "battle/battle.h"
#include "battle/statuses.h"
#include "battle/targeting.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_slot_growth_service.h"

namespace ArtifactBuildService {
namespace {

using namespace AutoBattleEngine;
namespace Slots = EquipmentSlotGrowthService;

constexpr std::string_view kArtifact = "artifact";
constexpr int kRoundInterval = 3;

using Unit = BattleUnitSnapshot;
using Stat = int Unit::*;

enum class Raises { ByPercent, ByPoints };

struct Effect {
    std::string_view id;
    std::string_view text;
    Raises raises = Raises::ByPoints;
    // Filled from the front; the first null ends the list.
    std::array<Stat, 5> stats{};
};

// Entries without stats are here for their text: `ApplyEffect` grants the opening shield itself,
// and `ResolveRoundStart` acts on the round effects.
constexpr Effect kEffects[] = {
    {"attack_pct", "攻击提高{}%", Raises::ByPercent, {&Unit::attack}},
    {"defense_pct", "防御提高{}%", Raises::ByPercent, {&Unit::defense}},
    {"speed_pct", "速度提高{}%", Raises::ByPercent, {&Unit::speed}},
    {"spell_pct", "法术威力提高{}%", Raises::ByPercent, {&Unit::spellPower}},
    {"hp_pct", "气血提高{}%", Raises::ByPercent, {&Unit::maxHp}},
    {"all_stats_pct",
     "气血、攻击、防御、速度与法术威力提高{}%",
     Raises::ByPercent,
     {&Unit::maxHp, &Unit::attack, &Unit::defense, &Unit::speed, &Unit::spellPower}},
    {"hit", "命中提高{}", Raises::ByPoints, {&Unit::hitRate, &Unit::spellHitRate}},
    {"crit", "会心提高{}", Raises::ByPoints, {&Unit::physicalCritRate, &Unit::spellCritRate}},
    {"dodge", "闪避提高{}", Raises::ByPoints, {&Unit::dodgeRate}},
    {"counter", "反击提高{}", Raises::ByPoints, {&Unit::counterRate}},
    {"spell_res", "法术抗性提高{}", Raises::ByPoints, {&Unit::spellResistance}},
    {"skill_damage", "绝技伤害提高{}%", Raises::ByPoints, {&Unit::skillDamageBonusPercent}},
    {"heal_power", "治疗效果提高{}%", Raises::ByPoints, {&Unit::skillHealBonusPercent}},
    {"shield_power", "护盾效果提高{}%", Raises::ByPoints, {&Unit::skillShieldBonusPercent}},
    {"opening_shield", "开战获得自身气血{}%的护盾"},
    {"round_heal", "每3回合治疗最低气血单位{}%气血"},
    {"round_burn", "每3回合以{}%攻法引燃最低气血敌人"},
    {"round_thunder", "每3回合以{}%攻法轰击最低气血敌人"},
};

void ApplyEffect(Unit& unit, std::string_view id, int value) {
    if (id == "opening_shield") GrantShield(unit, ShareOfMaxHp(unit, value));
    const auto* effect = FindBy(kEffects, &Effect::id, id);
    if (!effect) return;
    for (const Stat stat : effect->stats) {
        if (!stat) break;
        // Whole-number division rounds down: a speed of 95 raised by 7 percent is 95 * 107 / 100 =
        // 101.
        unit.*stat = effect->raises == Raises::ByPercent ? unit.*stat * (100 + value) / 100 : unit.*stat + value;
        // Also fills the unit up, so this belongs before it has taken damage.
        if (stat == &Unit::maxHp) unit.hp = unit.maxHp;
    }
}

// Each temper level adds 0.15 percent: 200 at level 20 is 200 * 10300 / 10000 = 206. Small values
// may gain nothing, as fractions are dropped, but the result is at least 1.
int ApplyTemper(int value, int temper) {
    return std::max(1, value * (15 * std::clamp(temper, 0, Slots::kMaxTemperLevel) + 10'000) / 10'000);
}

struct Awakening {
    std::string_view name;
    std::string_view effect;
    int value;
};

/// The growth of one owner's artifact slot.
struct Slot {
    Slot(const GameState& state, std::string_view owner)
        : level(Slots::Level(state, owner, kArtifact)),
          breakthrough(Slots::ArtifactBreakthrough(state, owner)),
          temper(Slots::ArtifactTemperLevel(state, owner)),
          branch(Slots::ArtifactBranch(state, owner)) {}

    int MainValue(const ItemConfig& item) const { return ScaleValue(item.effectValue, level, breakthrough, temper); }

    // Empty until a branch is chosen. The result holds views of the item's strings, so the item
    // must outlive it.
    std::optional<Awakening> AwakeningOf(const ItemConfig& item) const {
        const auto scaled = [this](int base) { return ScaleBranchValue(base, level, breakthrough, temper); };
        if (branch == "a") return Awakening{item.branchA, item.branchAEffect, scaled(item.branchAValue)};
        if (branch == "b") return Awakening{item.branchB, item.branchBEffect, scaled(item.branchBValue)};
        return std::nullopt;
    }

    int level;
    int breakthrough;
    int temper;
    std::string branch;
};

void ResolveHeal(Battle& battle, const Unit& actor) {
    // Relies on the caller having checked that the actor, itself an ally, still stands. The amount
    // is a share of the target's maximum health, not the actor's.
    auto& target = *Weakest(battle.allies);
    const int gain = Heal(target, ShareOfMaxHp(target, actor.artifactValue));
    battle.Log(actor, target, {.amount = gain, .skill = true, .heal = true, .skillName = actor.artifactName + "·回春"});
}

void ResolveStrike(Battle& battle, const Unit& actor, bool burns) {
    auto* target = Weakest(battle.enemies);
    // An earlier ally's strike in the same round may have felled the last enemy.
    if (!target) return;
    // With a value of 50, spell power 100 and attack 80, this is 50 * (100 + 40) / 100 = 70, and a
    // burn then gets 70 / 4 = 17.
    const int raw = std::max(1, actor.artifactValue * (actor.spellPower + actor.attack / 2) / 100);
    const Damage damage = DealDamage(actor, *target, static_cast<float>(raw));
    if (burns && target->Stands()) Ignite(actor, *target, std::max(1, raw / 4));
    battle.LogDamage(actor, *target, damage,
                     {.skill = true,
                      .spell = true,
                      .skillName = actor.artifactName + (burns ? "·离火" : "·雷殛"),
                      .statusAdds = burns ? "burn" : ""});
}

}  // namespace

int LoadCapacity(const GameState& state) {
    // From 6 to 10: array level 6 and realm index 3 give 6 + 2 + 1 = 9.
    return std::min(10, 6 + std::max(1, state.arrayLevel) / 3 + std::max(0, state.realmIndex) / 2);
}

int CurrentLoad(const GameState& state, const GameConfigs& configs) {
    int load = 0;
    for (int i = 0; i < Count(state.formation); ++i) {
        const std::string& owner = state.formation[i];
        // An owner who appears twice in the formation is counted at the first place only.
        if (owner.empty() || IndexOf(state.formation, owner) != i) continue;
        const auto* item = Slots::EquippedItem(state, configs, owner, kArtifact);
        if (item && item->type == kArtifact) load += std::max(1, item->load);
    }
    return load;
}

bool IsOverloaded(const GameState& state, const GameConfigs& configs) {
    return CurrentLoad(state, configs) > LoadCapacity(state);
}

std::string LoadStatus(const GameState& state, const GameConfigs& configs) {
    return fmt::format("御器负载 {} / {}{}", CurrentLoad(state, configs), LoadCapacity(state),
                       IsOverloaded(state, configs) ? "（超载：全队法宝暂不生效）" : "（法宝正常运转）");
}

int ScaleValue(int baseValue, int level, int breakthrough, int temper) {
    // Level 10 and breakthrough 2 make 170 percent, so a base of 20 becomes 34 before tempering.
    const int percent = 100 + 5 * std::max(0, level) + 10 * std::max(0, breakthrough);
    return ApplyTemper(std::max(1, baseValue * percent / 100), temper);
}

int ScaleBranchValue(int baseValue, int level, int breakthrough, int temper) {
    // Only growth past the awakening level and past the second breakthrough counts: three levels
    // beyond and breakthrough 3 make 122 percent, so 50 becomes 61.
    const int percent = 100 + 4 * std::max(0, level - Slots::kAwakeningLevel) + 10 * std::max(0, breakthrough - 2);
    return ApplyTemper(std::max(1, baseValue * percent / 100), temper);
}

// Does not look at the load; a caller that wants overload to suspend artifacts asks `IsOverloaded`
// first. Call it once per unit, since a second call would raise the stats again.
void Apply(const GameState& state, std::string_view ownerId, const ItemConfig& artifact, BattleUnitSnapshot& unit) {
    const Slot slot(state, ownerId);
    unit.artifactId = artifact.id;
    unit.artifactName = artifact.name;
    unit.artifactEffect = artifact.effect;
    unit.artifactValue = slot.MainValue(artifact);
    unit.artifactBranch = slot.branch;
    ApplyEffect(unit, artifact.effect, unit.artifactValue);
    // Builds on stats the main effect has already raised: attack 100 with 20 and then 10 percent
    // ends at 132, not 130.
    if (const auto awakening = slot.AwakeningOf(artifact)) ApplyEffect(unit, awakening->effect, awakening->value);
}

void ResolveRoundStart(Battle& battle) {
    if (!battle.IsRoundOf(kRoundInterval)) return;
    for (const auto& ally : battle.allies) {
        // `Apply` writes a value of at least 1, so 0 marks a unit without an artifact.
        if (!ally.Stands() || ally.artifactValue <= 0) continue;
        if (ally.artifactEffect == "round_heal") ResolveHeal(battle, ally);
        if (ally.artifactEffect == "round_burn") ResolveStrike(battle, ally, true);
        if (ally.artifactEffect == "round_thunder") ResolveStrike(battle, ally, false);
    }
}

std::string EffectText(std::string_view effect, int value) {
    const auto* known = FindBy(kEffects, &Effect::id, effect);
    // The pattern is picked at run time, so `fmt` cannot check it while compiling; `runtime` says
    // so.
    return known ? fmt::format(fmt::runtime(known->text), value) : "法宝效果";
}

std::string Detail(const GameState& state, std::string_view ownerId, const ItemConfig* item) {
    if (!item || item->type != kArtifact) return "当前未装备法宝";
    const Slot slot(state, ownerId);
    // Tempering is shown only once every breakthrough is made.
    const bool tempers = slot.breakthrough >= Slots::kMaxArtifactBreakthrough;
    std::vector<std::string> lines = {
        fmt::format("{} · 负载{}", item->name, item->load),
        fmt::format("法宝位 {}级 · 突破{}/4{}", slot.level, slot.breakthrough,
                    tempers ? fmt::format(" · 淬灵{}/100", slot.temper) : ""),
        EffectText(item->effect, slot.MainValue(*item)),
    };
    if (slot.level >= Slots::kAwakeningLevel) {
        const auto awakening = slot.AwakeningOf(*item);
        lines.push_back(
            awakening ? fmt::format("觉醒「{}」：{}", awakening->name, EffectText(awakening->effect, awakening->value))
                      : "十级突破后请选择觉醒方向");
    }
    if (tempers) {
        lines.push_back(fmt::format("淬灵加成：法宝全部效果 +{}%",
                                    FormatDecimal(Slots::ArtifactTemperBonusPercent(slot.temper), 2)));
    }
    return Join(lines, "\n");
}

}  // namespace ArtifactBuildService
