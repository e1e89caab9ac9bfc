#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/battle_records.h"

/// The small lists that battle data keeps in texts: status tags, effect tags, once-marks and mode tokens.
namespace AutoBattleEngine {

/// Whether `tag` is one whole piece of `list`, cut at any of `separators`.
bool HasTag(std::string_view list, std::string_view tag, std::string_view separators = "|");

/// Appends `tag` to `list`; an empty tag adds nothing.
void AddTag(std::string& list, std::string_view tag, char separator = '|');

bool HasMark(const BattleUnitSnapshot& unit, std::string_view key);

/// Marks the unit with `key`; false if it already was. This is how a rule acts once a battle.
bool MarkOnce(BattleUnitSnapshot& unit, std::string_view key);

/// The number of a token made of `prefix`, in any letter case, and a whole number.
std::optional<int> TokenNumber(std::string_view token, std::string_view prefix);

}  // namespace AutoBattleEngine
