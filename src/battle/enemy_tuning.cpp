/*
 * Adjusts enemies that are already built, by boss day, rogue tokens or endless floor. Each of the
 * three passes first checks the encounter, then edits the standing units in place through shared
 * integer percent helpers. The rogue and endless passes change hit points and attack through
 * `Retune`, while the boss pass picks fixed boosts for the day. They multiply the current stats,
 * so running a pass twice would compound its changes.
 */
#include "battle/enemy_tuning.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "base/text.h"
#include "battle/damage.h"
#include "battle/enemy_units.h"
#include "battle/targeting.h"
#include "battle/unit_kinds.h"
#include "battle/unit_power.h"

namespace AutoBattleEngine {
namespace {

/// Attack, defence and spell power in percent; speed added.
struct Boost {
    int attack = 100;
    int defense = 100;
    int spellPower = 100;
    int speed = 0;
};

// Percentages round down: attack 9 at 125 becomes 11.
void Apply(BattleUnitSnapshot& unit, const Boost& boost) {
    unit.attack = unit.attack * boost.attack / 100;
    unit.defense = unit.defense * boost.defense / 100;
    unit.spellPower = unit.spellPower * boost.spellPower / 100;
    unit.speed += boost.speed;
}

void ApplyBossDay(BattleUnitSnapshot& unit, int day) {
    switch (day) {
        case 1:
        case 5:
        case 10: return Apply(unit, {.attack = 125, .spellPower = 125});
        case 2:
            // The boss and guards gain defence and a shield of a tenth of their maximum hit
            // points, at least 5; the others hit harder.
            if (unit.enemyRole != kBossRole && unit.enemyRole != kGuardRole) return Apply(unit, {.attack = 110});
            GrantShield(unit, std::max(5, unit.maxHp / 10));
            return Apply(unit, {.defense = 125});
        case 3: unit.spellPenetration += 12; return Apply(unit, {.spellPower = 125});
        case 4:
            unit.physicalCritRate += 15;
            unit.comboRate += 18;
            unit.comboCount = std::max(2, unit.comboCount);
            return;
        case 6: return Apply(unit, {.attack = 115, .spellPower = 115, .speed = 18});
        case 7: unit.spellHitRate += 15; return Apply(unit, {.spellPower = 130});
        case 8:
            unit.spellResistance += 20;
            // Resistance goes to the whole team, accuracy and speed only to the control role.
            if (unit.enemyRole != kControlRole) return;
            unit.spellHitRate += 15;
            return Apply(unit, {.speed = 15});
        case 9: return Apply(unit, {.spellPower = 125, .speed = 15});
        case 11: return Apply(unit, {.attack = 118, .defense = 118, .spellPower = 118});
        case 12: return Apply(unit, {.attack = 135, .defense = 115, .spellPower = 135, .speed = 20});
        // Days outside 1 to 12 land here.
        default: return Apply(unit, {.attack = 125, .spellPower = 125, .speed = 10});
    }
}

int Percent(int value, int percent) { return std::max(1, percent * value / 100); }

/// Keeps the share of hit points that the unit has left.
void Retune(BattleUnitSnapshot& unit, int hpPercent, int attackPercent) {
    const int oldMaxHp = std::max(1, unit.maxHp);
    unit.maxHp = Percent(unit.maxHp, hpPercent);
    // Multiplying first, in 64 bits, keeps the share without overflow: 50 of 100 at 80 percent
    // becomes 40 of 80.
    unit.hp = std::max(1, SaturateToInt(int64_t{unit.hp} * unit.maxHp / oldMaxHp));
    unit.attack = Percent(unit.attack, attackPercent);
    unit.spellPower = Percent(unit.spellPower, attackPercent);
}

// A rate already above 100 comes down to 100, even with 0 points.
void RaiseRate(int& rate, int points) { rate = std::min(100, rate + points); }

void GiveAreaSpell(BattleUnitSnapshot& unit, int level) {
    if (unit.enemyRole != kDamageRole && unit.enemyRole != kControlRole && unit.enemyRole != kBossRole) return;
    unit.targetMode = "enemy_all";
    unit.skillInterval = std::max(2, unit.skillInterval - 1);
    RaiseRate(unit.spellPenetration, 4 * level);
}

void TuneForFloor(BattleUnitSnapshot& unit, int floor) {
    if (floor > 20) {
        // Floor 30 gives 78 percent hit points and 155 percent attack; from floor 33 on, hit
        // points stay at 72 percent.
        Retune(unit, std::max(72, 138 - 2 * floor), 3 * floor + 65);
        RaiseRate(unit.spellPenetration, floor - 18);
        // A second raise for attack alone, not spell power: on floor 30, 155 becomes 155 * 120 /
        // 110 = 169.
        unit.attack = std::max(1, unit.attack * (floor + 90) / 110);
    } else if (floor > 10) {
        Retune(unit, 98, 2 * floor + 85);
    }
    // Halving rounds down, so speed starts to rise on floor 10 and both hit rates on floor 12.
    unit.speed += std::max(0, floor - 8) / 2;
    RaiseRate(unit.hitRate, std::max(0, floor - 10) / 2);
    RaiseRate(unit.spellHitRate, std::max(0, floor - 10) / 2);
}

}  // namespace

void ApplyBossPhase(const EncounterConfig& encounter, BattleUnits& enemies) {
    if (!IsBossEncounter(encounter)) return;
    for (auto* unit : Standing(enemies)) ApplyBossDay(*unit, encounter.day);
}

void ApplySecretRogueEnemyTuning(const EncounterConfig& encounter, BattleUnits& enemies) {
    if (!encounter.id.starts_with("tower_rogue_")) return;
    // Values lie within -90 to 300, so the percentages below stay within 10 to 400; a missing
    // token reads as 0.
    const int hp = BattleMechanicValue(encounter.battleMechanics, "rogue_enemy_hp_");
    const int attack = BattleMechanicValue(encounter.battleMechanics, "rogue_enemy_attack_");
    const int speed = BattleMechanicValue(encounter.battleMechanics, "rogue_enemy_speed_");
    const int areaLevel = BattleMechanicValue(encounter.battleMechanics, "rogue_enemy_all_");
    // The speed token also drives accuracy: 50 gives a factor of 1.2.
    const float accuracy = static_cast<float>(speed) / 250.0f + 1.0f;
    for (auto* unit : Standing(enemies)) {
        Retune(*unit, 100 + hp, 100 + attack);
        unit->speed = Percent(unit->speed, 100 + speed);
        unit->hitRate = ScaleProb(unit->hitRate, accuracy);
        unit->spellHitRate = ScaleProb(unit->spellHitRate, accuracy);
        if (areaLevel > 0) GiveAreaSpell(*unit, areaLevel);
    }
}

void ApplyEndlessEnemyTuning(const EncounterConfig& encounter, BattleUnits& enemies) {
    const auto floor = EndlessFloor(encounter.id);
    if (!floor) return;
    for (auto* unit : Standing(enemies)) TuneForFloor(*unit, *floor);
}

std::optional<int> EndlessFloor(std::string_view encounterId) {
    if (!encounterId.starts_with("tower_endless_secret_")) return std::nullopt;
    const auto pieces = Split(encounterId, "_");
    const auto floor = pieces.size() >= 5 ? ParseInt(pieces[3]) : std::nullopt;
    // An empty optional compares below 0, so unreadable text is turned away along with 0 and
    // negative floors.
    return floor > 0 ? floor : std::nullopt;
}

}  // namespace AutoBattleEngine
