#pragma once

// The whole of SectService, for callers that use many of its themes. Its queries change nothing.

#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_members.h"
#include "sect/rules/sect_missions.h"
#include "sect/rules/sect_remote_formations.h"
#include "sect/rules/sect_turns.h"
#include "sect/rules/sect_world_map.h"
