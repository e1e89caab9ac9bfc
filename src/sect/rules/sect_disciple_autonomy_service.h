#pragma once

#include "sect/rules/sect_common.h"

/// What disciples do on their own: small life events, and leaving when their loyalty has sunk.
namespace SectDiscipleAutonomyService {

bool IsOnLeave(const SectState& sect, std::string_view discipleId);
/// The leave, the wish to go, or the last life event.
std::string RecentStatus(const SectState& sect, const SectDiscipleState& disciple);
/// Answers a wish to leave with "talk", "leave" or "gift".
Outcome Care(SectState& sect, std::string_view discipleId, std::string_view action);
/// End of turn: at most two events, loyalty first. May remove disciples.
void ResolveTurn(SectState& sect, const SectConfigs& configs, SectReport& report);

}  // namespace SectDiscipleAutonomyService
