#pragma once

#include "sect/rules/sect_common.h"

/// What follows a sect battle. Both steps happen once; a repeated call succeeds and changes nothing.
namespace SectBattleService {

/// Settles the played battle: cooldown, experience and wear. A won node then awaits its disposition.
Outcome Resolve(SectState& sect, const SectConfigs& configs, std::string_view sessionId, bool win);
/// Takes the won node by "pacify", "plunder" or "garrison", and moves the formation that fought onto it.
Outcome ChooseDisposition(SectState& sect, const SectConfigs& configs, std::string_view sessionId,
                          std::string_view dispositionId);

}  // namespace SectBattleService
