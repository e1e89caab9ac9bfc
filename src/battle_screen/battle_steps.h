#pragma once

#include <span>

#include "battle/battle_records.h"

/// Actions that are shown as one movement.
struct BattleStep {
    enum class Kind {
        Single,
        SkillGroup,        ///< One cast that reaches several targets, or raises a shield.
        PhysicalSequence,  ///< A blow with its combo, and the counter that answers it.
    };

    Kind kind;
    std::span<const BattleAction> actions;
};

/// The step that begins with the first of `remaining`, which must not be empty.
BattleStep NextBattleStep(std::span<const BattleAction> remaining);
