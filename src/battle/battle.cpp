/*
 * Keeps the state of one running battle and gives its mechanics repeatable percent rolls and a
 * log. A roll is a pure hash of the seed, the encounter, the round, both parties, a salt and the
 * log length, so rolling itself changes nothing and only a new round or entry moves it on. Entries
 * copy the target's hit points as they are written, so a change must be applied before it is
 * logged.
 */
#include "battle/battle.h"

#include <algorithm>
#include <utility>

#include "base/hash.h"
#include "battle/targeting.h"
#include "core/tables/encounter_config.h"

namespace {

constexpr int kHashOffset = 527;
constexpr int kMaxCriticalChance = 80;
constexpr std::size_t kTypicalLogLength = 128;

// The sign bit has to go first, because the remainder of a negative number would be negative in
// C++.
int Percentile(int hash) { return WithoutSignBit(hash) % 100; }

}  // namespace

// Each hash is the starting value of the next, so the order of the fields matters: swapping actor
// and target generally gives another roll.
int AutoBattleEngine::DeterministicRoll(int battleSeed, std::string_view encounterId, int round,
                                        std::string_view actorId, std::string_view targetId, std::string_view salt,
                                        int sequence) {
    int hash = Hash31(encounterId, battleSeed + kHashOffset);
    hash = Hash31(actorId, hash * 31 + round);
    hash = Hash31(targetId, hash);
    hash = Hash31(salt, hash);
    return Percentile(hash * 31 + sequence);
}

// Neither round nor log length is mixed in, so a text keeps its number for the whole battle.
int AutoBattleEngine::StableRoll(int battleSeed, std::string_view text) {
    return Percentile(Hash31(text, battleSeed + kHashOffset));
}

Battle::Battle(const EncounterConfig& fought, int seed, BattleUnits playerUnits, BattleUnits enemyUnits,
               BattleSynergyRules rules)
    : encounter(fought), synergy(std::move(rules)), allies(std::move(playerUnits)), enemies(std::move(enemyUnits)) {
    // A unit's flag is how it finds its own list, so a prepared unit may not disagree with the side it was put on.
    for (auto& unit : allies) unit.playerSide = true;
    for (auto& unit : enemies) unit.playerSide = false;
    result.battleSeed = seed;
    result.actions.reserve(kTypicalLogLength);
}

void Battle::BeginRound() {
    ++result.rounds;
    // With 12 entries logged so far, the new round's entries start at index 12.
    roundStart = result.actions.size();
}

// Pointer arithmetic: `unit` must be an element of this battle's own lists, never a copy.
int Battle::IndexOf(const BattleUnitSnapshot& unit) const {
    return static_cast<int>(&unit - (unit.playerSide ? allies : enemies).data());
}

bool Battle::BothSidesStand() const {
    return AutoBattleEngine::LivingCount(allies) > 0 && AutoBattleEngine::LivingCount(enemies) > 0;
}

// Two rolls with the same parties and salt are equal if nothing was logged between them.
int Battle::Roll(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, std::string_view salt) const {
    return AutoBattleEngine::DeterministicRoll(result.battleSeed, encounter.id, Round(), actor.id, target.id, salt,
                                               static_cast<int>(result.actions.size()));
}

bool Battle::Chance(int percent, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target,
                    std::string_view salt) const {
    // Rolls are 0..99, so 0 percent never succeeds and 100 always does.
    return Roll(actor, target, salt) < percent;
}

bool Battle::Critical(int rate, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target,
                      std::string_view salt) const {
    // A rate of 95 counts as 80, so rolls of 80 to 99 still fail.
    return Chance(std::min(rate, kMaxCriticalChance), actor, target, salt);
}

BattleAction& Battle::Log(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, BattleAction entry) {
    entry.actorIndex = IndexOf(actor);
    entry.actorPlayerSide = actor.playerSide;
    return Log(actor.name, target, std::move(entry));
}

// Leaves the actor's side as the entry has it, which is the enemy side by default.
BattleAction& Battle::Log(std::string_view mechanic, const BattleUnitSnapshot& target, BattleAction entry) {
    entry.round = Round();
    entry.actorName = mechanic;
    entry.targetIndex = IndexOf(target);
    entry.targetPlayerSide = target.playerSide;
    entry.targetName = target.name;
    entry.targetHpAfter = target.hp;
    entry.targetMaxHpAfter = target.maxHp;
    return result.actions.emplace_back(std::move(entry));
}

BattleAction& Battle::Announce(std::string_view speaker, std::string text) {
    return result.actions.emplace_back(BattleAction{.round = Round(),
                                                    .targetPlayerSide = true,
                                                    .phase = true,
                                                    .actorName = std::string(speaker),
                                                    .targetName = "全队",
                                                    .skillName = std::move(text)});
}
