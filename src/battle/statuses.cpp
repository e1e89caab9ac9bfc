/*
 * Keeps the rounds, tick damage and source of burn and poison on the afflicted unit itself.
 * Ignite, Poison and Stun raise the counters without stacking them, TickBurnAndPoison spends one
 * round at a time, and ClearBurn and ClearPoison also reset the source. ApplySpellStatus picks one
 * effect by the caster's element and reports it as log text.
 */
#include "battle/statuses.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/tags.h"

namespace AutoBattleEngine {
namespace {

/// A tick is credited to the side that set the status.
void LogTick(Battle& battle, const BattleUnitSnapshot& unit, std::string_view source, bool sourceSide, Damage damage,
             const char* text, const char* removes) {
    battle.LogDamage(source, unit, damage,
                     {.actorIndex = battle.IndexOf(unit),
                      .actorPlayerSide = sourceSide,
                      .status = true,
                      .skillName = text,
                      .statusRemoves = removes});
}

std::string_view NameOr(std::string_view name, std::string_view fallback) { return name.empty() ? fallback : name; }

void TickBurn(Battle& battle, BattleUnitSnapshot& unit) {
    const Damage damage = DealDamage(unit, static_cast<float>(std::max(1, unit.burnDamage)), unit.burnDamageScale);
    const bool ended = --unit.burnRounds <= 0;
    // Logging must come before ClearBurn, because the source name passed here is a view into the
    // unit's own string, which clearing empties. TickPoison keeps the same order.
    LogTick(battle, unit, NameOr(unit.burnSourceName, "灼烧"), unit.burnSourcePlayerSide, damage, "灼烧持续伤害",
            ended ? "burn" : "");
    if (ended) ClearBurn(unit);
}

// The scale applies before the limits: 200 poison at a scale of 0.1 is 20, and a percentage cap
// worth 10 then lowers it to 10.
float PoisonTick(const BattleUnitSnapshot& unit) {
    float amount = std::max(0.0f, unit.poisonDamageTakenScale) * static_cast<float>(std::max(1, unit.poisonDamage));
    const auto limitTo = [&amount](int most) { amount = std::min(amount, static_cast<float>(most)); };
    if (unit.poisonTickCapPercent > 0) limitTo(ShareOfMaxHp(unit, unit.poisonTickCapPercent));
    // The limit is the shield plus all but one hit point: 30 shield and 5 hit points allow 34,
    // while 1 hit point without a shield allows 0.
    if (unit.poisonCannotKill) limitTo(std::max(0, unit.shield) + std::max(0, unit.hp - 1));
    return amount;
}

void TickPoison(Battle& battle, BattleUnitSnapshot& unit) {
    const float amount = PoisonTick(unit);
    // A tick of 0 skips the damage step but still spends a round and is logged.
    const Damage damage = amount > 0 ? DealDamage(unit, amount, unit.poisonDamageScale) : Damage{};
    const bool ended = --unit.poisonRounds <= 0;
    LogTick(battle, unit, NameOr(unit.poisonSourceName, "蛊毒"), unit.poisonSourcePlayerSide, damage, "蛊毒持续伤害",
            ended ? "poison" : "");
    if (ended) ClearPoison(unit);
}

}  // namespace

// Rounds are raised, not added, so a second burn tops the target up to 2. The latest source takes
// over the credit and the damage scale even when the older, stronger tick stays.
void Ignite(const BattleUnitSnapshot& source, BattleUnitSnapshot& target, int tickDamage) {
    target.burnRounds = std::max(target.burnRounds, 2);
    target.burnDamage = std::max(target.burnDamage, tickDamage);
    target.burnDamageScale = source.damageScale;
    target.burnSourcePlayerSide = source.playerSide;
    target.burnSourceName = source.name;
}

void Poison(const BattleUnitSnapshot& source, BattleUnitSnapshot& target, int tickDamage) {
    if (target.poisonDamageTakenScale <= 0) return;
    target.poisonRounds = std::max(target.poisonRounds, 3);
    target.poisonDamage = std::max(target.poisonDamage, tickDamage);
    // Poison does not take on the source's damage scale, as a burn does.
    target.poisonDamageScale = 1.0f;
    target.poisonSourcePlayerSide = source.playerSide;
    target.poisonSourceName = source.name;
}

void Stun(BattleUnitSnapshot& unit) { unit.stunnedTurns = std::max(unit.stunnedTurns, 1); }

void ClearBurn(BattleUnitSnapshot& unit) {
    unit.burnRounds = unit.burnDamage = 0;
    unit.burnDamageScale = 1.0f;
    unit.burnSourceName.clear();
    unit.burnSourcePlayerSide = false;
}

void ClearPoison(BattleUnitSnapshot& unit) {
    unit.poisonRounds = unit.poisonDamage = 0;
    unit.poisonDamageScale = 1.0f;
    unit.poisonSourceName.clear();
    unit.poisonSourcePlayerSide = false;
}

bool HasAilment(const BattleUnitSnapshot& unit) {
    return unit.burnRounds > 0 || unit.poisonRounds > 0 || unit.stunnedTurns > 0 || unit.confusedTurns > 0;
}

// Sources and damage scales are left as they are; ClearNegativeStatus resets those through
// ClearBurn and ClearPoison.
void EndAilments(BattleUnitSnapshot& unit) {
    unit.burnRounds = unit.burnDamage = 0;
    unit.poisonRounds = unit.poisonDamage = 0;
    unit.stunnedTurns = unit.confusedTurns = 0;
}

std::string ClearNegativeStatus(BattleUnitSnapshot& unit) {
    std::string removed;
    // Tags are gathered before the counters are zeroed, since afterwards nothing would show what
    // had been running.
    if (unit.burnRounds > 0) AddTag(removed, "burn");
    if (unit.poisonRounds > 0) AddTag(removed, "poison");
    if (unit.stunnedTurns > 0) AddTag(removed, "stun");
    if (unit.confusedTurns > 0) AddTag(removed, "confusion");
    EndAilments(unit);
    ClearBurn(unit);
    ClearPoison(unit);
    return removed;
}

SpellStatus ApplySpellStatus(BattleUnitSnapshot& actor, BattleUnitSnapshot& target, SelfEffects self) {
    const std::string_view element = actor.element;
    if (element == "火") {
        ClearBurn(target);  // A spell's burn replaces even a stronger one.
        // A spell power of 85 burns for 8 a tick; anything below 30 burns for 2.
        Ignite(actor, target, std::max(2, actor.spellPower / 10));
        return {.text = " · 灼烧2回合", .tags = "burn"};
    }
    if (element == "水") {
        target.speed = std::max(1, target.speed - 4);
        return {.text = " · 寒滞减速", .tags = "slow"};
    }
    if (element == "雷") {
        target.spellResistance = std::max(0, target.spellResistance - 6);
        target.stunnedTurns = 1;
        return {.text = " · 雷蚀震慑", .tags = "stun"};
    }
    if (element == "金") {
        target.defense = std::max(0, target.defense - 3);
        return {.text = " · 锐金破防"};
    }
    // Without its flag, earth or wood falls through to the empty result at the end.
    if (element == "土" && self.shield) {
        GrantShield(actor, EarthShield(actor));
        return {.text = " · 厚土护盾"};
    }
    if (element == "木" && self.recovery) {
        // The caster's ailments end before the heal, which is a twentieth of maximum hit points
        // and at least 2.
        ClearNegativeStatus(actor);
        Heal(actor, std::max(2, actor.maxHp / 20));
        return {.text = " · 青木治疗净化", .recovered = true};
    }
    return {};
}

// A maximum of 55 hit points gives 5; anything below 40 gives 3.
int EarthShield(const BattleUnitSnapshot& caster) { return std::max(3, caster.maxHp / 10); }

void TickBurnAndPoison(Battle& battle, BattleUnits& units) {
    for (auto& unit : units) {
        if (unit.Stands() && unit.burnRounds > 0) TickBurn(battle, unit);
        // Standing is asked again because the burn tick may have felled the unit.
        if (unit.Stands() && unit.poisonRounds > 0) TickPoison(battle, unit);
    }
}

}  // namespace AutoBattleEngine
