#pragma once

#include <string>

/// The opposing side of one battle: a row of the mainline table, or built in code by another mode.
/// Sect defence reports store one, so the field names are keys of the save file.
struct EncounterConfig {
    std::string id;  ///< Its prefix ("enc_", "tower_", "market_"...) selects the mode's battle rules.
    std::string name;
    std::string description;
    std::string reward;  ///< A reward expression, paid by the mode that owns the encounter.
    std::string difficulty;
    std::string formation;  ///< Up to five roles joined by "|"; empty lets the battle choose.
    std::string bossMechanic;
    std::string artId;
    std::string towerMechanics;   ///< Keys joined by ";".
    std::string battleMechanics;  ///< Tokens joined by ";", each a prefix and a number.
    int day = 0;                  ///< The place on the adventure's scale; picks the art pool and the default line-up.
    int power = 0;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int isBoss = 0;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("description", self.description);
        field("reward", self.reward);
        field("difficulty", self.difficulty);
        field("formation", self.formation);
        field("bossMechanic", self.bossMechanic);
        field("artId", self.artId);
        field("towerMechanics", self.towerMechanics);
        field("battleMechanics", self.battleMechanics);
        field("day", self.day);
        field("power", self.power);
        field("hp", self.hp);
        field("attack", self.attack);
        field("defense", self.defense);
        field("isBoss", self.isBoss);
    }
};
