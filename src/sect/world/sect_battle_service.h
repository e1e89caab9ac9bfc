#pragma once

// The whole of SectBattleService, for callers that use many of its themes.

#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_sessions.h"
#include "sect/world/sect_battle_settlement.h"
#include "sect/world/sect_battle_units.h"
