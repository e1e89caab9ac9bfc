#pragma once

#include "sect/rules/sect_common.h"

/// What follows a sect battle. Both steps happen once; a repeated call succeeds and changes nothing.
namespace SectBattleService {

inline std::vector<std::string> DispositionIds() { return {"pacify", "plunder", "garrison"}; }

/// The id for a label such as "安抚", which older saves keep; any other text as it is.
inline std::string NormalizeDispositionId(std::string_view text) {
    if (text == "安抚") return "pacify";
    if (text == "搜缴" || text == "掠夺") return "plunder";
    return std::string(text == "驻防" ? "garrison" : text);
}

/// Settles the played battle: cooldown, experience and wear. A won node then awaits its disposition.
Outcome Resolve(SectState& sect, const SectConfigs& configs, std::string_view sessionId, bool win);
/// Takes the won node by "pacify", "plunder" or "garrison", and moves the formation that fought onto it.
Outcome ChooseDisposition(SectState& sect, const SectConfigs& configs, std::string_view sessionId,
                          std::string_view dispositionId);

}  // namespace SectBattleService
