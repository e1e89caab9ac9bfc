#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "battle/battle_records.h"
#include "battle/battle_synergy_service.h"
#include "battle/damage.h"

struct EncounterConfig;

/// A battle being resolved: its two sides, its rolls and its log. The sides never grow or shrink, so references to
/// their units hold for the whole battle.
///
/// Every roll mixes in the length of the log. Adding, dropping or reordering one entry changes all later rolls.
class Battle {
public:
    Battle(const EncounterConfig& fought, int seed, BattleUnits playerUnits, BattleUnits enemyUnits,
           BattleSynergyRules rules = {});

    const EncounterConfig& encounter;
    const BattleSynergyRules synergy;
    BattleUnits allies;
    BattleUnits enemies;
    AutoBattleResult result;

    void BeginRound();

    /// 0 before the first round.
    int Round() const { return result.rounds; }

    /// Whether something that comes every `interval` rounds is due; never for an interval below 1.
    bool IsRoundOf(int interval) const { return interval > 0 && Round() % interval == 0; }

    /// What has been logged since the round began.
    std::span<const BattleAction> RoundEntries() const { return std::span(result.actions).subspan(roundStart); }

    BattleUnits& TeamOf(const BattleUnitSnapshot& unit) { return unit.playerSide ? allies : enemies; }
    BattleUnits& OpponentsOf(const BattleUnitSnapshot& unit) { return unit.playerSide ? enemies : allies; }
    int IndexOf(const BattleUnitSnapshot& unit) const;
    bool BothSidesStand() const;

    /// 0..99; `salt` names the kind of roll.
    int Roll(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, std::string_view salt) const;
    bool Chance(int percent, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target,
                std::string_view salt) const;

    /// A critical roll: no rate counts for more than 80.
    bool Critical(int rate, const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target,
                  std::string_view salt) const;

    // Each completes `entry` with the round and its two parties as they are now, and appends it. The reference holds
    // until the next entry.
    BattleAction& Log(const BattleUnitSnapshot& actor, const BattleUnitSnapshot& target, BattleAction entry);

    /// The actor is no unit but a mechanic of the enemy side.
    BattleAction& Log(std::string_view mechanic, const BattleUnitSnapshot& target, BattleAction entry);

    /// Also records the damage, and whether it felled the target.
    BattleAction& LogDamage(const auto& actor, const BattleUnitSnapshot& target, Damage damage, BattleAction entry) {
        entry.amount = damage.dealt;
        entry.absorbed = damage.absorbed;
        entry.defeat = !target.Stands();
        return Log(actor, target, std::move(entry));
    }

    /// An announcement to the player's whole side.
    BattleAction& Announce(std::string_view speaker, std::string text);

private:
    std::size_t roundStart = 0;
};

namespace AutoBattleEngine {

/// 0..99, a hash of everything passed.
int DeterministicRoll(int battleSeed, std::string_view encounterId, int round, std::string_view actorId,
                      std::string_view targetId, std::string_view salt, int sequence);

/// 0..99, a hash of the seed and one text.
int StableRoll(int battleSeed, std::string_view text);

}  // namespace AutoBattleEngine
