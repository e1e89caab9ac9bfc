#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "battle/battle.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Completes a unit: named after its id, at full health unless `hp` is given, and never missing unless a rate is.
inline BattleUnitSnapshot Unit(BattleUnitSnapshot unit) {
    unit.name = unit.id;
    if (unit.maxHp == 0) unit.maxHp = 1000;
    if (unit.hp == 0) unit.hp = unit.maxHp;
    if (unit.hitRate == 0) unit.hitRate = 100;
    if (unit.spellHitRate == 0) unit.spellHitRate = 100;
    return unit;
}

/// The log as "round actor>target text amount[+absorbed] hp", only the entries whose line contains `filter`.
inline Lines Script(const AutoBattleResult& result, std::string_view filter = "") {
    Lines lines;
    for (const auto& entry : result.actions) {
        auto line = fmt::format("{} {}>{} {}", entry.round, entry.actorName, entry.targetName, entry.skillName);
        if (entry.dodge || entry.resisted) {
            line += " miss";
        } else if (!entry.phase || entry.revive) {
            const auto absorbed = entry.absorbed > 0 ? fmt::format("+{}", entry.absorbed) : "";
            line += fmt::format(" {}{} hp{}", entry.amount, absorbed, entry.targetHpAfter);
        }
        if (Contains(line, filter)) lines.push_back(std::move(line));
    }
    return lines;
}

/// A whole battle of prepared units.
inline AutoBattleResult Fight(const EncounterConfig& encounter, BattleUnits allies, BattleUnits enemies, int seed = 1,
                              const BattleSynergyRules& synergy = {}) {
    return AutoBattleEngine::Resolve({}, {}, encounter, seed, std::move(allies), std::move(enemies), synergy);
}

/// A battle held at one round, for calling a single rule.
struct Arena {
    Arena(BattleUnits allies, BattleUnits enemies, int round = 1, EncounterConfig fought = {}, int seed = 1)
        : encounter(std::move(fought)), battle(encounter, seed, std::move(allies), std::move(enemies)) {
        while (battle.Round() < round) battle.BeginRound();
    }

    BattleUnitSnapshot& Ally(int index = 0) { return battle.allies.at(index); }
    BattleUnitSnapshot& Enemy(int index = 0) { return battle.enemies.at(index); }
    Lines Log() const { return Script(battle.result); }

    EncounterConfig encounter;
    Battle battle;
};
