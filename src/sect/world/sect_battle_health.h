#pragma once

#include "sect/rules/sect_common.h"

/// The fatigue and injuries that battles leave on members.
namespace SectBattleHealth {

/// The health with which each member ended the battle; a member who did not fight gets no record.
std::vector<SectMemberBattleHealth> Capture(const std::vector<std::string>& memberKeys, const AutoBattleResult& result);
/// Wears each member; one without a health record counts as unharmed.
void Apply(SectState& sect, const std::vector<std::string>& memberKeys,
           const std::vector<SectMemberBattleHealth>& health, bool win);
/// End of turn: resting members recover.
void Recover(SectState& sect);

}  // namespace SectBattleHealth
