#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/battle_records.h"

/// The words of the battle log, and the short ones that float over a card.
namespace BattleNarration {

/// Without the critical prefix and the status suffix.
std::string MainSkillName(std::string_view raw);
/// The main name up to its first dot: what the casts of one skill share.
std::string GroupSkillName(std::string_view raw);

std::string Physical(const BattleAction& action);
std::string Spell(const BattleAction& action);
std::string Heal(const BattleAction& action);
std::string Shield(const BattleAction& action);
std::string Buff(const BattleAction& action);
std::string Status(const BattleAction& action);
std::string Phase(const BattleAction& action);
std::string Defeat(std::string_view targetName);
std::string SkillGroup(std::span<const BattleAction> actions);
std::string Ending(const AutoBattleResult& result, bool replay);

/// A status entry in which its target loses its turn.
bool IsLostTurn(const BattleAction& action);

std::string PhysicalFloat(const BattleAction& action);
/// Of a heal, a shield, or a spell that hit or was resisted.
std::string SkillFloat(const BattleAction& action);

}  // namespace BattleNarration
