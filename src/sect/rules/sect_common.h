#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "sect/rules/sect_configs.h"
#include "sect/rules/sect_state.h"

struct GameConfigs;
struct GameState;

/// The lines of an end-of-turn report, in the order in which its steps ran.
using SectReport = std::vector<std::string>;
