#pragma once

#include <array>
#include <string_view>

#include "base/outcome.h"

struct DailyConfig;
struct GameConfigs;
struct GameState;

/// One of the day's three tasks as it stands now. The texts point into the design table.
struct DailyTask {
    std::string_view name;
    std::string_view text;
    std::string_view reward;
    int progress = 0;
    int target = 0;
    bool claimed = false;

    bool Reached() const { return progress >= target; }
    bool Ready() const { return Reached() && !claimed; }
};

namespace DailyTaskService {

inline constexpr int kTaskCount = 3;

/// The cultivation, adventure and growth tasks of a day's row.
std::array<DailyTask, kTaskCount> Tasks(const GameState& state, const DailyConfig& daily);

/// Pays today's task `index` once. An index outside the three fails without a message.
Outcome Claim(GameState& state, const GameConfigs& configs, int index);

}  // namespace DailyTaskService
