/*
 * Gives fellows their inner core effects in two stages. While a unit is built, `ApplySnapshot`
 * adds permanent stats slot by slot, then the resonance, and stores the cores as text entries in
 * the unit. During battle the hooks look up the effects they need with `Read` and work out an
 * amount from value and branch. The snapshot has to come first, since without entries each lookup
 * yields an empty core.
 */
#include "battle/fellow_inner_core_battle_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "battle/battle.h"
#include "battle/statuses.h"
#include "battle/tags.h"
#include "battle/targeting.h"
#include "companions/rules/fellow_dan_service.h"
#include "core/state/fellow_state.h"
#include "core/tables/game_configs.h"

namespace FellowInnerCoreBattleService {
namespace {

using namespace AutoBattleEngine;

// Has to match the three categories that `ApplyResonance` compares.
constexpr std::size_t kSlotCount = FellowDanService::kSlotCount;
constexpr int kResonancePercent = 106;

/// One effect as a unit holds it. Two cores of the same effect do not add up: the larger value counts, on the
/// branch of the earlier slot.
struct Core {
    int value = 0;
    std::string_view branch{};

    explicit operator bool() const { return value > 0; }
    bool IsA() const { return branch == "a"; }
    bool IsB() const { return branch == "b"; }

    /// Branch "a" of a damaging core is half as strong again.
    int Boost(int amount) const { return IsA() ? amount * 3 / 2 : amount; }
    int Boosted() const { return Boost(value); }
};

/// Cuts the first piece off `text`.
std::string_view TakePiece(std::string_view& text, char separator) {
    const auto piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, so the cut is held to what is left; `text` then
    // ends up empty, which stops the loop in `Read`.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

// Entries have the form "effect:value:branch:flag:category"; the last two fields are not read
// here. From "counter:10:a:0:x|counter:16:b:0:x" comes value 16 on branch "a". An unreadable or
// negative value counts as 0.
Core Read(const BattleUnitSnapshot& unit, std::string_view effect) {
    Core core;
    bool found = false;
    for (std::string_view entries = unit.innerCoreEffects; !entries.empty();) {
        auto entry = TakePiece(entries, '|');
        // The full comparison rejects longer names that merely begin alike, and moves `entry` on
        // to its value.
        if (!entry.starts_with(effect) || TakePiece(entry, ':') != effect) continue;
        core.value = std::max(core.value, ParseInt(TakePiece(entry, ':')).value_or(0));
        if (!found) core.branch = TakePiece(entry, ':');
        found = true;
    }
    return core;
}

// Runs once for each filled slot, so the stats of two equal cores are both added, whereas `Read`
// keeps the larger value. Effects not listed here, such as "physical_splash", act through the
// hooks.
void ApplyStats(BattleUnitSnapshot& unit, std::string_view effect, const Core& core) {
    const int value = core.value;
    // Precision 9 on branch "a" gives 9 + 4 = 13 hit rate and 9 suppression.
    const int half = effect == "heal_shield" ? value / 2 : std::max(1, value / 2);
    const int onA = core.IsA() ? half : 0;
    const int onB = core.IsB() ? half : 0;
    if (effect == "precision") {
        unit.hitRate += value + onA;
        unit.counterSuppression += value + onB;
    } else if (effect == "counter") {
        unit.counterRate += value + onA;
    } else if (effect == "speed_dodge") {
        // Speed 75 adds (75 - 30) / 15 = 3 points. The resonance raises speed only later, so it
        // does not count here.
        unit.dodgeRate += value + std::max(0, unit.speed - 30) / 15 + onA;
    } else if (effect == "spell_pierce") {
        unit.spellPenetration += value + onA;
        unit.skillDamageBonusPercent += onB;
    } else if (effect == "heal_shield") {
        unit.skillHealBonusPercent += value + onA;
        unit.skillShieldBonusPercent += value + onB;
    } else if (effect == "spell_reflect" || effect == "spell_hunter") {
        unit.spellResistance += onB;
    }
}

/// Returns the entry that records the resonance of three categories. Only the all-different one changes stats here;
/// the others are already inside the cores' values.
std::string ApplyResonance(BattleUnitSnapshot& unit, std::string_view a, std::string_view b, std::string_view c) {
    // Has to be tested before the pairs, which three equal categories would also match.
    if (a == b && b == c) return "resonance_focus:15::0";
    if (a == b || a == c || b == c) return fmt::format("resonance_pair:10:{}:0", b == c ? b : a);
    SetFullHp(unit, unit.maxHp * kResonancePercent / 100);
    for (int* stat : {&unit.attack, &unit.defense, &unit.speed}) *stat = *stat * kResonancePercent / 100;
    return "resonance_all:6::0";
}

// The hunter's branch "a" boost counts only against casters. Splash 10 and hunter 8, both on "a",
// make 15 + 8 = 23, or 15 + 12 = 27 against a caster.
int PhysicalBonusPercent(const Core& splash, const Core& hunter, bool againstCaster) {
    return splash.Boosted() + (againstCaster ? hunter.Boosted() : hunter.value);
}

void LogRelief(Battle& battle, BattleUnitSnapshot& unit, int heal, const char* text, const char* removes) {
    Heal(unit, heal);
    battle.Log(unit, unit,
               {.amount = heal, .heal = heal > 0, .status = true, .skillName = text, .statusRemoves = removes});
}

// Works once for each unit. Branch "a" doubles the gain in resistance, branch "b" heals as well.
void TryStunGuard(Battle& battle, BattleUnitSnapshot& unit) {
    if (unit.stunnedTurns <= 0 || unit.innerCoreStunGuardUsed) return;
    const Core core = Read(unit, "stun_guard");
    if (!core) return;
    unit.stunnedTurns = 0;
    unit.innerCoreStunGuardUsed = true;
    unit.spellResistance += core.IsA() ? core.value * 2 : core.value;
    LogRelief(battle, unit, core.IsB() ? ShareOfMaxHp(unit, core.value) : 0, "定魂丹·破除震慑", "stun");
}

/// A fifth of the core's value, in percent of the unit's maximum hit points.
int SmallShare(const BattleUnitSnapshot& unit, const Core& core) { return std::max(1, core.value * unit.maxHp / 500); }

// Lifts one ailment a call, burn before poison before stun, and returns its name for the log.
// Falling through to stun relies on `TryCleanse` having found at least one of the three.
const char* LiftOneAilment(BattleUnitSnapshot& unit) {
    if (unit.burnRounds > 0) {
        ClearBurn(unit);
        return "burn";
    }
    if (unit.poisonRounds > 0) {
        ClearPoison(unit);
        return "poison";
    }
    unit.stunnedTurns = 0;
    return "stun";
}

void TryCleanse(Battle& battle, BattleUnitSnapshot& unit) {
    if (unit.burnRounds <= 0 && unit.poisonRounds <= 0 && unit.stunnedTurns <= 0) return;
    const Core core = Read(unit, "cleanse");
    if (!core || !battle.IsRoundOf(core.IsA() ? 4 : 5)) return;
    // Arguments are evaluated before the call, so the ailment is gone by the time `LogRelief`
    // heals and logs.
    LogRelief(battle, unit, core.IsB() ? SmallShare(unit, core) : 0, "清净丹·澄明", LiftOneAilment(unit));
}

enum class Kind { Physical, Spell };

// `kind` only sets the log's flags; both kinds go through the same damage call.
void DealExtra(Battle& battle, const BattleUnitSnapshot& actor, BattleUnitSnapshot& target, int raw, Kind kind,
               const char* text) {
    battle.LogDamage(
        actor, target, DealDamage(actor, target, static_cast<float>(std::max(1, raw))),
        {.skill = true, .physical = kind == Kind::Physical, .spell = kind == Kind::Spell, .skillName = text});
}

void Splash(Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& struck, const Core& core) {
    const auto distance = [&](const auto& unit) { return std::abs(battle.IndexOf(unit) - battle.IndexOf(struck)); };
    auto* neighbour = Lowest(battle.TeamOf(struck), distance, OtherThan(struck));
    if (!neighbour) return;
    int raw = core.Boost(std::max(1, core.value * actor.attack / 100));
    // Value 20, attack 200 and a neighbour's defence of 100 make 40 + 4 = 44 here, while branch
    // "a" makes 60.
    if (core.IsB()) raw += std::max(1, core.value * neighbour->defense / 500);
    DealExtra(battle, actor, *neighbour, raw, Kind::Physical, "破军丹·摧阵");
}

/// Unlike the battle's other rolls, this one ignores the length of the log.
bool StableChance(const Battle& battle, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target,
                  std::string_view key, int chance) {
    // `key` keeps the rolls for burst and echo apart. A second cast by the same actor at the same
    // target in one round builds the same text.
    const auto text = fmt::format("{}|{}|{}|{}|{}", battle.encounter.id, battle.Round(), actor.id, target.id, key);
    return StableRoll(battle.result.battleSeed, text) < chance;
}

}  // namespace

void ApplySnapshot(const GameConfigs& configs, const FellowState& fellow, BattleUnitSnapshot& unit) {
    std::string entries;
    std::vector<std::string_view> categories;
    for (std::size_t i = 0; i < std::min(kSlotCount, fellow.danSlots.size()); ++i) {
        const auto& slot = fellow.danSlots[i];
        const auto* row = configs.InnerCore(slot.coreId);
        if (!row) continue;
        Core core{FellowDanService::EffectiveCombatValue(configs, fellow, *row, slot), slot.branch};
        // Blanking anything but the two branches also keeps stray separators out of the entry.
        if (!core.IsA() && !core.IsB()) core.branch = {};
        AddTag(entries, fmt::format("{}:{}:{}:{:d}:{}", row->effect, core.value, core.branch, slot.breakthrough > 3,
                                    row->category));
        ApplyStats(unit, row->effect, core);
        if (!row->category.empty()) categories.push_back(row->category);
    }
    // Comes after the slots' stats because it multiplies the totals. A slot without a known core
    // or a category rules it out.
    if (categories.size() == kSlotCount)
        AddTag(entries, ApplyResonance(unit, categories[0], categories[1], categories[2]));
    unit.innerCoreEffects = std::move(entries);
}

// Counts one turn in each skill interval as the skill and the rest as physical, with the splash at
// half. Attack 200, a branchless splash of 10 and interval 3 make 20 + 10 = 30 a turn, and 2 * 30
// / 3 = 20 on average.
int ExpectedPowerValue(const BattleUnitSnapshot& unit) {
    if (unit.attack <= 0) return 0;
    const Core splash = Read(unit, "physical_splash");
    const int bonusPercent = PhysicalBonusPercent(splash, Read(unit, "spell_hunter"), false);
    const int perTurn = unit.attack * bonusPercent / 100 + unit.attack * splash.Boosted() / 200;
    const int interval = std::max(2, unit.skillInterval);
    return std::max(0, (interval - 1) * perTurn / interval);
}

void OnRoundStart(Battle& battle) {
    for (auto& unit : battle.allies) {
        if (!unit.Stands()) continue;
        // Goes first, so that the cleanse is not spent on a stun the guard can break.
        TryStunGuard(battle, unit);
        TryCleanse(battle, unit);
    }
}

void AfterPhysical(Battle& battle, const BattleUnitSnapshot& actor, BattleUnitSnapshot& target) {
    const Core splash = Read(actor, "physical_splash");
    const Core hunter = Read(actor, "spell_hunter");
    const int percent = PhysicalBonusPercent(splash, hunter, target.attack < target.spellPower);
    // A fallen target takes no bonus hit, yet the splash below still goes to its neighbour.
    if (percent > 0 && target.Stands()) {
        const char* text = !splash ? "浩气丹·破邪" : hunter ? "破军浩气·裂阵" : "破军丹·破阵";
        DealExtra(battle, actor, target, percent * actor.attack / 100, Kind::Physical, text);
    }
    if (splash) Splash(battle, actor, target, splash);
}

void AfterDirectSpell(Battle& battle, BattleUnitSnapshot& actor, BattleUnitSnapshot& target) {
    if (!target.Stands()) return;
    const int power = actor.spellPower;
    const Core burst = Read(actor, "spell_burst");
    // Branch "b" raises the chance, branch "a" the damage: value 40 and power 200 make 80, or 120
    // on "a".
    if (burst && StableChance(battle, actor, target, "dan_burst", burst.IsB() ? 20 : 12)) {
        DealExtra(battle, actor, target, burst.Boosted() * power / 100, Kind::Spell, "焚心丹·心火");
    }
    const Core echo = Read(actor, "spell_echo");
    // The burst may have felled the target, hence the second check. The core's value only switches
    // the echo on; branch "a" doubles the chance, branch "b" raises the strength.
    if (echo && target.Stands() && StableChance(battle, actor, target, "dan_echo", echo.IsA() ? 12 : 6)) {
        DealExtra(battle, actor, target, power * (echo.IsB() ? 45 : 30) / 100, Kind::Spell, "三华丹·法术追加");
    }
    const Core reflect = Read(target, "spell_reflect");
    if (reflect && actor.Stands()) {
        // Reckoned from the caster's spell power, not the target's.
        DealExtra(battle, target, actor, reflect.Boosted() * power / 100, Kind::Spell, "万相丹·返照");
    }
}

void AfterCounter(Battle& battle, BattleUnitSnapshot& unit) {
    const Core core = Read(unit, "counter");
    if (!core || !core.IsB()) return;
    // Value 20 on 1000 maximum hit points gives 20 * 1000 / 500 = 40.
    const int added = GrantShield(unit, SmallShare(unit, core));
    battle.Log(unit, unit, {.amount = added, .skill = true, .shield = true, .skillName = "借力丹·卸力护元"});
}

void OnDodge(BattleUnitSnapshot& unit) {
    const Core core = Read(unit, "speed_dodge");
    // `MarkOnce` stands last so that it is not reached for a unit without a branch "b" core.
    if (core && core.IsB() && MarkOnce(unit, "inner_core_dodge_speed")) unit.speed += std::max(1, core.value / 2);
}

}  // namespace FellowInnerCoreBattleService
